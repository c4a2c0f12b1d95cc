#include "fileoperations.h"

#include "common/paths.h"
#include "filetypes.h"
#include "localpaths.h"

#include <platform/blocking.h>
#include <platform/files.h>

#include <QDir>
#include <QScopeGuard>

#include <atomic>

namespace VeskFileListUtil {

bool deleteToRecycleBin(const QStringList &paths, const platform::Cancellation *cancel)
{
    static std::atomic_bool busy = false;
    if (paths.isEmpty() || busy.exchange(true))
        return false;
    const auto release = qScopeGuard([] { busy = false; });

    bool allGone = true;
    for (const QString &path : paths) {
        if (cancel && cancel->isCancelled())
            return false;
        allGone &= !path.isEmpty() && platform::moveToTrash(toExtendedLengthPath(path), cancel);
    }
    return allGone;
}

bool removeFiles(const QStringList &paths, const platform::Cancellation *cancel)
{
    return deleteToRecycleBin(paths, cancel);
}

bool renameLocalFile(const QString &path, const QString &newName)
{
    // With a trailing "/" the system would take a link for the folder behind it.
    const QString from = toExtendedLengthPath(path);
    const QString oldName = fileNameOf(from);
    if (!isPathElement(oldName) || !isPathElement(newName)
        || oldName.trimmed() == newName.trimmed())
        return false;
    return platform::renameWithoutReplacing(from, from.chopped(oldName.size()) + newName);
}

bool createFolder(const QString &parent, const QString &name)
{
    // Joined by hand: QDir takes a name that starts with ":" for a resource's absolute path.
    return isPathElement(name) && isDirectory(parent) && QDir().mkdir(parent + '/' + name);
}

} // namespace VeskFileListUtil
