#include "backend.h"

#include <brulite/vsettings.h>

#include <QDeadlineTimer>
#include <QPointer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace cloudservice {

namespace {

constexpr int ParallelThreads = 2;
constexpr int MaxWatchedFolders = 32;
constexpr int ChangeDelayMs = 200;
constexpr int MeasureDelayMs = 1000;

// How long the end of the service waits for a settings write that hangs.
constexpr std::chrono::milliseconds SpaceWriteGrace(1000);

} // namespace

// The account's settings lie in the profile, which may stop answering: the figures are written on
// a thread of their own, so that no request waits for them. Only the latest figures are written.
// The thread holds the writer, so that one left behind in a write that hangs touches nothing that
// has gone.
class SpaceWriter final : public std::enable_shared_from_this<SpaceWriter>
{
public:
    void post(const QString &userId, quint64 used, quint64 total)
    {
        const std::lock_guard locker(m_lock);
        if (m_isEnding)
            return;
        m_next = Figures{userId, used, total};
        if (!m_isServing) {
            if (m_thread.joinable())
                m_thread.join();
            m_isServing = true;
            m_thread = std::thread(&SpaceWriter::serve, shared_from_this());
        }
    }

    bool isIdle()
    {
        const std::lock_guard locker(m_lock);
        return !m_isServing;
    }

    // Later figures are dropped.
    void end(std::chrono::milliseconds grace)
    {
        std::unique_lock locker(m_lock);
        m_idle.wait_for(locker, grace, [this] { return !m_isServing; });
        m_isEnding = true;
        if (m_isServing)
            m_thread.detach();
        else if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Figures
    {
        QString userId;
        quint64 used = 0;
        quint64 total = 0;
    };

    void serve()
    {
        std::unique_lock locker(m_lock);
        while (!m_isEnding && m_next) {
            const Figures figures = *std::exchange(m_next, std::nullopt);
            locker.unlock();
            {
                VTEVCloudSettings settings;
                settings.beginGroup("usercenter/" + figures.userId);
                settings.setValue("usedsize", figures.used);
                settings.setValue("totalsize", figures.total);
            }
            locker.lock();
        }
        m_isServing = false;
        m_idle.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_idle;
    std::optional<Figures> m_next;
    bool m_isServing = false;
    bool m_isEnding = false;
    std::thread m_thread;
};

bool Backend::isIdle() const
{
    return m_runningJobs == 0 && m_transfers.isIdle() && m_spaceWriter->isIdle();
}

Backend::Backend(VLumoEventObject &events)
    : m_events(events)
    , m_transfers(m_store, events)
    , m_spaceWriter(std::make_shared<SpaceWriter>())
{
    m_orderedPool.setMaxThreadCount(1);
    m_parallelPool.setMaxThreadCount(ParallelThreads);

    m_measureTimer.setSingleShot(true);
    m_measureTimer.setInterval(MeasureDelayMs);
    connect(&m_measureTimer, &QTimer::timeout, this, &Backend::measureSpace);

    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(ChangeDelayMs);
    connect(&m_changeTimer, &QTimer::timeout, this, &Backend::reportChanges);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &folder) {
        m_changedFolders.insert(folder);
        if (!m_changeTimer.isActive())
            m_changeTimer.start();
    });

    measureSpace();
}

Backend::~Backend()
{
    m_transfers.cancelAll();
    m_parallelPool.clear();
    m_orderedPool.waitForDone();
    m_parallelPool.waitForDone();
    m_spaceWriter->end(SpaceWriteGrace);
}

void Backend::run(Lane lane, const Job &job, int delayMs, const std::function<void()> &reply)
{
    ++m_runningJobs;
    const auto context = std::make_shared<Context>(m_store, Options::current());
    const QDeadlineTimer due(delayMs, Qt::PreciseTimer);

    const auto finish = [this, context, reply] {
        --m_runningJobs;
        // The reply's slot may run an event loop, in which anything can happen.
        const QPointer<Backend> alive(this);
        if (reply)
            reply();
        if (!alive)
            return;
        for (const Context::FollowUp &followUp : context->takeFollowUps())
            followUp(*this);
    };
    const auto finishWhenDue = [this, due, finish] {
        if (due.hasExpired())
            finish();
        else
            QTimer::singleShot(int(due.remainingTime()), Qt::PreciseTimer, this, finish);
    };
    const auto work = [this, lane, job, context, finishWhenDue] {
        if (lane == Lane::Ordered)
            runOrdered(job, *context);
        else
            job(*context);
        QMetaObject::invokeMethod(this, finishWhenDue, Qt::QueuedConnection);
    };

    if (lane == Lane::Immediate)
        work();
    else
        (lane == Lane::Ordered ? m_orderedPool : m_parallelPool).start(work);
}

void Backend::runOrdered(const Job &job, Context &context)
{
    const auto lock = m_store.lock();
    job(context);
    if (std::exchange(m_measuredRevision, m_store.revision()) != m_store.revision())
        context.afterReply([](Backend &backend) { backend.m_measureTimer.start(); });
}

void Backend::measureSpace()
{
    run(Lane::Ordered, [writer = m_spaceWriter](Context &context) {
        if (!context.options().signedIn)
            return;
        quint64 used = 0;
        context.tree().walk(Item::topOf(context.tree().privateGroup()), [&used](const Item &item) {
            used += item.isFolder() ? 0 : quint64(item.status.size);
        });
        writer->post(context.options().userId, used, context.options().totalSpace);
    });
}

void Backend::watch(const QString &folder, const Job &onChange)
{
    if (!Options::current().pushChanges)
        return;
    m_watchOrder.removeOne(folder);
    m_watchOrder.append(folder);
    m_watches.insert(folder, onChange);
    m_watcher.addPath(folder);

    if (m_watchOrder.size() > MaxWatchedFolders) {
        const QString oldest = m_watchOrder.takeFirst();
        m_watches.remove(oldest);
        m_watcher.removePath(oldest);
    }
}

void Backend::reportChanges()
{
    const QSet<QString> folders = std::exchange(m_changedFolders, {});
    if (!Options::current().signedIn)
        return;
    for (const QString &folder : folders) {
        if (const Job job = m_watches.value(folder))
            run(Lane::Ordered, job);
    }
}

} // namespace cloudservice
