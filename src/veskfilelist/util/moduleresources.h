#pragma once

#include <QString>

// Where the plug-in's own files lie.
namespace VeskFileListUtil {

QString moduleName();
// Below the folder that holds the plug-in's library.
QString moduleRelativePath(const QString &relative);

QString muiPath();
QString iconsDataPath();
QString themePath();
QString sharedResourcePath();

} // namespace VeskFileListUtil
