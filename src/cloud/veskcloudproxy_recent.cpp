// A recent record of the document centre as a row.

#include "veskcloudproxy_p.h"

#include "cloudrows.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localfiletimes.h"

#include <brulite/vdrawhelper.h>

using namespace VeskFileListUtil;
using pmx::RecentFileItem;

namespace {

// The values of RecentFileItem::fileType.
enum RecordFileType : int64_t {
    LocalFolderRecord = 1,
    LocalFileRecord = 2,
    CloudFolderRecord = 4,
    CloudFileRecord = 8,
    PinnedCloudFolderRecord = 16,
    PinnedCloudFileRecord = 32,
    PinnedLocalFileRecord = 64,
    // Works because the values are single bits: 1 | 4 | 16 = 21, so a cloud folder (4 & 21 = 4)
    // matches and a cloud file (8 & 21 = 0) does not.
    FolderRecordMask = LocalFolderRecord | CloudFolderRecord | PinnedCloudFolderRecord,
};

// Pinned and unpinned records of a sort share one kind. The whole value is compared, so a
// combination of bits such as 1 | 2 = 3 ends as NoKind.
int kindOfRecord(int64_t fileType)
{
    switch (fileType) {
    case LocalFolderRecord:
        return LocalFolderKind;
    case LocalFileRecord:
    case PinnedLocalFileRecord:
        return LocalFileKind;
    case CloudFolderRecord:
    case PinnedCloudFolderRecord:
        return CloudFolderKind;
    case CloudFileRecord:
    case PinnedCloudFileRecord:
        return CloudFileKind;
    default:
        return NoKind;
    }
}

// The recent list groups its rows by the day, so their times are local ones.
QDateTime localTime(int64_t seconds)
{
    return cloudTime(seconds).toLocalTime();
}

// Online documents have no size worth showing.
bool recentRecordShowsSize(const RecentFileItem &record)
{
    const QStringList onlineTypes{AppType::MindMap, AppType::Flowchart, AppType::Note};
    const QStringList onlineSuffixes{"pom", "pof", "tevnote"};
    // The suffix is compared in lower case, so "Plan.POM" shows no size, while the app type has to
    // match exactly. One match is enough to hide the size.
    return !record.isNetworkFile && !(record.fileType & FolderRecordMask)
           && !onlineTypes.contains(fromStdString(record.appType))
           && !onlineSuffixes.contains(suffixOf(fromStdString(record.fileName)).toLower());
}

// Shared by modifyTimeOf() and recentRecordsWithoutTime(), so that the paths handed out for a
// lookup are the same ones whose result is asked for later. Change the condition here and both
// stay in step. Pinned local files (64) do not count.
bool isTimelessLocalFile(const RecentFileItem &record)
{
    return record.lastUserModifyTime <= 0 && !record.isNetworkFile
           && record.fileType == LocalFileRecord && !record.fileAbsPath.empty();
}

// The time of a file is looked at on a worker (recentRecordsWithoutTime()): until it has been
// found, or once the file has gone, the last access stands in for it.
QDateTime modifyTimeOf(const RecentFileItem &record)
{
    // A time in the record wins over one found on disk. With lastUserModifyTime 0, a local file
    // tries LocalFileTimes next, and a cloud file goes straight to the access time.
    if (record.lastUserModifyTime > 0)
        return localTime(record.lastUserModifyTime);
    if (isTimelessLocalFile(record)) {
        const QDateTime found =
            LocalFileTimes::instance()->modified(fromStdString(record.fileAbsPath));
        if (found.isValid())
            return found.toLocalTime();
    }
    return localTime(record.fileAccessTime);
}

// Needs info.kind to be set already, since the base name is filled for files only.
void fillNames(FileInfo &info, const RecentFileItem &record)
{
    info.fileName = fromStdString(record.fileName);
    info.path = fromStdString(record.filePath);
    info.setFilePath(fromStdString(record.fileAbsPath));

    const bool isShortcut = record.fileType == PinnedLocalFileRecord
                            && info.fileName.endsWith(".lnk", Qt::CaseInsensitive);
    // A pinned shortcut such as "Editor.lnk" is shown as "Editor", whatever alias the record has.
    // fileName keeps the suffix, and the suffix and icon below are still worked out from it.
    info.details.edit().aliasName =
        isShortcut ? completeBaseNameOf(info.fileName) : fromStdString(record.aliasName);
    info.displayName = info.details->aliasName.isEmpty() ? info.fileName : info.details->aliasName;
    if (info.kind & FileMask)
        info.setBaseName(completeBaseNameOf(info.fileName));

    const QString suffix = suffixOf(info.fileName);
    // The suffix decides the app type, and the record's own app type counts only when there is no
    // file name. This has to be set before the icon, which is chosen by it.
    info.details.edit().appType =
        info.fileName.isEmpty() ? fromStdString(record.appType) : appTypeOfSuffix(suffix);
    info.icon = suffix.compare("uof", Qt::CaseInsensitive) == 0
                    ? VDrawHelper::loadIcon("filelist_type_uof;filelist_type_uof;filelist_type_uof")
                    : cloudFileIcon(info.details->appType, info.fileName);
}

void fillSizeAndTimes(FileInfo &info, const RecentFileItem &record)
{
    info.size = quint64(record.fileSize);
    // The number is kept for each record, but the text stays unset where no size is to be shown.
    if (recentRecordShowsSize(record))
        info.setSizeText(formatFileSize(info.size));
    info.details.edit().roamingFileSize = quint64(record.roamingFileSize);
    info.accessTime = localTime(record.fileAccessTime);
    info.modifyTime = modifyTimeOf(record);
    // Made from the time chosen above, so the text may be that of the last access.
    info.modifyTimeText = formatDateTime(info.modifyTime);
    info.details.edit().fixedTime = localTime(record.fixedTime);
}

// Reads info.kind, and sets roaming and sharedToMe, which fillCapabilities() and fillExtensions()
// depend on.
void fillState(FileInfo &info, const RecentFileItem &record)
{
    info.recentRecord = true;
    info.recentPos = int(record.recentPos);
    info.fixed = record.isFixed;
    info.starred = record.isStarTaged;
    info.sharedToMe = (info.kind & CloudMask) && isSharesToMePath(fromStdString(record.cloudPath));
    info.roaming = record.fileSrcType == "roaming";
    // Relies on sharedToMe from above: a group file that was shared with the user counts as shared
    // and not as a group record.
    info.groupRecord = record.fileSrcType == CloudKind::Group && !info.sharedToMe;
    info.details.edit().conflictState = int(record.conflictState);
    // A roaming record with cloud version 0 is given DownloadOK whatever state it carries. With
    // version 3, for example, the record's own state is used.
    info.details.edit().fileState = info.roaming && record.cloudFileVersion == 0
                                        ? int(CloudState::DownloadOK)
                                        : int(record.fileState);
}

void fillCapabilities(FileInfo &info, const RecentFileItem &record)
{
    info.locationEntryFlag = false;
    info.canDragOut = !info.sharedToMe;
    info.canRename = !info.sharedToMe;
    info.canPin = false;
    // Excludes local folders alone, so the flag is also true for files, local ones included.
    info.cloudFolderFlag = record.fileType != LocalFolderRecord;
    info.cloudDerivedFlag = info.cloudFolderFlag;
    info.capabilityFlag1 = false;
    info.capabilityFlag2 = info.sharedToMe;
    info.capabilityFlag3 = false;
    info.capabilityFlag9 = false;
    info.capabilityFlag11 = false;
}

void fillIdentity(FileDetails &details, const RecentFileItem &record)
{
    details.driveId = fromStdString(record.driveId);
    details.parentId = fromStdString(record.parentId);
    details.fileId = fromStdString(record.fileId);
    // The key of a recent row is the bare file id, not the itemId@groupId form of the tree, so it
    // cannot be used to look up a node with findCachedItem().
    details.itemKey = details.fileId;
    details.groupId = fromStdString(record.groupId);
    details.roamingId = fromStdString(record.roamingId);
    details.taskId = fromStdString(record.taskId);
    details.recordTaskId = details.taskId;
    details.locationPath = fromStdString(record.groupName);
    details.roamingPath = fromStdString(record.cloudRoamingPath);
    details.originType = fromStdString(record.originFileType);
    details.favoriteId = fromStdString(record.favoriteId);
    details.favoriteFileId = fromStdString(record.favoriteFileId);
    details.fileSourceType = fromStdString(record.fileSrcType);
}

void fillDevices(FileDetails &details, const RecentFileItem &record)
{
    // The original device name stands in when the record names no terminal of origin.
    details.originTerminal = fromStdString(record.fileOriginTerm.empty() ? record.originalDevName
                                                                         : record.fileOriginTerm);
    details.lastModifyTerminal = fromStdString(record.fileLastModifyTerm);
    details.originalDeviceType = fromStdString(record.originalDevType);
    details.originalDeviceId = fromStdString(record.originalDevId);
    details.currentDeviceType = fromStdString(record.curDeviceType);
    details.currentDeviceId = fromStdString(record.curDeviceId);
    details.lastUserId = fromStdString(record.lastUserId);
    details.lastOperationType = fromStdString(record.fileLastOperationType);
}

void fillExtensions(FileInfo &info, const RecentFileItem &record)
{
    const auto value = [&](const char *key) { return extensionValue(record.extraParam, key); };
    // The two flags are spelled differently in the extension data: "1" here, "true" for the next
    // one. Other spellings count as false.
    info.syncFolder = value("extend_isSyncFolder") == "1";
    info.deviceSelf = value("extend_deviceSelf") == "true";
    info.details.edit().progress = value("extend_progress").toInt();

    FileDetails &details = info.details.edit();
    details.syncFolderPath = value("extend_syncFolderPath");
    details.pathEx = value("extend_pathEx").replace('/', CloudPathSeparator);
    // Depends on roaming from fillState(). The folder name in the path is fixed Chinese text,
    // which is swapped for the translated one for display.
    if (info.roaming)
        details.pathEx.replace(QStringLiteral("自动备份"), VeskCloudProxy::tr("MyDevice"));
    details.companyTmpPath = value("extend_companyTmpPath");
    details.fileTypeEx = value("extend_ftypeEx");
    details.fileSubTypeEx = value("extend_fstypeEx");
    details.linkUserName = value("extend_linkUserName");
    details.corpIdEx = value("extend_cropidEx");
    details.deviceDetail = value("extend_deviceDetail");
    details.deviceId = value("extend_deviceId");
    details.itemId = value("extend_localId");
}

} // namespace

// Gives the paths in the order of the records, and a path that occurs in two records appears
// twice.
QStringList recentRecordsWithoutTime(const std::vector<RecentFileItem> &records)
{
    QStringList paths;
    for (const RecentFileItem &record : records) {
        if (isTimelessLocalFile(record))
            paths.append(fromStdString(record.fileAbsPath));
    }
    return paths;
}

FileInfo VeskCloudProxy::recentRecordToFileInfo(const RecentFileItem &record)
{
    FileInfo info;
    // The kind comes first because fillNames() and fillState() read it. fillState() in turn has to
    // run before fillCapabilities() and fillExtensions(), which read its sharedToMe and roaming
    // flags.
    info.kind = kindOfRecord(record.fileType);
    fillNames(info, record);
    fillSizeAndTimes(info, record);
    fillState(info, record);
    fillCapabilities(info, record);
    fillIdentity(info.details.edit(), record);
    fillDevices(info.details.edit(), record);
    fillExtensions(info, record);
    return info;
}
