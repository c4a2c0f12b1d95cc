#include "backend.h"

#include <brulite/vsettings.h>

#include <QDeadlineTimer>
#include <QPointer>

#include <memory>
#include <utility>

namespace cloudservice {

namespace {

constexpr int ParallelThreads = 2;
constexpr int MaxWatchedFolders = 32;
constexpr int ChangeDelayMs = 200;
constexpr int MeasureDelayMs = 1000;

void storeSpace(const Options &options, quint64 used)
{
    VTEVCloudSettings settings;
    settings.beginGroup("usercenter/" + options.userId);
    settings.setValue("usedsize", used);
    settings.setValue("totalsize", options.totalSpace);
}

} // namespace

Backend::Backend(VLumoEventObject &events)
    : m_events(events)
    , m_transfers(m_store, events)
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
    run(Lane::Ordered, [](Context &context) {
        if (!context.options().signedIn)
            return;
        quint64 used = 0;
        context.tree().walk(Item::topOf(context.tree().privateGroup()), [&used](const Item &item) {
            used += item.isFolder() ? 0 : quint64(item.status.size);
        });
        storeSpace(context.options(), used);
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
