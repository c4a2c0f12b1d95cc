#include "veskviewconfigprovider.h"

#include <brulite/vlitestyle.h>

namespace provider {
namespace {

constexpr int LineHeight = 18;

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
    spacing2 = VLiteStyle::dpiScaledInt(LineHeight);
    if (mode == DetailsMode) {
        spacing1 = VLiteStyle::dpiScaledInt(1);
        margins1 = VLiteStyle::dpiScaledMargins(6, 0, 10, 0);
        return;
    }
    spacing1 = VLiteStyle::dpiScaledInt(3);
    spacing3 = VLiteStyle::dpiScaledInt(6);
    margins1 = VLiteStyle::dpiScaledMargins(6, 6, 6, 6);
    margins2 = VLiteStyle::dpiScaledMargins(1, 1, 1, 1);
    margins3 = VLiteStyle::dpiScaledMargins(4, 2, 20, 0);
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
