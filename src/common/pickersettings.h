#pragma once

// The module's group in the host's common settings.
inline constexpr char PickerSettingsGroup[] = "EskPicker";

// The stored view mode, a value of provider::ViewMode; 0 when it is not a number.
int loadViewModeSetting();
void storeViewModeSetting(int mode);
