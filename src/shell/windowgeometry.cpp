#include "windowgeometry.h"

#include "common/pickersettings.h"

#include <brulite/vsettings.h>

namespace {

constexpr char IsMaximized[] = "isMaximized";
constexpr char PosX[] = "posX";
constexpr char PosY[] = "posY";
constexpr char Width[] = "width";
constexpr char Height[] = "height";
constexpr char LeftTreeWidth[] = "leftTreeWidth";

// Keeps the sums of a damaged record from overflowing.
constexpr int MaxCoordinate = 1 << 24;

QString group()
{
    return QString(PickerSettingsGroup) + "/FileDialogGeometry";
}

} // namespace

WindowGeometry WindowGeometry::load(const WindowGeometry &defaults)
{
    VCommonSettings settings;
    settings.beginGroup(group());
    const auto number = [&](const char *key, int fallback) {
        return qBound(-MaxCoordinate, settings.value(key, fallback).toInt(), MaxCoordinate);
    };
    return {QRect(number(PosX, defaults.rect.x()), number(PosY, defaults.rect.y()),
                  number(Width, defaults.rect.width()), number(Height, defaults.rect.height())),
            number(LeftTreeWidth, defaults.treeWidth),
            settings.value(IsMaximized, defaults.maximized).toBool()};
}

void WindowGeometry::save() const
{
    VCommonSettings settings;
    settings.beginGroup(group());
    settings.setValue(IsMaximized, maximized);
    if (maximized)
        return;
    settings.setValue(PosX, rect.x());
    settings.setValue(PosY, rect.y());
    settings.setValue(Width, rect.width());
    settings.setValue(Height, rect.height());
    settings.setValue(LeftTreeWidth, treeWidth);
}

QRect fittedInto(QRect rect, const QRect &area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveTo(qBound(area.x(), rect.x(), area.x() + area.width() - rect.width()),
                qBound(area.y(), rect.y(), area.y() + area.height() - rect.height()));
    return rect;
}
