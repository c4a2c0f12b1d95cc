#include "vesklocalrootloadasynctask.h"

#include "veskfilelist/util/drives.h"

#include <platform/mounts.h>

namespace {

// How long a drive may take to say what it is. One that does not answer is shown all the same.
constexpr std::chrono::milliseconds MountPatience(300);

} // namespace

FileInfo computerPageRow(const QString &path, const QString &fileName, const QString &displayName)
{
    FileInfo row;
    row.kind = LocalFolderKind;
    row.fileName = fileName;
    row.displayName = displayName;
    row.path = row.filePath = path;
    row.canDragOut = row.canDrag = row.canRename = row.canDelete = row.sortable = false;
    row.locationEntryFlag = row.cloudFolderFlag = row.capabilityFlag1 = false;
    row.reminderSilent = true;
    row.reminderCount = 0;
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
        platform::withoutMountedFiles(platform::mounts(), MountPatience);
    for (const platform::Mount &mount : mounts) {
        const QString name = VeskFileListUtil::driveDisplayName(mount.path);
        driveMap.insert(mount.path, {name, mount.kind == platform::MountKind::Removable});
        // Only the whole mount point tells one drive from every other.
        drives.append(computerPageRow(mount.path, mount.path, name));
    }
    if (!isCancelled())
        emit sig_finished(drives, driveMap);
}
