#pragma once

#include <messages/lumo_types.h>

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The replies and push events of the cloud service. They never travel as bytes, and they stand at
// global scope because reply slots are found by signatures such as (bool, QString, LumoIpcResult).
//
// Text is UTF-8 and times are seconds since 1970. A `state` is a tev::lumo::ResultState, 0 for
// success. `cache` and `cachePath` are local paths; `path` and `ids` are cloud paths, whose
// elements are joined by a backslash.

// What every reply record has.
struct VLumoResult
{
    int state = tev::lumo::ResultState::Succeeded;
};

// The reply of VCloudSvrProxy::asyncCall().
struct VRpcResponse : VLumoResult
{
    QMap<QString, QString> values;
};

struct LumoIpcResult : VLumoResult
{
    std::map<std::string, std::string> resultMap;
    std::string resultText;
};

struct GetInfoListResult : VLumoResult
{
    std::vector<tev::lumo::CloudItem> items;
};

struct GetGroupInfoListResult : VLumoResult
{
    std::vector<tev::lumo::GroupInfo> groups;
};

struct GetGroupInfoResult : VLumoResult
{
    tev::lumo::GroupInfo group;
};

struct CompanyInfoEntry
{
    std::string companyId;
    std::string name;
    int64_t mtime = 0;
};

struct GetCompanyInfoListResult : VLumoResult
{
    std::vector<CompanyInfoEntry> companies;
};

struct GetCompanyGroupInfoListResult : VLumoResult
{
    std::vector<tev::lumo::GroupInfo> groups;
};

struct GetCorpSpecialResult : VLumoResult
{
    std::vector<tev::lumo::GroupInfo> groups;
};

// A shared item, with the display path and the id path of the folder that holds it.
struct ShareFileEntry
{
    tev::lumo::CloudItem item;
    std::string path;
    std::string ids;
};

struct GetLinkInfoListResult : VLumoResult
{
    int linkType = tev::lumo::LinkType::AllLinks; // as asked for
    std::vector<tev::lumo::LinkInfo> links;
    std::vector<ShareFileEntry> shareFiles;
};

// `path` and `ids` end at the item when it is a folder, else at the folder that holds it.
struct GetCloudFileInfoResult : VLumoResult
{
    tev::lumo::CloudItem itemInfo;
    std::string path;
    std::string ids;
};

struct CreateFileResult : VLumoResult
{
    tev::lumo::CloudItem item;
};

struct CreateFolderResult : VLumoResult
{
    std::string groupId;
    std::string parentId;
    std::string id;
    std::string fileId;
    std::string name;
    std::string creator;
    std::string modifier;
    int64_t ctime = 0;
    int64_t mtime = 0;
    tev::lumo::UserAcl userAcl;
};

struct RenameResult : VLumoResult
{
    tev::lumo::CloudItem item;
};

struct RemoveResult : VLumoResult
{
};

struct RenameGroupResult : VLumoResult
{
    std::string groupId;
    std::string name;
    std::string cachePath;
    int64_t mtime = 0;
};

struct RemoveGroupMemberResult : VLumoResult
{
    std::string groupId;
    std::string memberId;
};

struct NseIdPathEntry
{
    std::string ids;
    std::string path;
};

struct GetNseIdPathResult : VLumoResult
{
    std::vector<NseIdPathEntry> entries;
};

struct CloudDocSearchItem
{
    std::string id; // the file id
    std::string groupId;
    std::string name;
    std::string type; // "file" or "folder"
    std::string path; // of the folder that holds the item
    int64_t size = 0;
    int64_t mtime = 0;
    std::map<std::string, std::string> extraParam; // "fileState" and "cache"
};

struct CloudDocSearchResult : VLumoResult
{
    std::vector<CloudDocSearchItem> items;
};

struct FileThumbnailEntry
{
    std::string fileId;
    std::string localPath; // an image file
};

struct GetFileThumbnailResult : VLumoResult
{
    std::vector<FileThumbnailEntry> thumbnails;
};

// Says only that the downloads were accepted; their progress and end come as pushes.
struct DownloadItemsResult : VLumoResult
{
    std::map<std::string, std::string> extraParam; // "downloadFileResult"
};

struct DownloadCloudFileResult : VLumoResult
{
    std::string fileId;
    std::string taskId;
    int fileState = tev::lumo::FileState::NotDownloaded;
    std::map<std::string, std::string> extraParam; // "openFile"
};

struct NotifyFileActionArg
{
    int action = tev::lumo::FileActionType::FileDefault;
    std::string id;
    std::string groupId;
    std::vector<tev::lumo::FileActionArgEntry> entries;
};

struct NotifyFileCreationArg
{
    tev::lumo::CloudItem item;
    std::vector<tev::lumo::CloudItem> files;
    std::vector<tev::lumo::CloudItem> folders;
    std::vector<ShareFileEntry> shareFiles;
    std::vector<tev::lumo::LinkInfo> links;
};

struct NotifyFileStateListArg
{
    std::vector<tev::lumo::CloudItem> items;
};

struct NotifyGroupCreationArg
{
    tev::lumo::GroupInfo group;
};

struct NotifyGroupPropertyArg
{
    std::vector<tev::lumo::GroupInfo> groups;
};

struct NotifyFileThumbnailArg
{
    std::vector<FileThumbnailEntry> thumbnails;
};

// The service registers all of these when it starts, and tev::lumo::CloudItemPathInfo also under
// the bare name "CloudItemPathInfo".
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(tev::lumo::CloudItem)
Q_DECLARE_METATYPE(tev::lumo::CloudItemPathInfo)
Q_DECLARE_METATYPE(tev::lumo::CompanyGroupSearchResult)
Q_DECLARE_METATYPE(VRpcResponse)
Q_DECLARE_METATYPE(LumoIpcResult)
Q_DECLARE_METATYPE(GetInfoListResult)
Q_DECLARE_METATYPE(GetGroupInfoListResult)
Q_DECLARE_METATYPE(GetGroupInfoResult)
Q_DECLARE_METATYPE(GetCompanyInfoListResult)
Q_DECLARE_METATYPE(GetCompanyGroupInfoListResult)
Q_DECLARE_METATYPE(GetCorpSpecialResult)
Q_DECLARE_METATYPE(GetLinkInfoListResult)
Q_DECLARE_METATYPE(GetCloudFileInfoResult)
Q_DECLARE_METATYPE(CreateFileResult)
Q_DECLARE_METATYPE(CreateFolderResult)
Q_DECLARE_METATYPE(RenameResult)
Q_DECLARE_METATYPE(RemoveResult)
Q_DECLARE_METATYPE(RenameGroupResult)
Q_DECLARE_METATYPE(RemoveGroupMemberResult)
Q_DECLARE_METATYPE(GetNseIdPathResult)
Q_DECLARE_METATYPE(CloudDocSearchResult)
Q_DECLARE_METATYPE(GetFileThumbnailResult)
Q_DECLARE_METATYPE(DownloadItemsResult)
Q_DECLARE_METATYPE(DownloadCloudFileResult)
Q_DECLARE_METATYPE(NotifyFileActionArg)
Q_DECLARE_METATYPE(NotifyFileCreationArg)
Q_DECLARE_METATYPE(NotifyFileStateListArg)
Q_DECLARE_METATYPE(NotifyGroupCreationArg)
Q_DECLARE_METATYPE(NotifyGroupPropertyArg)
Q_DECLARE_METATYPE(NotifyFileThumbnailArg)
