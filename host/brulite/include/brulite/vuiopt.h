#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Rectangle arithmetic for code that lays out what it paints.
namespace vuiopt {

// A rectangle of the given size inside rect; centred in a direction that has no alignment.
QRect calcSubRect(const QRect &rect, const QSize &size, Qt::Alignment alignment);
QRect calcCenterRect(const QRect &rect, const QSize &size);
// As wide as rect, and centred in it vertically.
QRect calcVCenterRect(const QRect &rect, int height);
// Takes a band of the size's height off the top of rect, and returns the size centred in it.
QRect cutRectTop(QRect &rect, const QSize &size);

inline QSize operator+(const QSize &size, const QMargins &margins)
{
    return size.grownBy(margins);
}

} // namespace vuiopt
