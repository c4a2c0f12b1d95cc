#include "vesklocalrootloadasynctask.h"

#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/userfolders.h"

#include <platform/files.h>

#include <platform/mounts.h>

#include <QCoreApplication>

namespace {

// How long a drive or a user's folder may take to say what it is. One that does not answer is
// shown all the same.
constexpr std::chrono::milliseconds Patience(300);

// Those of the user's folders that are there. Any of them may lead to a disk that has stopped
// answering.
FileInfoList userFolderRows()
{
    const std::pair<QString, QString> folders[] = {
        {VeskFileListUtil::desktopPath(), QObject::tr("My Desktop")},
        {VeskFileListUtil::documentsPath(),
         QCoreApplication::translate("VeskContentModelLocalLogic", "Documents")},
        {VeskFileListUtil::downloadsPath(), QObject::tr("download")},
        {VeskFileListUtil::picturesPath(), QObject::tr("Pictures")},
    };
    QStringList paths;
    for (const auto &folder : folders)
        paths.append(folder.first);
    const QVector<std::optional<platform::FileKind>> kinds =
        platform::fileKindsWithin(paths, Patience);

    FileInfoList rows;
    for (int i = 0; i < paths.size(); ++i) {
        if (kinds[i].value_or(platform::FileKind::Folder) == platform::FileKind::Folder)
            rows.append(computerPageRow(paths[i], VeskFileListUtil::fileNameOf(paths[i]),
                                        folders[i].second));
    }
    return rows;
}

} // namespace

FileInfo computerPageRow(const QString &path, const QString &fileName, const QString &displayName)
{
    FileInfo row;
    row.kind = LocalFolderKind;
    row.fileName = fileName;
    row.displayName = displayName;
    row.path = path;
    row.takePathAsFilePath();
    row.canDragOut = row.canDrag = row.canRename = row.canDelete = row.sortable = false;
    row.locationEntryFlag = row.cloudFolderFlag = row.capabilityFlag1 = false;
    row.reminderSilent = true;
    row.details.edit().reminderCount = 0;
    return row;
}

VeskLocalRootLoadAsyncTask::VeskLocalRootLoadAsyncTask(VThreadTaskPoster *poster)
    : VeskFileListAsyncTask(poster)
{
    qRegisterMetaType<FileInfoList>("FileInfoList");
    qRegisterMetaType<DriveInfoMap>("DriveInfoMap");
}

void VeskLocalRootLoadAsyncTask::doRun(bool)
{
    VeskFileListUtil::refreshDrives();

    FileInfoList drives;
    DriveInfoMap driveMap;
    const QVector<platform::Mount> mounts =
        platform::withoutMountedFiles(platform::mounts(), Patience);
    for (const platform::Mount &mount : mounts) {
        const QString name = VeskFileListUtil::driveDisplayName(mount.path);
        driveMap.insert(mount.path, {name, mount.kind == platform::MountKind::Removable});
        // Only the whole mount point tells one drive from every other.
        drives.append(computerPageRow(mount.path, mount.path, name));
    }
    drives += userFolderRows();
    if (!isCancelled())
        emit sig_finished(drives, driveMap);
}
