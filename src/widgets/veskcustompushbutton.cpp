/*
 * Fixes the button's measures and chooses its theme class, again whenever the highlight changes.
 */
#include "veskcustompushbutton.h"

#include "dpiscaling.h"

#include <brulite/vlitestyle.h>
#include <vyn/product.h>

namespace {

constexpr int Height = 24;
constexpr int MinimumWidth = 72;
constexpr int TextIndent = 10; // on either side

} // namespace

VeskCustomPushButton::VeskCustomPushButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{
    setFixedHeight(dpiScaledInt(Height));
    setMinimumWidth(dpiScaledInt(MinimumWidth));
    setContentsMargins(VLiteStyle::dpiScaledMargins(TextIndent, 0, TextIndent, 0));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyLook();
}

void VeskCustomPushButton::setHighlight(bool on)
{
    // exchange() stores the new state and returns the old one, so the theme is applied only on a
    // real change.
    if (std::exchange(m_highlighted, on) != on)
        applyLook();
}

void VeskCustomPushButton::applyLook()
{
    QString themeClass = staticMetaObject.className();
    // The highlight goes first: a highlighted button has the same class in the overseas version,
    // and only a plain one gets the "Xa" class there.
    if (m_highlighted)
        themeClass += "-Highlight";
    else if (vyn::product::isOverseasVersion())
        themeClass += "Xa";
    applyThemeClass(themeClass);
}
