// The cloud service's messages.
//
// Names and ids are the service's contract, misspellings included. No field is `optional`, because
// the service expects every field to be written. A default value also sets the field's `__isset`
// flag, so only the fields whose flag starts set have one. A structure must stand above its users.

namespace cpp tev.lumo

enum BroadcastType {
    Hello = 0,
    AccountChanged = 1,
    Logout = 2,
    NetworkingIsBroken = 3,
    RecentFileListChanged = 4,
    DocumentRoamingSwitchChanged = 5,
    CloudDocOpeningWithLogout = 6,
    CloudDocOpeningWithExist = 7,
    RecycleBinClear = 8,
    UpdateVBAAuthInfo = 9,
    TagInfoCacheChanged = 10,
    TagDocInfoCacheChanged = 11,
    CloudDocOpeningWithSwitchAccount = 12,
    SwitchAccountResult = 13,
}

enum CachePolicy {
    CacheOnly = 0,
    CacheProiority = 1,
    CloudOnly = 2,
}

enum CloudNodeType {
    CloudNodeMyCloudDoc = 0,
    CloudNodeStar = 1,
    CloudNodeShare = 2,
}

enum CloudSpacePage {
    MySpace = 0,
    Roaming = 1,
    Team = 2,
    ShareToMe = 3,
    MyShares = 4,
    UserGuideDoc = 5,
    RoamingWithAiRightPanel = 6,
}

enum CollaborateState {
    Free = 0,
    InCollaborate = 1,
}

enum CopyMode {
    Copy = 0,
    Drag = 1,
}

enum DiscussionMessageType {
    Hello = 0,
    ShareDiscussion = 1,
}

enum DownloadReason {
    Normal = 0,
    AutoSync = 1,
    DownloadAll = 2,
}

enum EntryPoint {
    Homepage = 0,
    SidePanel = 1,
}

enum FileActionType {
    FileMove = 1,
    FileCopy = 2,
    FileDelete = 3,
    FileRename = 4,
    FileDefault = 5,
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

enum FolderType {
    PersonalRoot = 0,
    ShareFolderVirtualRoot = 1,
    ShareToMeFolder = 2,
    CompanyRoot = 3,
    Company = 4,
    TeamDoc = 5,
    CompanyGroup = 6,
    MyCompnayDoc = 7,
    NormalFolder = 8,
}

enum InfoListFilter {
    None = 0,
    OnlyFile = 1,
    OnlyFolder = 2,
}

enum ItemIssueFilter {
    Suspended = 0,
    Shared = 1,
    SameName = 2,
    All = 3,
}

enum LinkMemberEditType {
    LinkMemberEdit_Add = 0,
    LinkMemberEdit_Remove = 1,
    LinkMemberEdit_Permission = 2,
}

enum LinkType {
    AllLinks = 0,
    MyLinks = 1,
    ShareToMeLinks = 2,
    ShareFolder = 3,
    ShareToMeLinkFiles = 4,
    MyLinkFiles = 5,
}

enum ListViewMode {
    List = 0,
    Tile = 1,
}

enum MessageType {
    Hello = 0,
    ShareFile = 1,
    ReadMessage = 2,
    Cooperate = 3,
}

enum MigrateChoice {
    Close = 0,
    DonotProcess = 1,
    DonotNotice = 2,
    Migrate = 3,
    Other = 4,
}

enum MigrateState {
    Unknown = 0,
    NotNeedMigrate = 1,
    NeedMigrate = 2,
    Migrating = 3,
    Migrated = 4,
}

enum NotifyMsgActionType {
    NotifyMsgUpLoad = 0,
    NotifyMsgDownLoad = 1,
    NotifyMsgMove = 2,
    NotifyMsgReName = 3,
}

enum NotifyMsgStatusType {
    NotifyMsgReadStatus = 0,
    NotifyMsgDeleteStatus = 1,
}

enum OpenChoice {
    OpenFile = 0,
    ExportFile = 1,
    Cancel = 2,
}

enum OpenState {
    UnOpened = 0,
    Opened = 1,
    Canceled = 2,
    Deleted = 3,
}

enum RecordListType {
    Recent = 0,
    Favoriate = 1,
    StarMark = 2,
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
    FailedOnLumoInternalError = 9,
}

enum RoamingFileType {
    UnknownType = -1,
    RoamingFile = 0,
    LocalFile = 1,
    LocalFolder = 2,
    NewFile = 3,
}

enum SceneType {
    SceneInvalid = -1,
    SceneCorvel = 0,
    SceneSyncAssistant = 1,
}

enum SearchScope {
    OnlyName = 0,
    FullText = 1,
}

enum ShareFileScope {
    AllFiles = 0,
    ReceivedFiles = 1,
    SentFiles = 2,
}

enum ShareFolderError {
    ShareFolderError_Unknown = 0,
    ShareFolderError_FileNumLimit = 1,
    ShareFolderError_UnuploadedFile = 2,
    ShareFolderError_LockingFile = 3,
}

enum SubscribeType {
    None = -1,
    Subscribe = 0,
    Edit = 1,
    All = 2,
}

enum SupportState {
    Init = 0,
    Ok = 1,
    NotSupport = 2,
}

enum SyncProgressState {
    None = 0,
    Syncing = 1,
    SyncFinished = 2,
}

enum SyncState {
    UnSync = 0,
    Syncing = 1,
    SyncFinished = 2,
    SyncError = 3,
    SyncPreparing = 4,
    SyncSuspended = 5,
}

enum UploadShareFileStep {
    UploadShareFileStep_CheckInfo = 0,
    UploadShareFileStep_UploadFile = 1,
    UploadShareFileStep_NewFileShare = 2,
}

enum VirtualType {
    Normal = 0,
    ShortcutDesktop = 1,
}

enum WindowEventType {
    VisiblityChanged = 0,
    WindowDestroyed = 1,
}

// The user's rights on an item or a group.
struct UserAcl {
    1: required bool bRead
    2: required bool bNewEmpty
    3: required bool bUpload
    4: required bool bUpdate
    5: required bool bRename
    6: required bool bMove
    7: required bool bCopy
    8: required bool bShare
    9: required bool bRemove
    10: required bool bDownload
    11: required bool bHistory
    12: required bool bSecret
    13: map<string, string> extraParam
}

// One cloud file or folder. `cache` is a local path; times are seconds since 1970.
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
    17: required UserAcl userAcl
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
    30: map<string, string> extraParam
}

