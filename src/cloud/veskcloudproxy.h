#pragma once

#include "replydeadline.h"
#include "transfercancels.h"
#include "veskcloudfileitem.h"
#include "veskfilelist/fileinfo.h"

#include <cloudservice/records.h>
#include <messages/pmx_types.h>

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <string>
#include <vector>

class QJsonArray;
struct VCompanyInfoCache;

// The one object through which the dialog talks to the host's cloud service.
//
// A caller asks for something and names one of its own slots. The dispatcher sends the request,
// turns the reply into item records and calls that slot, by one of three routes: once for a
// request, at every change for the waiter of a folder, or for every removal for a notification
// receiver. A slot is never called before the asking call has returned, nor after its receiver has
// died, and a change to the cloud that cannot even be sent is answered as one that failed.
//
// It keeps a tree of the items visited, so that a folder shows at once while it is listed anew.
// A login change forgets the tree and everybody who waits. GUI thread only.
class VeskCloudProxy final : public QObject
{
    Q_OBJECT

public:
    using PendingCall = VeskCloudCallback;
    using DrivePermissionMap = QMap<QString, pmx::GroupPermissionItem>;

    static VeskCloudProxy *instance();

    // The login.
    static QString currentUserId();
    static bool isLogined();
    static bool isAutoLoginUser();
    static void getUserCompanyInfo(VCompanyInfoCache *cache);
    // Shows the host's login. Its outcome is a login change; the receiver's slot is answered
    // (bool ok) only when the login could not be done.
    void login(QObject *receiver = nullptr, const QString &slotName = {});
    bool isCompanyDocNoLand() const { return m_companyDocNoLand; }
    void updateCompanyDocNoLandFlag();
    // Whether the flag above is the company's answer. A company that has a limit to ask for is
    // asked at each login and each window; until it answers, within the request's deadline, the
    // flag says nothing. Without a company the flag is known at once.
    enum class CompanyAccessAnswer { Known, Awaited, Unavailable };
    CompanyAccessAnswer companyAccessAnswer() const { return m_companyAccessAnswer; }

    // Keys, and the items known so far.
    static QString makeItemKey(const QString &itemId, const QString &groupId);
    static bool splitItemKey(const QString &key, QString &itemId, QString &groupId);
    static bool isFolderType(const QString &kind);
    VeskCloudFileItemPtr findCachedItem(const QString &key) const;
    VeskCloudFileItemPtr findCachedItemByKeyParts(const QString &itemId,
                                                  const QString &groupId) const;
    VeskCloudFileItemPtr findCachedItemByIds(const QString &fileId, const QString &groupId) const;
    VeskCloudFileItemPtr privateSpaceItem() const;
    VeskCloudFileItemPtr companiesItem() const;
    QString privateSpaceGroupId() const;
    // Leaves both as they are without a private space. idPath is "fileId|groupId".
    void privateSpaceLocation(QString &key, QString &idPath) const;
    // The key path with the root's key in place of the private space's.
    QString toVirtualRootIdPath(const QString &keyPath);
    DrivePermissionMap drivePermissionMap() const { return m_drivePermissions; }

    // Makes the receiver the folder's only waiter. It is answered from the cache if the folder is
    // known, when the listing brings news, and at every later change, with
    // (bool ok, QString itemKeyPath, VeskCloudFileItemInfo folder,
    //  VeskCloudFileItemInfoList children, bool incremental).
    // False when the load cannot start.
    bool loadCloudFileItem(const QString &locationPath, const QString &itemKeyPath,
                           QObject *receiver, const QString &slotName);
    // Lists a known folder from the service once more, for a change whose answer did not come in
    // time. The folder's waiter hears of the listing even where it brings nothing new, and the
    // receiver is answered (bool ok, VeskCloudFileItemInfo folder, VeskCloudFileItemInfoList
    // children) once the tree has taken it. A listing that fails leaves the waiter as it was.
    // Returns the key of the folder that the answer carries; empty, asking nothing, when the folder
    // is not known.
    QString relistFolder(const QString &folderKey, QObject *receiver, const QString &slotName);
    // Whether a listing of the folder with this key has been asked of the service and not yet
    // answered: what it brings may have been read before the latest changes.
    bool isListing(const QString &folderKey) const;
    // The key of the folder that holds a known item; empty when it is not known.
    QString folderKeyOf(const QString &itemId, const QString &groupId) const;
    // Answers (bool ok, VeskCloudCompanyItemInfoList); a failure comes with the companies known
    // from the last list. False when nobody is logged in.
    bool loadCompanyList(QObject *receiver, const QString &slotName);
    // Answers (bool ok, GetCorpSpecialResult).
    void getCorpSpecial(const QString &companyId, QObject *receiver, const QString &slotName);
    // Answers (bool ok, FileInfoList). False without a document centre.
    bool getRecentRecordList(QObject *receiver, const QString &slotName);

