#pragma once

#include "veskcloudfileiteminfo.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/itemtexts.h"

// The icon of a file that need not exist on this computer. Never null.
QIcon cloudFileIcon(const QString &appType, const QString &name);

// Turns the items of one cloud folder into rows. What they have in common is worked out once.
class CloudRowBuilder
{
public:
    explicit CloudRowBuilder(const QString &locationPath);

    FileInfo build(const VeskCloudFileItemInfo &item);

private:
    QString localFolderOf(const QString &cachePath);

    const QString m_locationPath;
    VeskFileListUtil::RelativeTimeFormatter m_times;
    QString m_lastLocalFolder;
    QString m_workingFolder;
};
