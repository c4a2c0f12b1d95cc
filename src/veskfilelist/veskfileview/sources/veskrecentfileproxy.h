#pragma once

#include <brulite/vrecentfileproxy.h>

#include <QLibrary>

// The dialog's one way to the host's recent-files library, which it loads from the plug-in folder.
// Without the library every operation does nothing and no signal ever comes. GUI thread only.
class VeskRecentFileProxy final : public VRecentFileProxy
{
    Q_OBJECT

public:
    // Never null.
    static VeskRecentFileProxy *instance();

    // Whether the library could be loaded. Without it nothing is known of the records.
    bool isLibraryLoaded() const { return m_library.isLoaded(); }

    bool isRecentFileActive() override;
    void activateRecentFile() override;
    void loadCloudFavoriteItems() override;
    void cancelFavoriteItem(const QString &favoriteId, const QString &fileId,
                            const QString &groupId) override;
    void setFavoriteItem(const QString &fileId, const QString &groupId, const QString &itemId,
                         const QString &previousId, const QString &nextId) override;
    void loadRecentRecords(RecordType types) override;
    void loadRecentRecordsWithArgs(RecordType types, const QVariantMap &arguments) override;
    void updateRecentRoamingFiles(bool first, const QString &source, bool second) override;
    void fetchMoreRecentRoamingFiles(const QString &source, int count, bool first) override;
    RecordInfoList recentRecords(RecordType types, int count, bool merged) override;
    RecordInfoList recentRoamingCloudRecords(int count) override;
    bool isRecordLoaded(RecordType types) override;
    void addRecentRecord(const QVariantMap &parameters) override;
    void removeRecentRecord(const QString &key) override;
    void setRecentRecordPos(const QString &key, int position) override;
    bool removeFavoriteRecord(const QString &key) override;
    bool updateRecentRecord(const QVariantMap &parameters) override;
    void checkLocalRecordExist(RecordType types) override;
    void clearInvalidRecords(RecordType types) override;
    void setRecordFixed(const QString &key, bool fixed) override;
    bool recordFixedStatus(const QString &key) override;

public slots:
    bool containsRecord(const QString &key) override;
    QString getRecordParamKey(RecordParamKey parameter) override;
    bool isRoamingDocument(const QString &path) override;

signals:
    void sigLoadImmediateFinish(RecordType types);
    void sigFavoriteItemsLimit();

private:
    VeskRecentFileProxy();

    bool loadLibrary();
    void relayEvents(const QObject *events);
    QFunctionPointer resolve(const char *name);

    QLibrary m_library;
};