    // Both answer (bool ok, VeskCloudFileItemInfo); the record is filled for a new folder only.
    void createFile(const QString &groupId, const QString &parentId, const QString &source,
                    const QString &fileName, QObject *receiver, const QString &slotName);
    void createFolder(const QString &groupId, const QString &parentId, const QString &folderName,
                      QObject *receiver, const QString &slotName);
    // Both answer (bool ok), and only when they fail.
    void rename(const QString &groupId, const QString &id, const QString &fileId,
                const QString &newName, QObject *receiver, const QString &slotName);
    // A rename of the item, by its key, has been sent and is still to be answered; renameAnswered()
    // follows, with its answer, its deadline or a login change.
    bool isRenameAwaited(const QString &itemKey) const;
    void remove(const QString &groupId, const QString &id, const QString &fileId, QObject *receiver,
                const QString &slotName);
    // Whether the failure being answered is a deadline's: the service may still carry the request
    // out, so that a change is in doubt rather than failed. For the caller's slot to ask.
    bool isAnsweringDeadline() const { return m_answeringDeadline; }
    // Answers (bool ok, VeskCloudTeamItemInfo). The service has no such request, so it fails.
    void renameGroup(const QString &groupId, const QString &newName, QObject *receiver,
                     const QString &slotName);

    // Answers (bool ok, tev::lumo::CloudItemPathInfo). False when nothing was sent.
    bool getCloudItemInfoByCachePath(const QString &cachePath, QObject *receiver,
                                     const QString &slotName);
    // Answers (bool ok, VeskCloudFileItemInfo, QString path, QString keyPath).
    void getCloudFileInfo(const QString &groupId, const QString &fileId, bool subFileInfo,
                          QObject *receiver, const QString &slotName);
    // Answers (bool ok, QString cachePath). The receiver may be null.
    void notifyCloudFolderBrowseMessage(const VeskCloudFileItemInfo &item, QObject *receiver,
                                        const QString &slotName);

    // Returns the request id that cancelSyncTaskFinished() will carry.
    QString cancelTask(const QString &taskId);
    // The host itself answers (bool ok, QString requestId, LumoIpcResult).
    void doTransFileActionByCacheItemId(const QStringList &cacheItemIds, int action,
                                        const QString &callFrom, QObject *receiver,
                                        const QString &slotName);
    // Cancels transfers by their task ids. A cancel that the service refuses ends in
    // transfersNotCanceled(), since the files then go on arriving; so does one that is not answered
    // in time, but only once one of its transfers has ended with its file there.
    void cancelTransfers(const QStringList &taskIds, const QString &callFrom);
    void delRoamingFileRecord(const QString &fileId, bool isDeleteFile);

    // The slot takes (VeskCloudNotifyType, VeskCloudFileItemInfoList).
    void addNotifyReceiver(QObject *receiver, const QString &slotName);
    void removeNotifyReceiver(QObject *receiver);

    // For a request that somebody else has sent with one of the dispatcher's reply slots.
    void registerPendingCall(const QString &requestId, QObject *receiver, const QString &slotName);

    static FileInfo recentRecordToFileInfo(const pmx::RecentFileItem &record);

signals:
    void loginStatusChanged();                 // before the old user's items are dropped
    void userLoginStatusChange(bool loggedIn); // once the new state is in place
    void downloadFileFromCloudStarted(const DownloadCloudFileResult &result);
    void recentFileStateChanged(const QVector<tev::lumo::CloudItem> &items);
    void cancelSyncTaskFinished(const QString &requestId);
    // The item is called newName now, or still has its old name where that is empty. In doubt,
    // the service may still carry the rename out: no answer came in time, or the user changed.
    void renameAnswered(const QString &itemKey, const QString &newName, bool isInDoubt);
    void transfersNotCanceled();
    void sigCreateFolderFinished();
    void sig_syncFolderFail(const QString &itemKey);
    void sig_notifyFileThumbnail(const NotifyFileThumbnailArg &arg);
    // The company's access configuration has been answered, or could not be had.
    void companyAccessAnswered();

private slots:
    void onLoginStatusChanged();