// An item and the folders that lead to it: names in `path`, item keys in `ids`, both joined by
// a backslash.
struct CloudItemPathInfo {
    1: required CloudItem itemInfo
    2: required list<CloudItem> pathInfos
    3: required string path
    4: required string ids
    5: map<string, string> extraParam
}

// One hit of a company-group search.
struct CompanyGroupItem {
    1: required string groupId
    2: required string corpId
    3: required string groupName
    4: required string groupType
    5: required bool isDefault
    6: required string defaultType
    7: required i64 ctime
    8: required i64 mtime
    9: required string companyName
    10: required string creatorId
    11: required string creatorName
    12: required string creatorAvatar
    13: required string creatorCorpId
    14: required string userRole
    15: required i32 memberCount
    16: required list<string> groupNameHighLightList
    17: map<string, string> extraParam
}

struct CompanyGroupSearchResult {
    1: required ResultState state
    2: required i32 total
    3: required list<CompanyGroupItem> groups
    4: map<string, string> extraParam
}

// A space of its own: the user's private one, a team or a company's group.
struct GroupInfo {
    1: required i32 state
    2: required string id
    3: required i64 ctime
    4: required i64 mtime
    5: required string name
    6: required string creator
    7: required string type
    8: required string cache
    9: required string userRole
    10: UserAcl userAcl
    11: i64 member_count
    12: bool autoUpdate = false
    13: string creator_id
    14: string creator_avatar
    15: string companyId
    16: string linkFolderId
    17: map<string, string> extraParam
}

// The file behind a share link.
struct LinkFileInfo {
    1: required string sid
    2: required string fileId
    3: required string ftype
    4: required string fname
    5: required i64 fsize
    6: required i64 ctime
    7: required string permission
    8: required string linkGroupId
    9: required string modifierId
    10: required string modifierName
    11: required string modifierAvatar
    12: required string modifierCorpId
    13: map<string, string> extraParam
}

// A share link, to a whole group (`shareType` "group") or to one file.
struct LinkInfo {
    1: required string id
    2: required string shareType
    3: required string shareName
    4: required string groupId
    5: required string groupCorpId
    6: required i64 ctime
    7: required string creatorId
    8: required string creatorName
    9: required string creatorAvatar
    10: required string creatorCorpId
    11: required string userRole
    12: required i64 mtime
    13: required LinkFileInfo fileInfo
    14: string cachePath
    15: map<string, string> extraParam
}

