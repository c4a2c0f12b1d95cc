#include "pickersettings.h"

#include "storedsettings.h"

namespace {
constexpr int DetailsViewMode = 0x10;

QString viewModeKey()
{
    return QString(PickerSettingsGroup) + "/pageconfig/viewMode";
}
} // namespace

int loadViewModeSetting()
{
    return storedSetting(SettingsFile::Common, viewModeKey(), DetailsViewMode).toInt();
}

void storeViewModeSetting(int mode)
{
    storeSetting(SettingsFile::Common, viewModeKey(), mode);
}
