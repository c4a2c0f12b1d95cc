#pragma once

#include <QString>
#include <QVariant>

// The host's settings that the module reads and writes. They are read on workers as a dialog
// starts, and each read from then on asks memory only: a file that has not answered in time keeps
// what was known of it, the host's defaults at first. A value that is stored is at once what every
// later read in the process gets; the writer's thread then hands it to the host's settings, so that
// no window waits for the disk. Keys, files and their form are the host's.

enum class SettingsFile {
    Common,       // what all programs of the suite share
    CloudAccount, // what belongs to the cloud account
    // Read only: the plug-ins' own, a group each, where the host's configuration comes first; what
    // belongs to the installed version; the cloud program's own, below the configuration folder.
    Plugins,
    Version,
    CloudProgram,
};
inline constexpr int SettingsFileCount = int(SettingsFile::CloudProgram) + 1;

// The fallback where the host's settings have no such key.
QVariant storedSetting(SettingsFile file, const QString &key, const QVariant &fallback = {});
void storeSetting(SettingsFile file, const QString &key, const QVariant &value);

// Whether the settings have the top-level group.
bool hasStoredGroup(SettingsFile file, const QString &group);

// The file's name as the host gives it; empty until it has once been read.
QString storedSettingsLocation(SettingsFile file);

// Called as a dialog starts: the host's settings are read afresh, where others may have changed
// them, but what the module has stored and the writer has still to write comes first. Waits for
// the files a short, fixed time. Reads from then on ask no disk.
void rereadStoredSettings();
