#pragma once

#include <QRect>

struct ThumbnailPlacement
{
    QRect source; // the part of the picture that shows
    QRect target;
};

// Centres a picture in an area and never enlarges it. One that is too large is scaled to fit
// inside, or else cropped to its middle.
ThumbnailPlacement placeThumbnail(const QSize &picture, const QRect &area, bool fitInside);
