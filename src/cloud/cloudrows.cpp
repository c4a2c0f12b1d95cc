#include "cloudrows.h"

#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"

#include <brulite/vdrawhelper.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

// How the row of a virtual folder differs from that of an ordinary one.
struct VirtualFolder
{
    enum Trait {
        ReadOnly = 0x01,   // cannot be dragged, renamed or deleted
        NoContent = 0x02,  // offers none of the actions of a real cloud folder
        StaysOnTop = 0x04, // is not sorted
        Timeless = 0x08,
        PinnedAsRootOnly = 0x10,
        Fixed = ReadOnly | NoContent | StaysOnTop,
    };

    int type;
    const char *icon;
    int traits;
};

using F = VirtualFolder;
constexpr VirtualFolder VirtualFolders[] = {
    {CloudVirtualType::Teams, "esk_virtual_folder_teams", F::ReadOnly | F::StaysOnTop},
    {CloudVirtualType::Roaming, "format_fill_folder_roaming", F::Fixed | F::Timeless},
    {CloudVirtualType::SharedToMe, "esk_virtual_folder_share_to_me", F::Fixed},
    {CloudVirtualType::RecycleBin, "esk_virtual_folder_recyclebin", F::Fixed},
    {CloudVirtualType::Starred, "esk_virtual_folder_star", F::Fixed},
    {CloudVirtualType::PersonalRecycleBin, "format_fill_folder_recycle_personal", F::Fixed},
    {CloudVirtualType::PrivateFolder, "format_fill_folder_private", F::Fixed | F::PinnedAsRootOnly},
    {CloudVirtualType::DeviceFolder, "format_fill_folder_roaming",
     F::ReadOnly | F::NoContent | F::PinnedAsRootOnly},
    {CloudVirtualType::CompanyFolder, "format_fill_folder_company", F::ReadOnly | F::NoContent},
    {CloudVirtualType::Desktop, "format_fill_folder_desktop", F::ReadOnly | F::StaysOnTop},
    {CloudVirtualType::CompanySpecialGroup, "esk_type_my_enterprise_doc",
     F::StaysOnTop | F::Timeless},
};

void applyTraits(FileInfo &row, int traits)
{
    if (traits & VirtualFolder::ReadOnly) {
        row.canDragOut = row.canDrag = row.canRename = row.canDelete = false;
        row.capabilityFlag1 = row.capabilityFlag8 = false;
    }
    if (traits & VirtualFolder::NoContent)
        row.cloudFolderFlag = row.cloudDerivedFlag = false;
    if (traits & VirtualFolder::StaysOnTop)
        row.sortable = false;
    if (traits & VirtualFolder::Timeless)
        row.modifyTime = {};
    if (traits & VirtualFolder::PinnedAsRootOnly)
        row.canPin = row.details->itemId.isEmpty();
}

void completeFolder(FileInfo &row)
{
    const auto folder = std::find_if(
        std::begin(VirtualFolders), std::end(VirtualFolders),
        [&](const VirtualFolder &entry) { return entry.type == row.details->virtualType; });
    if (folder == std::end(VirtualFolders)) {
        row.icon = row.cloudShareFlag
                       ? VDrawHelper::loadIcon(QStringLiteral("format_fill_folder_group"))
                       : defaultFolderIcon();
        return;
    }

    row.icon = VDrawHelper::loadIcon(QLatin1String(folder->icon));
    applyTraits(row, folder->traits);
    if (folder->type == CloudVirtualType::Teams)
        row.cloudDerivedFlag = true;
    row.capabilityFlag10 = folder->type == CloudVirtualType::Desktop;
}

