/*
 * Reports whether translucent windows can be shown, asking the platform plugin only on X11.
 */
#include "translucency.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

bool canShowTranslucency()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The plugin answers with a pointer, non-null while compositing is on.
    return QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
        "compositingEnabled", QGuiApplication::primaryScreen());
}
