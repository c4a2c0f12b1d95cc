#include "veskcustompushbutton.h"

#include <brulite/vlitestyle.h>
#include <vyn/product.h>

VeskCustomPushButton::VeskCustomPushButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{
    setFixedHeight(VLiteStyle::dpiScaledInt(24));
    setMinimumWidth(VLiteStyle::dpiScaledInt(72));
    setContentsMargins(VLiteStyle::dpiScaledMargins(10, 0, 10, 0));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyLook();
}

void VeskCustomPushButton::setHighlight(bool on)
{
    if (std::exchange(m_highlighted, on) != on)
        applyLook();
}

void VeskCustomPushButton::applyLook()
{
    QString themeClass = staticMetaObject.className();
    if (m_highlighted)
        themeClass += "-Highlight";
    else if (vyn::product::isOverseasVersion())
        themeClass += "Xa";
    applyThemeClass(themeClass);
}
