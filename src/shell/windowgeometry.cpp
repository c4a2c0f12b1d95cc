#include "windowgeometry.h"

#include "common/pickersettings.h"
#include "common/storedsettings.h"

namespace {

constexpr char IsMaximized[] = "isMaximized";
constexpr char PosX[] = "posX";
constexpr char PosY[] = "posY";
constexpr char Width[] = "width";
constexpr char Height[] = "height";
constexpr char LeftTreeWidth[] = "leftTreeWidth";

// Keeps the sums of a damaged record from overflowing.
constexpr int MaxCoordinate = 1 << 24;

QString keyOf(const char *name)
{
    return QString(PickerSettingsGroup) + "/FileDialogGeometry/" + name;
}

QVariant stored(const char *name, const QVariant &fallback)
{
    return storedSetting(SettingsFile::Common, keyOf(name), fallback);
}

void store(const char *name, const QVariant &value)
{
    storeSetting(SettingsFile::Common, keyOf(name), value);
}

} // namespace

WindowGeometry WindowGeometry::load(const WindowGeometry &defaults)
{
    const auto number = [](const char *key, int fallback) {
        return qBound(-MaxCoordinate, stored(key, fallback).toInt(), MaxCoordinate);
    };
    return {QRect(number(PosX, defaults.rect.x()), number(PosY, defaults.rect.y()),
                  number(Width, defaults.rect.width()), number(Height, defaults.rect.height())),
            number(LeftTreeWidth, defaults.treeWidth),
            stored(IsMaximized, defaults.maximized).toBool()};
}

void WindowGeometry::save() const
{
    store(IsMaximized, maximized);
    if (maximized)
        return;
    store(PosX, rect.x());
    store(PosY, rect.y());
    store(Width, rect.width());
    store(Height, rect.height());
    store(LeftTreeWidth, treeWidth);
}

QRect fittedInto(QRect rect, const QRect &area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveTo(qBound(area.x(), rect.x(), area.x() + area.width() - rect.width()),
                qBound(area.y(), rect.y(), area.y() + area.height() - rect.height()));
    return rect;
}
