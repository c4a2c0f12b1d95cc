/*
 * Works out the button's size from its icon and margins, and resolves its theme class at each
 * call.
 */
#include "veskiconbutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vuiopt.h>

VeskIconButton::VeskIconButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VeskIconButton::setHeightFollowsIcon(bool follows)
{
    m_heightFollowsIcon = follows;
    updateGeometry();
}

QSize VeskIconButton::sizeHint() const
{
    const QSize aroundIcon = vuiopt::operator+(iconSize(), contentsMargins());
    if (text().isEmpty())
        return aroundIcon;

    // The base class still decides the width. With a 16-pixel icon and margins of 4 above and
    // below, the height becomes 24, whatever the font needs.
    QSize size = VLiteButton::sizeHint();
    if (m_heightFollowsIcon && !icon().isNull() && !iconSize().isEmpty())
        size.setHeight(aroundIcon.height());
    return size;
}

QString VeskIconButton::themeClassName() const
{
    // Read at each call, so a change of the property counts from the next call on.
    const QString chosen = property(VDrawHelper::ObjectThemeClassName).toString();
    return VDrawHelper::hasThemeClass(chosen) ? chosen : QStringLiteral("VIconButton");
}
