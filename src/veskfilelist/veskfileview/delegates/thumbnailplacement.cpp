/*
 * Works out which part of a picture to draw and where to put it.
 */
#include "thumbnailplacement.h"

#include <brulite/vuiopt.h>

ThumbnailPlacement placeThumbnail(const QSize &picture, const QRect &area, bool fitInside)
{
    const QRect whole({}, picture);
    const bool tooWide = picture.width() > area.width();
    const bool tooHigh = picture.height() > area.height();
    if (fitInside && (tooWide || tooHigh)) {
        const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        return {whole, vuiopt::calcCenterRect(area, size)};
    }

    const QSize target = picture.boundedTo(area.size());
    // Too large both ways, a 400x200 picture in a 100x100 area shows its middle 200x200, scaled
    // down. Too wide only, it is cropped unscaled.
    const QSize source = tooWide && tooHigh ? target.scaled(picture, Qt::KeepAspectRatio) : target;
    return {vuiopt::calcCenterRect(whole, source), vuiopt::calcCenterRect(area, target)};
}
