#pragma once

#include "veskfilelist/fileinfo.h"

#include <recentfiles/records.h>

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QTimer>

class VeskAbstractListContentModel;

// The data source of the recent list and of the navigation's pinned folders; the model is its
// parent. It holds no rows of its own: it asks the recent-files library to load, calls the model's
// reload() when that is done, hands out the records as rows and keeps the model's rows in step
// with them.
class VeskContentModelRecentLogic final : public QObject
{
    Q_OBJECT

public:
    static constexpr int AllRecords = -1;

    explicit VeskContentModelRecentLogic(VeskAbstractListContentModel *model);

    // For a model that gives its rows icons of its own.
    void omitIcons() { m_withIcons = false; }

    static bool isDataSourceActive();
    // Whether the records can be had at all: the host's library is there, or the document centre
    // keeps them.
    static bool isDataSourceAvailable();
    // Ends in activated().
    static void activateDataSource();
    static void loadCloudFavoriteItems();
    static bool isFileRecordsLoaded();
    static bool isFolderRecordsLoaded();
    static void loadFavoriteRecords();
    // Takes what VeskFileListUtil::itemPathText() gives. Always true.
    static bool removeRecentRecord(const QString &path);
    static bool isRoamingDocument(const QString &path);

    // Each ends in one reload() of the model, if that accepts the kind.
    void loadFileRecords();
    void loadFolderRecords();
    void loadFavoriteRecordsImmediately();
    void loadFolderRecordsImmediately();

    // Each replaces `out` by the loaded records of the kinds that the model accepts.
    // Of the files, they give no more than the recent list holds: the pinned and the last used.
    void fetchFileRecords(int count, FileInfoList &out) const;
    void fetchFolderRecords(int count, FileInfoList &out) const;
    void fetchFavoriteRecords(int count, FileInfoList &out) const;
    void fetchRoamingRecords(int count, FileInfoList &out) const;
    void fetchAllFileRecords(int count, FileInfoList &out, bool roamingCloudOnly) const;

    // Changes the record that FilePathRole or FileIdRole names; its row follows later.
    void updateRecentRecord(const QMap<int, QVariant> &roleValues);
    // One request at a time; it ends in itemProcessed().
    void updateRoamingRecords(bool first, bool second);
    void clearRowsProcessingState();
    void checkLocalFileRecordsExist();
    // Ends in sigRefreshRecordList(), unless it fails.
    void requestDocumentCenterRecentList();

signals:
    void activated();
    // Also once from the event loop after construction.
    void loginStateChanged(bool loggedIn);
    void userLogoutInformed();
    // The recent model relays its reloads through this.
    void itemsAdded(const FileInfoList &items);
    void itemsBatchArrived(int kindMask);
    // The records whose rows have changed, and the roles that did.
    void itemStateChanged(const FileInfoList &items, const QList<int> &roles);
    // The pinned and roaming records that have changed, with or without a row.
    void sigCheckIfNeedReload(const FileInfoList &items);
    void itemProcessed(bool ok);
    void sigModelItemsFetchEndStatusInform(bool ended, bool fetching);
    // Pinned folders and roaming records only.
    void sigRecentRecordsAdded(const FileInfoList &items);
    void sigRecentRecordsRemoved(const FileInfoList &items);
    void sig_recentFileRecordsAdded();
    void sig_favoriteItemsLimit();
    void sigRefreshRecordList(const FileInfoList &items);
    // The document centre's list could not be had; the rows stay as they were.
    void recentListFailed();

private slots:
    // The dispatcher calls it by name.
    void onGetRecentRecordListFinished(bool ok, const FileInfoList &items);

private:
    FileInfoList recordsToFileInfoList(const RecordInfoList &records) const;
    bool completeLoad(int kindMask, int &pendingLoads);

    void onDataSourceModuleActivated();
    void onDataSourceFileRecordsArrived();
    void onDataSourceFolderRecordsArrived();
    void slot_loadImmediateFinish(RecordType type);
    void onDataSourceFileItemRecordsProcessed(bool ok, const QString &source, bool first,
                                              bool last);
    void onDataSourceRecordsRemoved(const RecordInfoList &records);
    void onDataSourceRecordsInfoChanged(const RecordInfoList &records);
    void onRecentRecordsAdded(const RecordInfoList &records);
    void slot_recentFileRecordsAdded();
    void onSyncCloudLoginStatus();
    void onUserLoginStatusChange(bool loggedIn);
    void onDelayedRespondToUserLogout();
    void onRoamingRequestWaitTimeout();

    VeskAbstractListContentModel *const m_model;
    QTimer m_roamingWaitTimer; // runs while a roaming request is pending
    bool m_withIcons = true;
    int m_pendingFileLoads = 0;
    int m_pendingFolderLoads = 0;
    int m_pendingImmediateLoads = 0;
};
