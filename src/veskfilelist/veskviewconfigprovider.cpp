#include "veskviewconfigprovider.h"

#include "widgets/dpiscaling.h"

#include <brulite/vlitestyle.h>

namespace provider {
namespace {

// The metrics at 100 %.
constexpr int LineHeight = 18;
constexpr int DetailsNameLines = 1;
constexpr int TileIconTextSpacing = 6;
constexpr QMargins TileContentMargins{6, 6, 6, 6};
constexpr QMargins TileBackgroundMargins{1, 1, 1, 1};
constexpr QMargins TileGroupTitleMargins{4, 2, 20, 0};

int iconExtent(int mode)
{
    switch (mode) {
    case DetailsMode:
        return 16;
    case CoverMode:
        return 48;
    case LargeIconsMode:
        return 96;
    case ExtraLargeIconsMode:
        return 256;
    default:
        return 0;
    }
}

} // namespace

ViewConfig::ViewConfig(int viewMode)
    : mode(viewMode)
{
    const int extent = iconExtent(mode);
    if (extent == 0)
        return;

    iconSize = VLiteStyle::dpiScaledSize(extent, extent);
    spacing2 = dpiScaledInt(LineHeight);
    if (mode == DetailsMode) {
        spacing1 = dpiScaledInt(DetailsNameLines);
        margins1 = VLiteStyle::dpiScaledMargins(DetailsContentMargins);
        return;
    }
    spacing1 = dpiScaledInt(TileNameLines);
    spacing3 = dpiScaledInt(TileIconTextSpacing);
    margins1 = VLiteStyle::dpiScaledMargins(TileContentMargins);
    margins2 = VLiteStyle::dpiScaledMargins(TileBackgroundMargins);
    margins3 = VLiteStyle::dpiScaledMargins(TileGroupTitleMargins);
}

VeskViewConfigProvider::VeskViewConfigProvider(QObject *parent)
    : QObject(parent)
{
    for (int mode : {DetailsMode, CoverMode, LargeIconsMode, ExtraLargeIconsMode})
        m_configs.insert(mode, ViewConfig(mode));
}

const ViewConfig &VeskViewConfigProvider::config(int mode) const
{
    const auto found = m_configs.constFind(mode);
    return found != m_configs.cend() ? *found : m_configs.first();
}

} // namespace provider