    // Replies, which the host calls by name.
    void onGetGroupInfoList(bool ok, const QString &requestId,
                            const GetGroupInfoListResult &result);
    void onGetCompanyInfoList(bool ok, const QString &requestId,
                              const GetCompanyInfoListResult &result);
    void onGetInfoList(bool ok, const QString &requestId, const GetInfoListResult &result);
    void onGetCompanyGroupInfoList(bool ok, const QString &requestId,
                                   const GetCompanyGroupInfoListResult &result);
    void onRenameGroup(bool ok, const QString &requestId, const RenameGroupResult &result);
    void onRemoveFinished(bool ok, const QString &requestId, const RemoveResult &result);
    void onRemoveGroupMember(bool ok, const QString &requestId,
                             const RemoveGroupMemberResult &result);
    void onCreateFolderFinished(bool ok, const QString &requestId,
                                const CreateFolderResult &result);
    void onCreateFileFinished(bool ok, const QString &requestId, const CreateFileResult &result);
    void onFileRenameFinished(bool ok, const QString &requestId, const RenameResult &result);
    void onUploadFileFinished(bool ok, const QString &requestId, const LumoIpcResult &result);
    void onGetCloudItemInfo(bool ok, const QString &requestId,
                            const GetCloudFileInfoResult &result);
    void onGetFileInfo(bool ok, const QString &requestId, const GetCloudFileInfoResult &result);
    void onGetLinkInfoList(bool ok, const QString &requestId, const GetLinkInfoListResult &result);
    void onGetCompanyGroupSpecialInfo(bool ok, const QString &requestId,
                                      const GetCorpSpecialResult &result);
    void onGetNseIdPath(bool ok, const QString &requestId, const GetNseIdPathResult &result);
    void onGetGroupInfo(bool ok, const QString &requestId, const GetGroupInfoResult &result);
    void onNotifyCloudFolderBrowseMessageFinished(bool ok, const QString &requestId,
                                                  const LumoIpcResult &result);
    void onUpdateCompanyDocNoLandFlagFinished(bool ok, const QString &requestId,
                                              const LumoIpcResult &result);
    void onDownloadFileFromCloud(bool ok, const QString &requestId,
                                 const DownloadCloudFileResult &result);
    void onCancelSyncTask(bool ok, const QString &requestId, const VRpcResponse &response);
    void onCancelTransfersFinished(bool ok, const QString &requestId, const LumoIpcResult &result);
    void judgeTransferCancels(const QVector<tev::lumo::CloudItem> &items);
    void onGetRecentRecordListFinished(bool ok, const QString &requestId, const std::string &bytes);
    void onLoginFinished(bool ok, const QString &requestId, const VRpcResponse &response);
    void onDocCenterLoginFinished(bool ok, const QString &requestId, const std::string &bytes);
    void onGetGroupPermission(bool ok, const QString &requestId, const std::string &bytes);

    // Push events.
    void onNotifyGroupPropertyChanged(const NotifyGroupPropertyArg &arg);
    void onNotifyGroupCreation(const NotifyGroupCreationArg &arg);
    void onNotifyFileCreation(const NotifyFileCreationArg &arg);
    void onNotifyFileAction(const NotifyFileActionArg &arg);
    void onNotifyFileStateChanged(const NotifyFileStateListArg &arg);
    void slot_notifyActionsMapDefault(const QMap<QString, QString> &map);

private:
    class PendingCallGuard;
    struct ChildMerge;

    // A folder load that waits for the root's children.
    struct DeferredLoad
    {
        QString locationPath;
        QString itemKeyPath;
        PendingCall caller;
    };

    // A request for the children of a node. Serials rise in the order of sending.
    struct ItemRequest
    {
        QWeakPointer<VeskCloudFileItem> item;
        quint64 serial = 0;
    };

    template <typename Result>
    using ReplySlot = void (VeskCloudProxy::*)(bool, const QString &, const Result &);

    VeskCloudProxy();

    // veskcloudproxy.cpp
    void initialize();
    void connectPushEvents();
    QString send(const QString &method, QGenericArgument argument, const QString &replySlot);
    PendingCall pendingCall(const QString &requestId) const;
    void removePendingCall(const QString &requestId);
    void registerItemRequest(const QString &requestId, const VeskCloudFileItemPtr &item);
    VeskCloudFileItemPtr takeItemRequest(const QString &requestId, bool succeeded);
    template <typename Result>
    QString awaitReply(const QString &requestId, ReplySlot<Result> reply);
    bool isAwaited(const QString &requestId) const;
    void callLater(QObject *context, std::function<void()> call);

