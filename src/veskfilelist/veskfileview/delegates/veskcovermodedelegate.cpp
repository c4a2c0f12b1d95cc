#include "veskcovermodedelegate.h"

#include <brulite/vlitestyle.h>

VeskCoverModeDelegate::VeskCoverModeDelegate(QObject *parent)
    : VeskTileModeDelegate(parent)
{
    // The mode's own icon size is that of the thumbnails which are asked for it.
    provider::ViewConfig params(provider::CoverMode);
    params.iconSize = VLiteStyle::dpiScaledSize(LargeTypeIconSize, LargeTypeIconSize);
    setViewModeParams(params);
}

// The gap counts from the icon's last row of pixels.
VeskCoverModeDelegate::ItemRects
VeskCoverModeDelegate::calcItemRects(const QRect &rect, const QModelIndex &index) const
{
    ItemRects rects = VeskTileModeDelegate::calcItemRects(rect, index);
    if (rects.text.isValid())
        rects.text.adjust(0, -1, 0, 0);
    return rects;
}
