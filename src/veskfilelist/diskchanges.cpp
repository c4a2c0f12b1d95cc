#include "diskchanges.h"

#include "util/fileoperations.h"
#include "util/filetypes.h"
#include "util/localpaths.h"

#include <platform/blocking.h>
#include <platform/files.h>

#include <algorithm>

using namespace VeskFileListUtil;

LocalRename renameOnDisk(const LocalRenameRequest &request, platform::Cancellation &cancel)
{
    LocalRename rename;
    const bool checksName = fileNameOf(request.typedPath) != fileNameOf(request.from);
    if (checksName)
        rename.isTaken = platform::isNameTakenNow(request.typedPath);
    else
        rename.oldIsThere = platform::isNameTakenNow(request.from);
    if (!rename.isTaken && cancel.begin()) {
        rename.isDone = renameLocalFile(request.from, request.name);
        rename.oldIsThere = rename.isDone || platform::isNameTaken(request.from);
    }
    return rename;
}

bool makeFolderOnDisk(const QString &parent, const QString &name, platform::Cancellation &cancel)
{
    return platform::fileKindNow(parent) == platform::FileKind::Folder && cancel.begin()
           && createFolder(parent, name);
}

bool trashOnDisk(const QStringList &paths, bool inBackground, platform::Cancellation &cancel)
{
    const bool anyThere = std::any_of(paths.begin(), paths.end(), [](const QString &path) {
        return platform::isNameTakenNow(toExtendedLengthPath(path));
    });
    if (!anyThere)
        return false;
    if (inBackground)
        return !cancel.isCancelled();
    return cancel.begin() && removeFiles(paths, &cancel);
}
