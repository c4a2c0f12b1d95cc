// The document centre's messages, which travel as bytes in Thrift's binary protocol.
//
// The rules at the top of lumo.thrift hold here too.

namespace cpp pmx

enum CollaborateState {
    Free = 0,
    InCollaborate = 1,
}

enum FileState {
    NotDownloaded = 0,
    Downloaded = 1,
    Downloading = 2,
    Uploading = 3,
    FolderNotDownloadCompleted = 4,
    DownloadFailed = 5,
    DownloadOK = 6,
    UploadFailed = 7,
    UploadOK = 8,
    NotRoamToCloud = 9,
    NotRoamFromCloud = 10,
    NameChanged = 11,
    FolderContentChanged = 12,
    DownloadCanceled = 13,
    PropertyChanged = 14,
    SubItemCreated = 15,
    NotUploaded = 16,
    CloudHasNewVersion = 17,
    UploadCanceled = 18,
    VersionConflict = 19,
}

enum GroupType {
    All = 0,
    Normal = 1,
    Whole = 2,
    Dept = 3,
    Private = 4,
}

enum ItemChangeType {
    ItemNone = 0,
    ItemAdd = 1,
    ItemUpdate = 2,
    ItemRemove = 3,
}

enum ItemType {
    None = 0,
    File = 1,
    Folder = 2,
    SoftLink = 3,
}

enum LinkType {
    AllLinks = 0,
    MyLinks = 1,
    ShareToMeLinks = 2,
    ShareFolder = 3,
    ShareToMeLinkFiles = 4,
    MyLinkFiles = 5,
}

enum MessageType {
    Hello = 0,
    ShareFile = 1,
    ReadMessage = 2,
    Cooperate = 3,
}

enum NotifyMsgStatusType {
    NotifyMsgReadStatus = 0,
    NotifyMsgDeleteStatus = 1,
}

enum NotifyType {
    LoginStatusChanged = 0,
    FileNameChanged = 1,
    DocTeamV2Notify = 2,
    DocCollaborativeStatus = 3,
    BroadcastLocalMsg = 4,
    RecentRecordsChanged = 5,
    LogoutWithCloudDocOpening = 6,
    CloudFolderDelete = 7,
    FileCreateAction = 8,
    FileChangeAction = 9,
    FilePropertyAction = 10,
    SwitchMultiTenantCloseCloudDoc = 11,
    SwitchMultiTenantStart = 12,
    NotifyFileChange = 13,
    ActionsMap = 14,
    FileStateChanged = 15,
    NotifyNetworkStatusChanged = 16,
    NotifyDocRequestState = 17,
    ForcedToCloudPolicyUpdate = 18,
    SendMsgByCooperation = 19,
    V4ToV7SecDocDecryptUpLoad = 20,
}

enum OpenState {
    UnOpened = 0,
    Opened = 1,
    Canceled = 2,
    Deleted = 3,
}

enum RemoveType {
    None = 0,
    Remove = 1,
    Move = 2,
}

enum ResultState {
    Succeeded = 0,
    FailedOnIpc = 1,
    FailedOnNotLogined = 2,
    FailedOnRpc = 3,
    FailedOnInvalidParameters = 4,
    FailedOnAccountChanged = 5,
    FailedOnFileLocking = 6,
    FailedOnJsonException = 7,
    FailedOnMethodNoFound = 8,
    FailedOnInternalError = 9,
    FailedOnContentAccessDenied = 10,
}

enum SubscribeType {
    None = -1,
    Subscribe = 0,
    Edit = 1,
    All = 2,
}

enum VirtualType {
    Normal = 0,
    ShortcutDesktop = 1,
}

