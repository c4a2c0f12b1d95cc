#pragma once

#include "veskfilelist/fileinfo.h"
#include "veskfilelistasynctask.h"

#include <QMap>

struct DriveInfo
{
    QString displayName;
    bool removable = false;
};

// By mount point.
using DriveInfoMap = QMap<QString, DriveInfo>;

Q_DECLARE_METATYPE(DriveInfo)

// A row of the computer page, without its icon: a folder that can be opened and nothing else.
FileInfo computerPageRow(const QString &path, const QString &fileName, const QString &displayName);

// Finds the drives, which are the mount points of real file systems.
class VeskLocalRootLoadAsyncTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    explicit VeskLocalRootLoadAsyncTask(VThreadTaskPoster *poster);

signals:
    // From the worker, unless cancelled. The drives are sorted by path.
    void sig_finished(const FileInfoList &drives, const DriveInfoMap &driveMap);

private:
    void doRun(bool) override;
};
