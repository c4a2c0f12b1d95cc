#pragma once

#include <QString>

// What the host knows this module by: in its log, its settings and its translations.
inline constexpr char ModuleName[] = "veskpicker";

// The module's version in four parts, such as "1.0.0.0".
QString moduleFileVersion();

// The same, kept for the life of the process.
QString pluginVersion();
