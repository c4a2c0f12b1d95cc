#pragma once

#include <QVariant>

// The module's group in the host's common settings.
inline constexpr char PickerSettingsGroup[] = "EskPicker";

// One of the module's options among the plug-ins' settings.
QVariant pluginSetting(const QString &name, const QVariant &fallback = {});

// The stored view mode, a value of provider::ViewMode; 0 when it is not a number.
int loadViewModeSetting();
void storeViewModeSetting(int mode);

// The plug-in's own limit, in milliseconds, on how long a cloud request waits for its reply; 0 when
// the settings leave it to the module. Read once a process, from the dialog's reading.
int replyTimeoutSetting();
