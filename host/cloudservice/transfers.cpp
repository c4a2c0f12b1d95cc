#include "transfers.h"

#include "context.h"

#include <cloudservice/vlumoeventobject.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

#include <utility>

using tev::lumo::CloudItem;
using tev::lumo::FileState;

namespace cloudservice {

namespace {

constexpr int ConcurrentDownloads = 4;
constexpr int PushIntervalMs = 20;
constexpr int PauseMs = 10;
constexpr int MaxAttempts = 3;
constexpr int Complete = 100;
constexpr int TaskNumberDigits = 10; // in a task id

const QLatin1String DownloadFault("download");

// One file's download, on a worker. It holds the store's lock only to begin and to commit.
class Download final
{
public:
    using Report = std::function<void(const CloudItem &)>;

    Download(Store &store, const Options &options, const Fault &fault, CloudItem state,
             std::shared_ptr<std::atomic_bool> cancelled, Report report)
        : m_context(store, options)
        , m_fault(fault)
        , m_durationMs(options.downloadMs + fault.delayMs)
        , m_state(std::move(state))
        , m_cancelled(std::move(cancelled))
        , m_report(std::move(report))
    {}

    void run()
    {
        m_clock.start();
        bool done = false;
        // A file that is renamed or rewritten meanwhile is fetched again.
        for (int attempt = 0; !done && !*m_cancelled && attempt < MaxAttempts; ++attempt)
            done = fetch();

        if (done) {
            m_state.fileState = FileState::DownloadOK;
            m_state.progress = Complete;
        } else {
            m_state.fileState =
                *m_cancelled ? FileState::DownloadCanceled : FileState::DownloadFailed;
        }
        m_report(m_state);
    }

private:
    bool fetch()
    {
        if (m_fault.kind == Fault::Fail || m_fault.kind == Fault::Garbage)
            return false;
        Store &store = m_context.store();
        auto lock = store.lock();
        const auto file = m_context.find(m_state.groupId, m_state.fileId);
        if (!file || file->isFolder())
            return false;
        describe(*file);
        const Store::CopyState copy = store.copyState(*file);
        if (copy == Store::Current || copy == Store::Modified)
            return true;
        lock.unlock();

        QFile source(file->backingPath());
        const auto staged = store.createStagingFile();
        const auto goOn = [this, size = qMax<qint64>(1, file->status.size)](qint64 done) {
            return advanceTo(int(qMin(done, size) * Complete / size));
        };
        if (!staged || !source.open(QIODevice::ReadOnly) || !copyContent(source, *staged, goOn)
            || !advanceTo(Complete)) {
            return false;
        }

        lock.lock();
        return store.commitDownload(*file, *staged);
    }

    void describe(const Item &file)
    {
        CloudItem record = m_context.record(file, Store::Absent);
        record.cache = m_context.store().cachePath(file.group, file.parentPath()).toStdString();
        record.taskId = m_state.taskId;
        record.fileState = m_state.fileState;
        record.progress = m_state.progress;
        m_state = std::move(record);
    }

    // Reports the way to the percentage, no faster than the profile allows. False when cancelled.
    bool advanceTo(int percent)
    {
        while (!*m_cancelled) {
            const int reached = qMin(percent, allowedPercent());
            if (reached > m_state.progress && reached < Complete) {
                m_state.progress = reached;
                m_report(m_state);
            }
            if (reached == percent)
                return true;
            QThread::msleep(PauseMs);
        }
        return false;
    }

    int allowedPercent() const
    {
        // A silent fault stalls the transfer, as a broken link would, until it is lifted.
        if (Fault::of(DownloadFault).kind == Fault::Silent)
            return 0;
        if (m_durationMs == 0)
            return Complete;
        return int(qMin<qint64>(Complete, m_clock.elapsed() * Complete / m_durationMs));
    }

    const Context m_context;
    const Fault m_fault;
    const qint64 m_durationMs;
    CloudItem m_state;
    const std::shared_ptr<std::atomic_bool> m_cancelled;
    const Report m_report;
    QElapsedTimer m_clock;
};

} // namespace

Transfers::Transfers(Store &store, VLumoEventObject &events)
    : m_store(store)
    , m_events(events)
{
    m_pool.setMaxThreadCount(ConcurrentDownloads);

    // Every push makes the dialog walk its rows, so reports travel in batches.
    m_pushTimer.setSingleShot(true);
    m_pushTimer.setInterval(PushIntervalMs);
    connect(&m_pushTimer, &QTimer::timeout, this, [this] {
        emit m_events.signal_notifyRecentFileStateChanged(std::exchange(m_unsent, {}));
    });
}

Transfers::~Transfers()
{
    cancelAll();
    m_pool.waitForDone();
}

void Transfers::download(const std::vector<CloudItem> &files)
{
    const Options options = Options::current();
    const Fault fault = Fault::of(DownloadFault);
    const auto reportFromWorker = [this](const CloudItem &state) {
        QMetaObject::invokeMethod(
            this, [this, state] { report(state); }, Qt::QueuedConnection);
    };

    for (const CloudItem &file : files) {
        const QString taskId =
            QStringLiteral("task%1").arg(++m_lastTask, TaskNumberDigits, 10, QChar('0'));
        const auto cancelled = std::make_shared<std::atomic_bool>(!options.signedIn);
        m_cancelFlags.insert(taskId, cancelled);

        // Announced before it waits for a thread, so that the caller can cancel it at any time.
        CloudItem state;
        state.groupId = file.groupId;
        state.id = state.fileId = file.fileId;
        state.taskId = taskId.toStdString();
        state.fileState = FileState::Downloading;
        state.progress = 0;
        report(state);

        m_pool.start([this, options, fault, state, cancelled, reportFromWorker] {
            Download(m_store, options, fault, state, cancelled, reportFromWorker).run();
        });
    }
}

bool Transfers::cancel(const QString &taskId)
{
    const auto cancelled = m_cancelFlags.value(taskId);
    if (cancelled)
        *cancelled = true;
    return cancelled != nullptr;
}

void Transfers::cancelAll()
{
    for (const auto &cancelled : qAsConst(m_cancelFlags))
        *cancelled = true;
}

void Transfers::report(const CloudItem &state)
{
    if (state.fileState != FileState::Downloading)
        m_cancelFlags.remove(QString::fromStdString(state.taskId));
    m_unsent.append(state);
    if (!m_pushTimer.isActive())
        m_pushTimer.start();
}

} // namespace cloudservice
