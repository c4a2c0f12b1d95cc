/*
 * Defines the abstract QObject through which callers load, read and change recent and favourite
 * records. Calls go in through the virtual functions, and a subclass supplies the pure ones; news
 * comes back through the signals, which the subclass emits. The load and update requests for
 * records return void, so their outcome has to be learned from a signal or a later query. The
 * class has no data members, so any state lies in the subclass.
 */
#pragma once

#include <recentfiles/records.h>

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What a module of the host sees of the recent-files library. <recentfiles/exports.h> says what
// each operation does. Those that are not pure stand for features that this host lacks.
class VRecentFileProxy : public QObject
{
    Q_OBJECT

public:
    explicit VRecentFileProxy(QObject *parent = nullptr);

    // Adding, removing or reordering virtual functions changes the vtable layout, so subclasses
    // and callers built separately must be rebuilt together.
    virtual bool isRecentFileActive() = 0;
    virtual void activateRecentFile() = 0;
    virtual void loadCloudFavoriteItems() = 0;
    virtual void cancelFavoriteItem(const QString &favoriteId, const QString &fileId,
                                    const QString &groupId) = 0;
    virtual void dragDropFavoriteItem(const QString &, const QString &, const QString &) {}
    // The ids are all plain strings, so the compiler can't catch a swap: here the file id comes
    // first, but in cancelFavoriteItem it comes second.
    virtual void setFavoriteItem(const QString &fileId, const QString &groupId,
                                 const QString &itemId, const QString &previousId,
                                 const QString &nextId) = 0;
    virtual void loadRecentRecords(RecordType types) = 0;
    virtual void loadRecentRecordsWithArgs(RecordType types, const QVariantMap &arguments) = 0;
    virtual void updateRecentRoamingFiles(bool first, const QString &source, bool second) = 0;
    virtual void fetchMoreRecentRoamingFiles(const QString &source, int count, bool first) = 0;
    virtual RecordInfoList recentRecords(RecordType types, int count, bool merged) = 0;
    virtual RecordInfoList recentRoamingCloudRecords(int count) = 0;
    virtual QStringList getRecentLocalFiles();
    virtual bool isRecordLoaded(RecordType types) = 0;
    virtual void addRecentRecord(const QVariantMap &parameters) = 0;
    virtual void removeRecentRecord(const QString &key) = 0;
    virtual void setRecentRecordPos(const QString &key, int position) = 0;
    virtual bool removeFavoriteRecord(const QString &key) = 0;
    virtual bool updateRecentRecord(const QVariantMap &parameters) = 0;
    virtual void checkLocalRecordExist(RecordType types) = 0;
    virtual void clearInvalidRecords(RecordType types) = 0;
    virtual void setRecordFixed(const QString &key, bool fixed) = 0;
    virtual bool recordFixedStatus(const QString &key) = 0;
    // The setter drops its arguments and the getter is constant: after setRecordStarTag(key,
    // true), recordStarTagStatus(key) still gives false unless a subclass overrides both.
    virtual void setRecordStarTag(const QString &, bool) {}
    virtual bool recordStarTagStatus(const QString &) { return false; }
    virtual void setItemFavoriteStatus(const QString &, const QString &, const QString &,
                                       const QString &, bool)
    {}
    virtual QString itemFavoriteIdStatus(const QString &) { return {}; }
    virtual QString itemFavoriteFileIdStatus(const QString &) { return {}; }
    virtual QString itemFavoriteGroupIdStatus(const QString &) { return {}; }
    virtual bool itemFavoriteFolderStatus(const QString &) { return false; }
    virtual bool containsRecord(const QString &key) = 0;
    // Turns an enumerator into a string, the type that QVariantMap needs for its keys.
    virtual QString getRecordParamKey(RecordParamKey parameter) = 0;
    virtual bool isRoamingDocument(const QString &path) = 0;

signals:
    // Pinned folders.
    void sigRecentRecordsAdded(const RecordInfoList &records);
    // A roaming update has found files that were not known, and has ended.
    void sigRecentFileRecordsAdded(const RecordInfoList &records, const QString &source, bool first,
                                   bool last);
    void sigRecentFileRecordsProcessed(bool ok, const QString &source, bool first, bool last);
    // A queued connection copies the arguments, so RecordInfoList must be known to Qt's meta-type
    // system before such a connection can deliver them.
    void sigRecentRecordsRemoved(const RecordInfoList &records);
    void sigRecentRecordsInfoChanged(const RecordInfoList &records);
    void sigRoamingMergeRecordsAdded(const RecordInfoList &records);
    // This signal and the next carry no records, so a receiver has to query the list again.
    void sigRecentFoldersListChanged();
    void sigRecentFileListChanged();
    void sigInitFinished();
    void sigLocalRecords(const QString &source, const RecordInfoList &records);
    void sigRecentRecordsRoamingInfoChanged(const RecordInfoList &records);
    void sigRecentForceSyncFinished(int succeeded, int failed);
};
