/*
 * Draws the text with the chosen elide mode and lets the button become narrower than its text once
 * eliding is on.
 */
#include "vesklitebutton.h"

#include <brulite/vdrawhelper.h>

VeskLiteButton::VeskLiteButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{}

void VeskLiteButton::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    // The minimum size depends on the mode, so the layout has to ask for it again.
    updateGeometry();
}

QSize VeskLiteButton::minimumSizeHint() const
{
    QSize size = VLiteButton::minimumSizeHint();
    // A 16-pixel icon with margins of 4 at each side allows a width of 24; the height stays the
    // base class's.
    if (m_elideMode != Qt::ElideNone)
        size.setWidth(iconSize().grownBy(contentsMargins()).width());
    return size;
}

void VeskLiteButton::drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                              const QRect &rect) const
{
    QRect area = rect;
    int flags = Qt::AlignHCenter;
    prepareTextArea(option, area, flags);
    const QFont font = VDrawHelper::getFontFromTheme(option->themeClass, VDrawHelper::Prop_Text);
    VDrawHelper::drawText(painter, area, option->text, flags, font, option->themeClass, option,
                          m_elideMode, VDrawHelper::Prop_Text, VDrawHelper::VDrawTextColorArgs(),
                          QColor(), 0.0, 0);
}
