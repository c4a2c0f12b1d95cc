#pragma once

#include "veskcloudfileiteminfo.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/veskfileview/sources/listingedits.h"

#include <cloudservice/records.h>

#include <QElapsedTimer>
#include <QModelIndex>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <vector>

class VeskAbstractListContentModel;
class VReferencedTimer;

struct CompanyInfo
{
    QString companyId;
    QString companyName;
};
using CompanyInfoList = QList<CompanyInfo>;

struct CompanyGroupInfo
{
    QString companyId;
    QString groupId;
    QString groupType;
    QString groupName;
};

// The cloud data source of one list model, which is its parent. It hands the model's needs to the
// dispatcher, turns the answers into rows, and keeps the rows' transfer states and thumbnails
// current. It shows no message: a failure is a signal.
class VeskContentModelCloudLogic final : public QObject
{
    Q_OBJECT

public:
    explicit VeskContentModelCloudLogic(VeskAbstractListContentModel *model);
    ~VeskContentModelCloudLogic() override;

    // Fills the model with a folder, and again whenever the folder changes.
    void loadCloudDir(const QString &path, const QString &itemKey);
    // Stops following that folder.
    void clearRequestedDir();
    QString currentCloudPath() const;

    // An empty id stands for that of the model's current location.
    void createCloudFile(const QString &name, const QString &groupId = {},
                         const QString &parentId = {});
    void createCloudFolder(const QString &name, const QString &groupId = {},
                           const QString &parentId = {});
    // Call these while the row still has its old name.
    void renameCloudItem(const QModelIndex &index, const QString &newName);
    void renameCloudGroup(const QModelIndex &index, const QString &newName);
    void removeCloudItems(const QString &itemId, const QString &fileId, const QString &groupId);
    // What the user changed in the folder shown, as its row shows it now, while a listing of the
    // folder is out: the listing, read before, is replayed on as it lands, as a local folder's is.
    void keepEdit(const QString &goneIdentity, const FileInfo &cameRow = {});

    void loadCloudCompanyList();
    void loadCloudCompanySpecialGroup(const QString &companyId);
    // Ends in sigPinFavoriteLocRequest(). Only a count of 1 is served.
    void requestPinLocationInfo(const QModelIndex &index, bool favoriteIds, int count);
    // Takes an index of the model itself, not of a proxy.
    void cancelSyncTask(const QModelIndex &index);
    void requestImageThumbnails();

    static bool isLogined();
    static void deleteRoamingRecord(const QString &fileId);
    static void updateCompanyDocNoLandFlag();
    static QString joinCloudPath(const QString &parent, const QString &child);
    // At the top of a cloud area parentKeyPath becomes empty and parentPath is left alone.
    static void cloudParentLocation(const QString &path, const QString &keyPath,
                                    QString &parentPath, QString &parentKeyPath);
    static FileInfo cloudItemToFileInfo(const VeskCloudFileItemInfo &item,
                                        const QString &locationPath);
    static void fillNewItemInfo(FileInfo &record, const QString &name, const QString &locationPath);