    // veskcloudproxy_answers.cpp
    void onPublishResult(const VeskCloudFileItemPtr &item, bool ok = true,
                         bool incremental = false);
    void onPublishResult(const VeskCloudFileItemPtr &item, const VeskCloudFileItemInfoList &list,
                         bool ok = true, bool incremental = false);
    static bool onPublishFailedResult(QObject *receiver, const QString &slotName,
                                      const QString &itemKey = {});
    void onPublishCompanyListResult(const VeskCloudFileItemPtr &item, bool ok,
                                    const VeskCloudCompanyItemInfoList &list = {});
    void onPublishTeamItemResult(const QString &requestId, bool ok,
                                 const VeskCloudTeamItemInfo &team);
    void onPublishBooleanResult(const QString &requestId, bool ok);
    // For a reply that only says whether the request failed: its success comes as a push.
    template <typename Result>
    void publishFailureOf(bool ok, const QString &requestId, const Result &result);
    void onPublishMemberResult(const QString &requestId, bool ok,
                               const VeskCloudMemberItemInfo &member);
    void onPublishFileItemResult(const QString &requestId, bool ok,
                                 const VeskCloudFileItemInfo &record);
    void onPublishFileInfoResult(const QString &requestId, bool ok,
                                 const VeskCloudFileItemInfo &record, const QString &path,
                                 const QString &keyPath);
    void onPublishCloudPathItemResult(const QString &requestId, bool ok,
                                      const tev::lumo::CloudItemPathInfo &info);
    void onPublishCompanyGroupSpecialResult(const QString &requestId, bool ok,
                                            const GetCorpSpecialResult &result);
    void onPublishGetNseIdPath(const QString &requestId, bool ok, const QString &ids,
                               const QString &path, const QString &userId);
    void onPublishFileDownloadResult(const QString &requestId, bool ok,
                                     const DownloadCloudFileResult &result);
    void publishFileInfoList(const QString &requestId, bool ok, const FileInfoList &records);
    void invokeCallback(const QString &requestId, bool ok, const QString &text);
    void onPublishNotify(VeskCloudNotifyType type, const VeskCloudFileItemPtr &item);
    void onPublishNotify(VeskCloudNotifyType type, const VeskCloudFileItemInfoList &records);

    // veskcloudproxy_login.cpp
    bool readLogin();
    void readNoLandingAction(const QJsonArray &actions);

    // veskcloudproxy_tree.cpp
    static QString makeWaiterKey(quintptr receiverAddress, const QString &slotName);
    static void replaceWaiters(VeskCloudFileItem &item, QObject *receiver, const QString &slotName);
    static bool isTeamsItem(const VeskCloudFileItemPtr &item);
    void attachToParent(const VeskCloudFileItemPtr &parent, const VeskCloudFileItemPtr &item);
    static void detachFromParent(const VeskCloudFileItemPtr &item);
    void cacheItem(const VeskCloudFileItemPtr &item);
    static void updateItem(VeskCloudFileItem &item, const tev::lumo::CloudItem &record);
    static void moveCachePathsBelow(VeskCloudFileItem &folder, const QString &formerPath);
    VeskCloudFileItemPtr placeItem(const VeskCloudFileItemPtr &parent, const QString &key,
                                   const tev::lumo::CloudItem &item);
    VeskCloudFileItemPtr ensureItem(const VeskCloudFileItemPtr &parent, const QString &key,
                                    const QString &name);
    VeskCloudFileItemPtr ensureItemChain(const QString &locationPath, const QString &itemKeyPath);
    VeskCloudFileItemPtr ensureFolderToLoad(const QString &locationPath,
                                            const QString &itemKeyPath);
    void removeItemSubtree(const VeskCloudFileItemPtr &item);
    void forgetSubtree(const VeskCloudFileItemPtr &item);

    // veskcloudproxy_roots.cpp
    bool ensureRootItem();
    VeskCloudFileItemPtr ensureVirtualItem(const VeskCloudFileItemPtr &parent, int virtualType,
                                           const QString &itemId, const QString &groupId,
                                           const QString &name, const QString &cachePath = {});
    VeskCloudFileItemPtr ensureCompaniesItem();
    void ensurePrivateSpace(const tev::lumo::GroupInfo &group);
    VeskCloudFileItemPtr rootChildOfType(int virtualType) const;
    void onUpdateRootItem(const std::vector<tev::lumo::GroupInfo> &groups);
    void replayDeferredLoads();

