#pragma once

#include "router.h"
#include "store.h"
#include "transfers.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

class VLumoEventObject;

namespace cloudservice {

class SpaceWriter;

// The working half of the service: the store, the threads that use it, the transfers and the watch
// on the cloud folder. Lives on the GUI thread.
class Backend final : public QObject
{
public:
    using Job = std::function<void(Context &)>;

    explicit Backend(VLumoEventObject &events);

    // Finishes the ordered work, since a change that was accepted must be made, and drops the rest.
    ~Backend() override;

    VLumoEventObject &events() const { return m_events; }
    Transfers &transfers() { return m_transfers; }

    // Runs the job on its lane. At least delayMs later, the event loop calls `reply` and then the
    // job's follow-ups.
    void run(Lane lane, const Job &job, int delayMs = 0, const std::function<void()> &reply = {});

    // Runs the job, in order, whenever the folder's entries change. Only the folders that were
    // asked for last stay watched.
    void watch(const QString &folder, const Job &onChange);

    // Writes the used and the total space to the account's settings, behind the lanes.
    void measureSpace();

    // Also the space figures have been written.
    bool isIdle() const;

private:
    void runOrdered(const Job &job, Context &context);
    void reportChanges();

    VLumoEventObject &m_events;
    Store m_store;
    Transfers m_transfers;
    QThreadPool m_orderedPool;
    QThreadPool m_parallelPool;
    int m_runningJobs = 0;
    int m_measuredRevision = 0; // guarded by the store's lock
    QTimer m_measureTimer;
    const std::shared_ptr<SpaceWriter> m_spaceWriter;

    QFileSystemWatcher m_watcher;
    QStringList m_watchOrder;
    QHash<QString, Job> m_watches;
    QSet<QString> m_changedFolders;
    QTimer m_changeTimer;
};

} // namespace cloudservice
