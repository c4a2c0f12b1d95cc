#pragma once

#include <brulite/vlitestyle.h>

#include <QSize>

// The edge of the small icons of buttons, menus and rows, at 100 %.
constexpr int SmallIconEdge = 16;

// A small icon's size on this screen.
inline QSize smallIconSize()
{
    return VLiteStyle::dpiScaledSize(SmallIconEdge, SmallIconEdge);
}
