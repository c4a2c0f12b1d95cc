#pragma once

#include <QStringList>

// Tests of local paths. They follow symbolic links and never open a file. Any thread.
namespace VeskFileListUtil {

QString toNativePath(const QString &path);
// The form in which a path goes to the system: without a trailing "/", unless it is the root.
QString toExtendedLengthPath(const QString &path);
// The path of a name in a folder, or of a share below "\\server".
QString childPath(const QString &folder, const QString &name);
// Whether `path` is childPath(folder, name), told without making that.
bool isChildPath(const QString &path, const QString &folder, const QString &name);

// False only when the path is known not to exist; one that may not be looked at counts as there.
bool pathExists(const QString &path);
bool isDirectory(const QString &path);
// Anything that exists and is no folder.
bool isFile(const QString &path);
bool isContentLocal(const QString &path);
// False only when reading is forbidden.
bool isPathAccessible(const QString &path);

// The absolute target of a symbolic link, which need not exist; empty for anything else.
QString shortcutTarget(const QString &path);
bool isValidShortcut(const QString &path);

// Whether the file is of a type that has thumbnails.
bool isImageFile(const QString &path, bool resolveShortcut);
// Whether the path lies in the local cache of the host's cloud.
bool isCloudCacheFile(const QString &path);
bool isOtherLocation(const QString &path);

// The names in the file-name box: one bare name, or any number in double quotes. Empty for a
// mixture or an open quote.
QStringList splitQuotedFileNames(const QString &text);

} // namespace VeskFileListUtil