    // Thumbnails for any model with cloud rows; both do nothing outside the icon modes.
    // The request covers every cloud image of the model. It returns its id, empty when nothing was
    // sent, and the host answers (bool ok, QString requestId, GetFileThumbnailResult).
    static QString sendThumbnailRequest(VeskAbstractListContentModel *model, QObject *receiver,
                                        const QString &slotName);
    // The images are decoded on a worker and reach the rows later.
    static void applyFileThumbnails(VeskAbstractListContentModel *model,
                                    const std::vector<FileThumbnailEntry> &entries);

signals:
    void loginStateChanged(bool loggedIn);
    void cloudCompanyAdded(const CompanyInfoList &companies);
    void itemsAdded(const FileInfoList &items);
    void cloudActionRequestFailed();
    // A new folder, rename or remove has had no answer by its deadline, and the service may still
    // make the change: it is in doubt, which the user is told once, now. The folder where it was
    // made is listed again at once, and the list then shows what was made, wherever the user is;
    // should that listing fail too, cloudActionRequestFailed() follows.
    void cloudChangeInDoubt();
    void pinRequestFailed();
    void sig_CreateFolderFinished();
    void cloudDirLoadFailed();
    void cloudDirLoadSuccessed(const FileInfo &folder);
    void cloudCompanyListGetFinished();
    // The companies could not be listed.
    void cloudCompanyListFailed();
    // The company account's own group could not be had; the companies may well be listed.
    void cloudCompanySpecialGroupFailed();
    void sigPinFavoriteLocRequest(const QString &path, const QString &keyPath,
                                  const QString &groupId, const QString &fileId, int kind);
    void cloudCompanySpecialGroupArrived(const CompanyGroupInfo &group);
    void itemSyncCanceled(const QModelIndex &index);
    void itemSwitchToBrowserOpenInform(const QModelIndex &index);
    void cloudFileDownloaded();

public slots:
    // Answers, which the dispatcher calls by name.
    void onLoadCloudDirFinished(bool ok, const QString &key, const VeskCloudFileItemInfo &folder,
                                const VeskCloudFileItemInfoList &items, bool incremental);
    void onCloudCompanyListFinished(bool ok, const VeskCloudCompanyItemInfoList &companies);
    void onLoadCloudCompanySpecialGroupFinished(bool ok, const GetCorpSpecialResult &result);
    void onRenameGroupFinished(bool ok, const VeskCloudTeamItemInfo &team);
    void onCloudFileRenameFinished(bool ok);
    void onCloudFileRemoveFinished(bool ok);
    void onCloudCreateFolderFinished(bool ok, const VeskCloudFileItemInfo &info);
    void onCloudCreateFileFinished(bool ok, const VeskCloudFileItemInfo &info);
    void onUploadFileFinished(bool ok);
    void onGetCloudFileInfoForPinLocFinished(bool ok, const VeskCloudFileItemInfo &info,
                                             const QString &path, const QString &keyPath);
    void onChangedFolderListed(bool ok, const VeskCloudFileItemInfo &folder,
                               const VeskCloudFileItemInfoList &children);

private slots:
    void onUserLoginStatusChange(bool loggedIn);
    void onFileDownloadStarted(const DownloadCloudFileResult &result);
    void onFileCloudStateChanged(const QVector<tev::lumo::CloudItem> &items);
    void onCloudFileSyncing(const QModelIndex &index, const tev::lumo::CloudItem &item, int state);
    void onCloudFileDownloaded(const QModelIndex &index, const tev::lumo::CloudItem &item);
    void onCloudFileSyncCanceled(const QModelIndex &index, int state);
    void onDownloadStartEffectUpdate();
    void onCheckUpDownCancelBtnUsableState();
    void onCancelCloudSyncTaskFinished(const QString &requestId);
    void onCloudProxyNotify(VeskCloudNotifyType type, const VeskCloudFileItemInfoList &items);
    void slot_getFileThumbnail(bool ok, const QString &requestId,
                               const GetFileThumbnailResult &result);
    void slot_notifyFileThumbnail(const NotifyFileThumbnailArg &arg);

private:
    const FileInfo &currentLocation() const;
    bool isInCurrentFolder(const VeskCloudFileItemInfo &info) const;
    FileInfoList collectFileInfos(const VeskCloudFileItemInfo &folder,
                                  const VeskCloudFileItemInfoList &items) const;
    VeskCloudFileItemInfoList notShownYet(const VeskCloudFileItemInfoList &items) const;
    bool isShown(const QString &key) const;
    void reportAction(bool ok);
    void reportCompanyAnswer();

    // A change sent, and the folder where it is made: empty when that is not known.
    struct Change
    {
        enum Kind { Made, Renamed, Removed } kind;
        QString folderKey;
        QElapsedTimer sent = {};
    };
    void awaitChange(const Change &change);
    void endChange(Change::Kind kind, bool ok);
    Change takeAnsweredChange(Change::Kind kind, bool atDeadline);
    void doubtChange(Change change);

    QVector<QList<QPersistentModelIndex>>
    findRowsForCloudItems(const QVector<tev::lumo::CloudItem> &items) const;
    QModelIndex findRow(int role, const QString &value) const;
    void applyTransferState(const QModelIndex &index, const tev::lumo::CloudItem &item);
    void endTransfer(const QModelIndex &index, int state);
    void endDownloadEffect(const QModelIndex &index);

    VeskAbstractListContentModel *const m_model;
    QString m_requestedPath;
    // The changes sent, by kind, in the order of their requests, which their answers keep; and
    // those in doubt, until their folder's listing answers. A rename or a removal that succeeds is
    // never answered, and leaves the books once a later one's answer comes.
    QList<Change> m_changesAwaited[Change::Removed + 1];
    QList<Change> m_changesInDoubt;
    QString m_requestedKey;
    QString m_shownKey;       // of the folder whose listing was shown last
    QString m_shownFolderKey; // the dispatcher's key of that folder
    // While a listing of the folder shown is out, what the user changed there meanwhile. A change
    // that fails or is in doubt drops them: the listing then shows what the cloud holds.
    ListingEdits m_edits;
    bool m_companyListDone = true;
    bool m_specialGroupDone = true;
    VReferencedTimer *const m_downloadEffectTimer;
    VReferencedTimer *const m_cancelStateTimer;
    QString m_thumbnailRequestId;
};

Q_DECLARE_METATYPE(CompanyInfo)
Q_DECLARE_METATYPE(CompanyGroupInfo)