void completeFile(FileInfo &row)
{
    if (!row.fileName.isEmpty())
        row.details.edit().appType =
            appTypeOfSuffix(suffixOf(row.filePath().isEmpty() ? row.fileName : row.filePath()));

    // A link to "a.docx" is named "a.docx.link", and looks like what it leads to.
    const bool isLink = isLinkFile(row.fileName);
    if (isLink)
        row.displayName = completeBaseNameOf(row.fileName);
    row.setBaseName(completeBaseNameOf(row.displayName));
    row.icon =
        cloudFileIcon(isLink ? appTypeOfSuffix(suffixOf(row.displayName)) : row.details->appType,
                      row.displayName);
}

void fillIdentity(FileDetails &details, const VeskCloudFileItemInfo &item)
{
    details.fileId = item.fileId;
    details.itemGroupId = item.itemGroupId;
    details.groupId = item.groupId;
    details.parentId = item.parentId;
    details.itemKey = item.itemKey;
    details.itemId = item.itemId;
    details.thumbnailId = item.shareSid;
    details.originType = item.originType;
    details.roamingPath = item.roamingPath;
    details.cloudText1 = item.creatorId;
    details.lastUserId = item.modifierId;
    details.cloudText2 = item.modifierName;
    details.taskId = item.taskId;
}

void fillState(FileInfo &row, const VeskCloudFileItemInfo &item)
{
    FileDetails &details = row.details.edit();
    details.fileState = toFileState(item.fileState);
    details.virtualType = item.virtualType;
    details.cloudMark = item.auxState;
    details.cloudInt1 = item.memberCount;
    row.available = item.available;
    row.starred = item.starred;
    row.sharedToMe = item.sharedToMe;
    row.sharedItem = item.shareFile || item.linkFolder;
    row.cloudShareFlag = item.isLinkItem || item.linkFolder;
    // Such a row is a group's top folder, a team, and the cloud has no request that renames one.
    if (row.cloudShareFlag)
        row.canRename = false;
    row.cloudStateFlag = item.spareFlag;
    row.cloudDerivedFlag = !item.spareFlag;
    row.locationEntryFlag = false;
}

bool awaitsUpload(int state)
{
    return state == CloudState::Uploading || state == CloudState::UploadFailed
           || state == CloudState::NotUploaded || state == CloudState::UploadCanceled;
}

} // namespace

QIcon cloudFileIcon(const QString &appType, const QString &name)
{
    const QIcon icon = fileIcon(appType, name, false);
    return icon.isNull() ? VDrawHelper::loadIcon(QFileInfo(fileNameOf(name)), true, false) : icon;
}

CloudRowBuilder::CloudRowBuilder(const QString &locationPath)
    : m_locationPath(locationPath)
{}

FileInfo CloudRowBuilder::build(const VeskCloudFileItemInfo &item)
{
    FileInfo row;
    row.kind = item.isFile ? CloudFileKind : CloudFolderKind;
    row.fileName = item.name;
    row.displayName = item.name;
    row.setFilePath(item.cachePath);
    row.path = localFolderOf(item.cachePath);
    row.size = quint64(item.size);
    fillState(row, item);
    row.modifyTime = awaitsUpload(row.details->fileState) ? item.uploadStateTime : item.modifyTime;
    row.accessTime = row.modifyTime;
    row.modifyTimeText = m_times.format(row.modifyTime);

    FileDetails &details = row.details.edit();
    details.locationPath = m_locationPath;
    fillIdentity(details, item);

    if (item.isFile)
        completeFile(row);
    else
        completeFolder(row);
    return row;
}

// Siblings share their cache folder. An item without a cache path counts as a bare name.
QString CloudRowBuilder::localFolderOf(const QString &cachePath)
{
    if (cachePath.isEmpty()) {
        if (m_workingFolder.isEmpty())
            m_workingFolder = QDir::currentPath();
        return m_workingFolder;
    }
    if (m_lastLocalFolder.isEmpty()
        || cachePath.leftRef(cachePath.lastIndexOf('/')) != m_lastLocalFolder) {
        m_lastLocalFolder = QFileInfo(cachePath).absolutePath();
    }
    return m_lastLocalFolder;
}
