/*
 * Puts together the keys of the module's settings and goes through storedSetting() and
 * storeSetting(), which work on values in memory. Reads before the first reading of the settings
 * files therefore give the fallback, unless the value was stored in this process.
 */
#include "pickersettings.h"

#include "module.h"
#include "storedsettings.h"

namespace {
// Used while no view mode is stored.
constexpr int DetailsViewMode = 0x10;

QString viewModeKey()
{
    return QString(PickerSettingsGroup) + "/pageconfig/viewMode";
}
} // namespace

QVariant pluginSetting(const QString &name, const QVariant &fallback)
{
    // The name "replyTimeoutMs", for example, becomes "veskpicker/replyTimeoutMs".
    return storedSetting(SettingsFile::Plugins, QString(ModuleName) + '/' + name, fallback);
}

int loadViewModeSetting()
{
    // The fallback serves a missing value only: a stored text such as "abc" becomes 0, not 0x10.
    return storedSetting(SettingsFile::Common, viewModeKey(), DetailsViewMode).toInt();
}

void storeViewModeSetting(int mode)
{
    // The next load sees the mode at once, while the file is written later on the writer's thread.
    storeSetting(SettingsFile::Common, viewModeKey(), mode);
}

int replyTimeoutSetting()
{
    // A negative value such as -5 becomes 0, as does a text that is no number. The first call
    // fixes the limit, so it must come after the settings have been read.
    static const int limit = qMax(0, pluginSetting("replyTimeoutMs", 0).toInt());
    return limit;
}
