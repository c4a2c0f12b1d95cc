/*
 * Asks the xcb platform plugin whether the primary screen is composited; other platforms count as
 * supporting translucency.
 */
#include "translucency.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace translucency {

bool isSupported()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
        "compositingEnabled", QGuiApplication::primaryScreen());
}

} // namespace translucency