// One move, copy, deletion or rename in a file-action push.
struct FileActionArgEntry {
    1: required FileActionType action
    2: required string fileId
    3: required string groupId
    4: required string parentId
    5: required string taskId
    6: required string fileName
    7: string oldGroupId
    8: string oldParentId
    9: string id
    10: string originType
    11: string linkGroupId
    12: map<string, string> extraParam
}

// Argument of "createFile".
struct CreateFileArg {
    1: required string userId
    2: required string groupId
    3: required string parentId
    4: required string fileName
    5: required string source
    6: bool createRoamingRecord = false
    7: bool fromHomePageCreate = false
    8: map<string, string> extraParam
}

// Argument of "createFolder".
struct CreateFolderArg {
    1: required string userId
    2: required string groupId
    3: required string parentId
    4: required string folderName
    5: bool bSilent = false
    6: map<string, string> extraParam
}

// Argument of "rename".
struct RenameArg {
    1: required string userId
    2: required string groupId
    3: required string id
    4: required string newName
    5: required string taskId
    6: string fileId
    7: map<string, string> extraParam
}

// Argument of "remove".
struct RemoveArg {
    1: required string userId
    2: required string groupId
    3: required string id
    4: required string taskId
    5: required string parentId
    6: required string fileType
    7: string fileId
    8: bool removeCompletely = false
    9: bool showErrorBubble = true
    10: string filePath
    11: map<string, string> extraParam
}

// Argument of "delRoamingFileRecord".
struct DelRoamingRecordArg {
    1: required string fileId
    2: required bool isDeleteFile
    3: map<string, string> extraParam
}

// Argument of "downloadItems".
struct DownloadItemsArg {
    1: required string userId
    2: required string groupId
    3: required string id
    4: required list<CloudItem> subItems
    5: list<CloudItem> subFolderItems
    6: DownloadReason reason = DownloadReason.Normal
    7: bool newCreatedItemsWhenAutoSync = false
    8: list<CloudItem> downloadAllItems
    9: map<string, string> extraParam
}

// Argument of "getInfoList".
struct GetInfoListArg {
    1: required string userId
    2: required string groupId
    3: required string parentId
    4: required InfoListFilter filter
    5: required i32 depth = 1
    6: bool needSync = true
    7: bool usedV5 = false
    8: map<string, string> extraParam
}

// Argument of "getLinkInfoList".
struct GetLinkInfoListArg {
    1: required string userId
    2: required LinkType linkType
    3: bool needSync = true
    4: map<string, string> extraParam
    5: bool needParentPath = false
}

// Argument of "getCompanyInfoList".
struct GetCompanyInfoListArg {
    1: required string userId
    2: bool needSync = true
    3: bool forceUpdate = false
    4: list<string> uids
    5: map<string, string> extraParam
}

// Argument of "getCompanyGroupInfoList".
struct GetCompanyGroupInfoListArg {
    1: required string userId
    2: required string companyId
    3: list<string> uids
    4: map<string, string> extraParam
}

// Argument of "getCorpSpecial".
struct GetCorpSpecialArg {
    1: required string companyId
    2: map<string, string> extraParam
}

// Argument of "getCloudFileInfo".
struct GetCloudFileInfoArg {
    1: required string groudId
    2: required string fileId
    3: bool cacheOnly = false
    4: bool subFileInfo = false
    5: map<string, string> extraParam
}

// Argument of "cloudDocSearch".
struct CloudDocSearchArg {
    1: required string searchName
    2: required string exts
    3: required string orderBy
    4: required string order
    5: required i32 offset
    6: required i32 count
    7: map<string, string> extraParam
}

struct GetFileThumbnailArgEntry {
    1: required string groupId
    2: required string fileId
    3: i32 width = 0
    4: i32 height = 0
    5: string savePath = ""
    6: map<string, string> extraParam
}

// Argument of "getFileThumbnail".
struct GetFileThumbnailArg {
    1: required string userId
    2: required list<GetFileThumbnailArgEntry> fileItems
    3: map<string, string> extraParam
}

// Argument of "lumoIpcCall": the envelope of every request that has no structure of its own.
struct LumoIpcArg {
    1: required string nameSpace
    2: required string method
    3: required map<string, string> argMap
}
