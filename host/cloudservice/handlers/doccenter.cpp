// The document centre's recent list and drive rights.

#include "handlers.h"

#include "../recentdocuments.h"
#include "../router.h"

#include <brulite/paths.h>
#include <messages/pmx_types.h>
#include <vyn/profile.h>

#include <QDateTime>
#include <QFileInfo>

namespace cloudservice {

namespace {

// Values of RecentFileItem::fileType.
constexpr int64_t LocalFileRecord = 2;
constexpr int64_t CloudFileRecord = 8;

pmx::Permission permission(bool writable)
{
    pmx::Permission rights;
    rights.bCopy = rights.bCopyContent = rights.bDownload = rights.bList = true;
    rights.bPreview = rights.bPrint = rights.bUse = true;
    rights.bComment = rights.bDelete = rights.bMove = rights.bNewEmpty = writable;
    rights.bRename = rights.bShare = rights.bUpdate = rights.bUpload = writable;
    return rights;
}

std::optional<pmx::RecentFileItem> localRecord(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    pmx::RecentFileItem record;
    record.fileType = LocalFileRecord;
    record.fileName = file.fileName().toStdString();
    record.filePath = file.path().toStdString();
    record.fileAbsPath = record.recordId = path.toStdString();
    record.fileSize = file.size();
    if (vyn::Profile::instance().option("recent/modifyTimes", true).toBool())
        record.lastUserModifyTime = file.lastModified().toSecsSinceEpoch();
    record.permission = permission(file.isWritable());
    return record;
}

std::optional<Item> cloudFileOf(const Context &context, const RecentDocuments::Entry &entry)
{
    return entry.fileId.isEmpty() ? context.store().itemOfCachePath(entry.localPath)
                                  : context.tree().find(entry.groupId, entry.fileId);
}

std::optional<pmx::RecentFileItem> cloudRecord(const Context &context,
                                               const RecentDocuments::Entry &entry)
{
    if (const auto place = context.store().placeOfCachePath(entry.localPath))
        context.pickUp(place->group, place->path);
    const auto file = cloudFileOf(context, entry);
    if (!file || file->isFolder())
        return std::nullopt;

    const tev::lumo::CloudItem item = context.record(*file);
    pmx::RecentFileItem record;
    record.fileType = CloudFileRecord;
    record.fileSrcType = "group";
    record.recordId = record.fileId = record.extraParam["extend_localId"] = item.fileId;
    record.groupId = record.driveId = item.groupId;
    record.groupName = file->group.name.toStdString();
    record.parentId = item.parentId;
    record.fileName = item.name;
    record.originFileType = item.type;
    record.cloudPath = record.filePath = context.location(file->group, file->parentPath()).path;
    record.fileAbsPath = record.cachePath = item.cache;
    record.fileState = item.fileState;
    record.fileSize = item.size;
    record.lastUserModifyTime = item.mtime;
    record.cloudFileVersion = 1;
    record.permission = permission(context.isWritable(file->group));
    return record;
}

// Without a user the list holds the local documents only.
pmx::GetRecentRecordListResult getRecentRecordList(Context &context,
                                                   const pmx::GetRecentRecordListArg &)
{
    pmx::GetRecentRecordListResult result;
    for (const RecentDocuments::Entry &entry : RecentDocuments(context.store()).entries()) {
        const bool isCloud = brulite::checkIsCloudFile(entry.localPath);
        if (isCloud && !context.options().signedIn)
            continue;
        if (auto record = isCloud ? cloudRecord(context, entry) : localRecord(entry.localPath)) {
            record->fileAccessTime = entry.accessTime;
            record->isExist = true;
            result.recordList.push_back(std::move(*record));
        }
    }
    return result;
}

// Forgets the record only: the dialog never asks for the file to go as well.
VRpcResponse delRoamingFileRecord(Context &context, const tev::lumo::DelRoamingRecordArg &arg)
{
    if (arg.fileId.empty() || arg.isDeleteFile)
        return refused<VRpcResponse>();
    RecentDocuments(context.store()).remove([&](const RecentDocuments::Entry &entry) {
        const auto file = cloudFileOf(context, entry);
        return file && file->id == toText(arg.fileId);
    });
    return {};
}

pmx::GetGroupPermissionResult getGroupPermission(Context &context,
                                                 const pmx::GetGroupPermissionArg &arg)
{
    pmx::GetGroupPermissionResult result;
    for (const std::string &driveId : arg.driveIds) {
        if (const auto group = context.tree().group(toText(driveId))) {
            pmx::GroupPermissionItem &item = result.permInfos.emplace_back();
            item.driveId = driveId;
            item.permInfo = permission(context.isWritable(*group));
            // A drive's rules may take uploads from nobody, whatever the user's role.
            if (context.options().uploadlessDrives.contains(group->name))
                item.permInfo.bUpload = false;
        }
    }
    return result;
}

} // namespace

void addDocCenterHandlers(Router &router)
{
    router.addDocCenter("getRecentRecordList", getRecentRecordList, Query | Anonymous);
    router.addDocCenter("getGroupPermission", getGroupPermission, Query);
    router.add("delRoamingFileRecord", "DelRoamingRecordArg", delRoamingFileRecord);
}

} // namespace cloudservice
