/*
 * Gives plain widgets a theme class's font and text colours, and recognises the event that changes
 * the class.
 */
#include "textlook.h"

#include "themeprobe.h"

#include <brulite/vdrawhelper.h>

#include <QEvent>
#include <QStyleOption>
#include <QWidget>

namespace brulite {

bool affectsThemeClass(const QEvent *event)
{
    return event->type() == QEvent::DynamicPropertyChange
           && static_cast<const QDynamicPropertyChangeEvent *>(event)->propertyName()
                  == VDrawHelper::ObjectThemeClassName;
}

void applyTextLook(QWidget *widget, const QString &themeClass, const QString &key)
{
    // Without a themed font the widget's own is the fallback, so it stays.
    widget->setFont(VDrawHelper::getFontFromTheme(themeClass, key, widget->font()));
    if (!VDrawHelper::hasColor(themeClass, key))
        return;

    // A default option lacks State_Enabled, which selects the disabled colour.
    const QStyleOption disabled;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, VDrawHelper::getColorFromTheme(themeClass, key));
    // Has to follow the call above, which sets the role for every colour group.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     VDrawHelper::getStateColorFromTheme(themeClass, key, &disabled));
    widget->setPalette(palette);
}

} // namespace brulite
