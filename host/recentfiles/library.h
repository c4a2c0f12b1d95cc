#pragma once

#include "store.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QVariantMap>

#include <atomic>

namespace recentfiles {

QString parameterKey(RecordParamKey parameter);

// The library behind the exports, and its event object; <recentfiles/exports.h> says what each
// operation does. Every change is reported by comparing the records before and after it, so what
// another process has done is told like anything else, and nothing is told twice. The disk and the
// cloud are asked on a worker.
class Library final : public QObject
{
    Q_OBJECT

public:
    // Made on first use; it ends with the application object.
    static Library &instance();
    ~Library() override;

    // Ends the work in the background.
    void shutDown();

    bool isActive() const { return m_active; }
    void activate();
    bool isLoaded(RecordType types) const { return (m_loadedTypes & types) == types; }
    void load(RecordType types, bool immediately);
    RecordInfoList records(int types, int count) const;
    std::optional<Entry> find(const QString &key) const;

    void add(const QVariantMap &parameters);
    bool update(const QVariantMap &parameters);
    bool remove(const QString &key);
    void setPosition(const QString &key, int position);
    void setFixed(const QString &key, bool fixed);
    void checkLocalRecords();
    void removeMissing(RecordType types);

    void updateRoamingFiles(const QString &source, bool first);
    void updateCloudFolders();
    void pinCloudFolder(const QString &fileId, const QString &groupId);

signals:
    void sigRecentRecordsAdded(const RecordInfoList &records);
    void sigRecentFileRecordsAdded(const RecordInfoList &records, const QString &source, bool first,
                                   bool last);
    void sigRecentFileRecordsProcessed(bool ok, const QString &source, bool first, bool last);
    void sigRecentRecordsRemoved(const RecordInfoList &records);
    void sigRecentRecordsInfoChanged(const RecordInfoList &records);
    void sigRecentFoldersListChanged();
    void sigRecentFileListChanged();
    void sigInitFinished();
    void sigLoadImmediateFinish(RecordType types);
    void sigFavoriteItemsLimit();

    // Part of the interface, but this library has no occasion for them.
    void sigRoamingMergeRecordsAdded(const RecordInfoList &records);
    void sigLocalRecords(const QString &source, const RecordInfoList &records);
    void sigRecentRecordsRoamingInfoChanged(const RecordInfoList &records);
    void sigRecentForceSyncFinished(int succeeded, int failed);

private:
    using Action = std::function<void()>;
    using Snapshot = QMap<QString, RecordInfo>; // by identity

    Library();

    Snapshot snapshot() const;
    void refresh(const Action &then);
    void report(const Action &change, const QString &source = {});
    // The change owns what it touches: it is applied again when it is written.
    bool changeEntry(const QString &key, const std::function<void(Entry &)> &apply);
    void later(const Action &action);
    void readLocalFacts(const Action &then);
    // Of the files that have just been added or renamed.
    void readFactsOf(const QStringList &paths);
    void askCloud(RecordType type, const QString &source, const Action &then);
    template <typename Result>
    void inBackground(std::function<Result()> work, std::function<void(const Result &)> then);

    Store m_store;
    QHash<QString, LocalFacts> m_facts; // by path
    int m_loadedTypes = NoRecord;
    bool m_active = false;
    std::atomic_bool m_stopping{false};
    QThreadPool m_pool;
};

} // namespace recentfiles
