#include "pickersettings.h"

#include <brulite/vsettings.h>

namespace {
constexpr char ViewModeKey[] = "pageconfig/viewMode";
constexpr int DetailsViewMode = 0x10;
} // namespace

int loadViewModeSetting()
{
    VCommonSettings settings(QSettings::UserScope);
    settings.beginGroup(PickerSettingsGroup);
    return settings.value(ViewModeKey, DetailsViewMode).toInt();
}

void storeViewModeSetting(int mode)
{
    VCommonSettings settings(QSettings::UserScope);
    settings.beginGroup(PickerSettingsGroup);
    settings.setValue(ViewModeKey, mode);
}
