#pragma once

#include <QString>
#include <QVariant>

// The host's settings that the module writes. A value that is stored is at once what every later
// read in the process gets; the writer's thread then hands it to the host's settings, so that no
// window waits for the disk. A value read is kept for the rest of the dialog. Keys, files and their
// form are the host's.

enum class SettingsFile {
    Common,       // what all programs of the suite share
    CloudAccount, // what belongs to the cloud account
};

// The fallback where the host's settings have no such key.
QVariant storedSetting(SettingsFile file, const QString &key, const QVariant &fallback = {});
void storeSetting(SettingsFile file, const QString &key, const QVariant &value);

// Whether the settings have the top-level group.
bool hasStoredGroup(SettingsFile file, const QString &group);

// Called as a dialog starts: the host's settings are read afresh, where others may have changed
// them, except in files that the writer has still to write. Reads from then on ask no disk.
void rereadStoredSettings();