    // veskcloudproxy_merge.cpp
    bool mergeChildren(const VeskCloudFileItemPtr &parent, ChildMerge merge);
    void addListedChild(const VeskCloudFileItemPtr &parent, const ChildMerge &merge, int index);
    void publishMerge(const VeskCloudFileItemPtr &folder, bool changed);
    void mergeListedItems(const VeskCloudFileItemPtr &folder,
                          const std::vector<tev::lumo::CloudItem> &items);
    void mergeLinkItems(const VeskCloudFileItemPtr &shareItem,
                        const std::vector<tev::lumo::LinkInfo> &links, bool wholeList);
    void mergeGroupChildren(const VeskCloudFileItemPtr &parent,
                            const std::vector<tev::lumo::GroupInfo> &groups);
    void mergeCompanies(const VeskCloudFileItemPtr &parent,
                        const std::vector<CompanyInfoEntry> &companies);

    // veskcloudproxy_listing.cpp
    void refreshItem(const VeskCloudFileItemPtr &item);
    QString updateCloudDirItem(const VeskCloudFileItemPtr &folder, bool needSync);
    void relistAfterPush(const VeskCloudFileItemPtr &folder);
    void finishFolderListing(bool ok, const QString &requestId,
                             const std::vector<tev::lumo::CloudItem> &items, bool quietFailure);
    void publishRelisting(const QString &requestId, bool ok, const VeskCloudFileItemPtr &folder);

    // veskcloudproxy_groups.cpp
    QString getGroupInfoList();
    void requestTeamGroups(const VeskCloudFileItemPtr &teamsItem);
    QString requestGroups(const VeskCloudFileItemPtr &item);
    void failDeferredLoad(const QString &requestId);
    void updateCompanyRootItem(const VeskCloudFileItemPtr &item);
    void getCompanyGroupInfoList(const VeskCloudFileItemPtr &companyItem);
    static VeskCloudCompanyItemInfoList knownCompanies(const VeskCloudFileItem &companiesItem);

    // veskcloudproxy_changes.cpp
    QString applyRename(bool ok, const QString &requestId, const RenameResult &result);

    // veskcloudproxy_shares.cpp
    void getLinkInfoList(const VeskCloudFileItemPtr &shareItem, tev::lumo::LinkType::type linkType,
                         bool needSync);
    void applyLinkInfoListResult(const VeskCloudFileItemPtr &shareItem,
                                 const GetLinkInfoListResult &result);
    static VeskCloudFileItemInfoList sharedFolders(const VeskCloudFileItemPtr &shareItem,
                                                   const VeskCloudFileItemInfoList &placed);
    VeskCloudFileItemInfoList placeShareFileItems(const std::vector<ShareFileEntry> &entries);

    // veskcloudproxy_lookups.cpp
    void placeLookedUpItem(const tev::lumo::CloudItemPathInfo &info);

    // veskcloudproxy_doccenter.cpp
    void requestDrivePermissions(const std::vector<tev::lumo::GroupInfo> &groups);

    // veskcloudproxy_push.cpp
    void publishNewShares(const NotifyFileCreationArg &arg);
    void evictNotifiedItem(const NotifyFileActionArg &arg);

    VeskCloudFileItemPtr m_rootItem;
    QString m_userId;
    QHash<QString, QWeakPointer<VeskCloudFileItem>> m_itemCache;
    QHash<QString, ItemRequest> m_pendingItemRequests;
    QHash<QString, PendingCall> m_pendingCalls;
    QMap<QString, DeferredLoad> m_deferredLoads;
    QString m_lastPrivateSpaceKey;
    QVector<PendingCall> m_notifyReceivers;
    bool m_companyDocNoLand = false;
    CompanyAccessAnswer m_companyAccessAnswer = CompanyAccessAnswer::Known;
    DrivePermissionMap m_drivePermissions;
    QHash<QString, std::vector<std::string>> m_drivesAskedFor; // by request id
    quint64 m_lastSerial = 0;
    quint64 m_loginCount = 0;
    CloudReply::Deadlines m_deadlines; // of the requests in the books above
    bool m_answeringDeadline = false;
    QHash<QString, QString> m_renamesAwaited; // item keys by request id
    TransferCancels m_transferCancels;
};
