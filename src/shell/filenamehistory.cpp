/*
 * Keeps each history as one text in the host's common settings, split on reading and joined on
 * writing. The switch is asked on both ways, so records stored earlier stay untouched while it is
 * off.
 */
#include "filenamehistory.h"

#include "common/featureswitches.h"
#include "common/pickersettings.h"
#include "common/storedsettings.h"

namespace {

constexpr QChar Separator = QChar::Null;
constexpr int MaxRecords = 10;

QString settingsKey(const QString &key)
{
    return QString(PickerSettingsGroup) + "/HistoryRecord/" + key;
}

} // namespace

QStringList historyRecords(const QString &key)
{
    if (!supportFileNameHistory())
        return {};
    const QString text = storedSetting(SettingsFile::Common, settingsKey(key)).toString();
    return text.trimmed().split(Separator, Qt::SkipEmptyParts);
}

void addHistoryRecord(const QString &record, const QString &key)
{
    if (!supportFileNameHistory() || record.isEmpty())
        return;

    // An empty setting splits into one empty record; reading skips it, and the cut to ten drops it
    // in time.
    QStringList records =
        storedSetting(SettingsFile::Common, settingsKey(key)).toString().split(Separator);
    if (records.contains(record))
        return;
    records.prepend(record);
    storeSetting(SettingsFile::Common, settingsKey(key),
                 records.mid(0, MaxRecords).join(Separator));
}