// One set of rights; true grants the right.
struct Permission {
    1: required bool bComment
    2: required bool bCopy
    3: required bool bCopyContent
    4: required bool bDelete
    5: required bool bDownload
    6: required bool bList
    7: required bool bMove
    8: required bool bNewEmpty
    9: required bool bPermCtl
    10: required bool bPreview
    11: required bool bPrint
    12: required bool bRename
    13: required bool bShare
    14: required bool bUpdate
    15: required bool bUpload
    16: required bool bSecret
    17: bool bUse = false
    18: map<string, string> extraParam
}

// One recently used document, local or in the cloud. Times are seconds since 1970.
struct RecentFileItem {
    1: required string recordId
    2: required string driveId
    3: required string taskId
    4: required string fileId
    5: required string groupId
    6: required string favoriteId
    7: required string favoriteFileId
    8: required string cloudPath
    9: required string roamingId
    10: required i64 fileType
    11: required string cachePath
    12: i64 conflictState = 0
    13: required i64 fileState
    14: required string fileSrcType
    15: required string originFileType
    16: required i64 roamingFileSize
    17: required i64 recentPos
    18: required string cloudRoamingPath
    19: required string appType
    20: required string fileName
    21: required string aliasName
    22: required string filePath
    23: required string fileAbsPath
    24: required string fileOriginTerm
    25: required string fileLastModifyTerm
    26: required string fileLastTermType
    27: required string curDeviceId
    28: required string curDeviceName
    29: required string curDeviceType
    30: required string originalDevId
    31: required string originalDevName
    32: required string originalDevType
    33: required string fileLastOperationType
    34: required string lastUserId
    35: required i64 lastUserModifyTime
    36: required i64 fileSize
    37: required i64 fileAccessTime
    38: required i64 srcModifyTime
    39: required bool isFixed
    40: required i64 fixedTime
    41: required bool isNetworkFile
    42: required bool isExist
    43: required bool isAliasTranslated
    44: required bool isStarTaged
    45: required bool isStarItemInTeam
    46: required bool isStarItemInApply
    47: required i64 cacheFileVersion
    48: required i64 cloudFileVersion
    49: required string parentId
    50: required string groupName
    51: required string groupType
    52: required string linkId
    53: required string linkStatus
    54: required Permission permission
    55: map<string, string> extraParam
}

// Argument of "getRecentRecordList".
struct GetRecentRecordListArg {
    1: required map<string, string> argMap
}

struct GetRecentRecordListResult {
    1: required ResultState state
    2: required list<RecentFileItem> recordList
    3: required string resultString
}

// One cloud file or folder. From id 30 on it differs from the cloud service's record of this name.
struct CloudItem {
    1: required string groupId
    2: required string parentId
    3: required string id
    4: required i64 size
    5: required string name
    6: required string type
    7: required string creator
    8: required string modifier
    9: required i64 ctime
    10: required i64 mtime
    11: required string cache
    12: required bool deleted
    13: required FileState fileState
    14: required string taskId
    15: required i32 progress = -1
    16: required double averageSpeed
    17: required Permission userAcl
    18: string fileId
    19: string tipDescribe
    20: list<string> category
    21: VirtualType virtualType = VirtualType.Normal
    22: bool autoUpdate = false
    23: i64 cloudVersion = 0
    24: bool syncFolder = false
    25: string linkGroupId
    26: string originType
    27: string roamingPath
    28: string companyId
    29: i64 shareCTime = 0
    30: required string driveId
    31: required string linkId
    32: required string linkStatus
    33: map<string, string> extraParam
}

struct GetCloudFileInfoResult {
    1: required ResultState state
    2: required CloudItem itemInfo
    3: required string path
    4: required string ids
    5: map<string, string> extraParam
}

// Argument of "getGroupPermission".
struct GetGroupPermissionArg {
    1: list<string> driveIds
    2: map<string, string> extraParam
}

// The user's rights on one drive.
struct GroupPermissionItem {
    1: required string driveId
    2: required Permission permInfo
}

struct GetGroupPermissionResult {
    1: required ResultState state
    2: list<GroupPermissionItem> permInfos
    3: map<string, string> extraParam
}
