#pragma once

#include <QStringList>

namespace platform {
class Cancellation;
}

// Changes to local files. None of them destroys or replaces anything, and on a symbolic link they
// act on the link.
namespace VeskFileListUtil {

// Tries every path; true only when all of them went to the trash. Any thread, but one at a time:
// while a delete runs, another fails at once. A cancel stops it before the next path, and within
// one where the system can.
bool deleteToRecycleBin(const QStringList &paths, const platform::Cancellation *cancel = nullptr);
bool removeFiles(const QStringList &paths, const platform::Cancellation *cancel = nullptr);

// Renames within the folder. False when the name is taken, is no plain name, or differs from the
// old one only by blanks around it.
bool renameLocalFile(const QString &path, const QString &newName);

bool createFolder(const QString &parent, const QString &name);

} // namespace VeskFileListUtil
