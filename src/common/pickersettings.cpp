#include "pickersettings.h"

#include "module.h"
#include "storedsettings.h"

#include <brulite/vsettings.h>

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

int replyTimeoutSetting()
{
    static const int limit = [] {
        VPluginsSettings settings(QSettings::UserScope);
        settings.beginGroup(ModuleName);
        return qMax(0, settings.value("replyTimeoutMs", 0).toInt());
    }();
    return limit;
}
