#include "veskfilelistlocaldirloadasynctask.h"

#include "common/log.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/veskfileview/models/plainrows.h"

#include <platform/blocking.h>
#include <platform/listing.h>
#include <platform/memory.h>
#include <platform/network.h>
#include <vyn/product.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>
#include <mutex>
#include <utility>

namespace {

constexpr size_t LongListSize = 10'000;
// A first batch that a listing at speed hands over, some screenfuls of rows.
constexpr size_t PreviewRows = 2'000;
// How often a listing that has been read asks whether it is still wanted, while it waits to be
// taken over.
constexpr std::chrono::milliseconds BuilderPollInterval(10);

// The one listing that has started early, if any. GUI thread.
QPointer<VeskFileListLocalDirLoadAsyncTask> earlyListing;

LocalEntryInfo entryInfoOf(platform::FolderEntry &&found, bool isNetwork)
{
    LocalEntryInfo entry;
    entry.isFolder = found.isFolder();
    entry.isLink = found.isLink();
    entry.isNetwork = isNetwork;
    entry.name = std::move(found.name);
    entry.linkTarget = std::move(found.linkTarget);
    entry.lastRead = found.lastRead;
    entry.lastModified = found.lastModified;
    entry.size = found.size;
    return entry;
}

} // namespace

// What the listing has read so far. The reading shares it with the task, since it may be left
// behind in a file system that does not answer.
struct VeskFileListLocalDirLoadAsyncTask::Progress
{
    std::mutex mutex;
    LocalEntryInfoList entries;
    bool complete = false;

    // The task's own, on the task's thread.
    QElapsedTimer clock;
    size_t handedOver = 0;
    size_t seen = 0;
    qint64 lastProgress = 0; // when the last entry was seen, by the clock
};

VeskFileListLocalDirLoadAsyncTask::VeskFileListLocalDirLoadAsyncTask(VThreadTaskPoster *poster,
                                                                     const QString &path,
                                                                     bool foldersOnly,
                                                                     bool removable, Lister lister)
    : VeskFileListLocalDirLoadAsyncTask(Early(), poster, path, foldersOnly, removable,
                                        std::move(lister))
{
    makeBuilder();
}

VeskFileListLocalDirLoadAsyncTask::VeskFileListLocalDirLoadAsyncTask(Early,
                                                                     VThreadTaskPoster *poster,
                                                                     const QString &path,
                                                                     bool foldersOnly,
                                                                     bool removable, Lister lister)
    : VeskFileListAsyncTask(poster)
    , m_path(path)
    , m_foldersOnly(foldersOnly)
    , m_removable(removable)
    , m_lister(std::move(lister))
{}

void VeskFileListLocalDirLoadAsyncTask::makeBuilder()
{
    m_builder.emplace(m_removable, QDir(m_path).absolutePath());
    m_builderMade.set_value();
}

// False when the task was cancelled first.
bool VeskFileListLocalDirLoadAsyncTask::awaitBuilder() const
{
    while (m_builderReady.wait_for(BuilderPollInterval) != std::future_status::ready) {
        if (isCancelled())
            return false;
    }
    return true;
}

bool VeskFileListLocalDirLoadAsyncTask::hasBuilder() const
{
    return m_builderReady.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void VeskFileListLocalDirLoadAsyncTask::startEarly(VThreadTaskPoster *poster, const QString &path,
                                                   bool foldersOnly)
{
    dropEarly();
    if (!poster)
        return;
    // A removable drive is told by the computer page, which a window's first folder follows.
    auto *task = new VeskFileListLocalDirLoadAsyncTask(Early(), poster, path, foldersOnly, false,
                                                       platform::forEachEntry);
    task->m_keeping = true;
    earlyListing = task;
    task->execute();
}

VeskFileListLocalDirLoadAsyncTask *
VeskFileListLocalDirLoadAsyncTask::takeEarly(const QString &path, bool foldersOnly, bool removable)
{
    if (!earlyListing || !earlyListing->isListingOf(path, foldersOnly, removable)) {
        dropEarly();
        return nullptr;
    }
    VeskFileListLocalDirLoadAsyncTask *const task = std::exchange(earlyListing, nullptr);
    task->makeBuilder();
    return task;
}

// What it has kept goes to no one, and the task ends as any other.
void VeskFileListLocalDirLoadAsyncTask::dropEarly()
{
    VeskFileListLocalDirLoadAsyncTask *const task = std::exchange(earlyListing, nullptr);
    if (!task)
        return;
    task->m_keeping = false;
    task->cancel();
    if (task->m_ended)
        task->VeskFileListAsyncTask::onRunComplete();
}

void VeskFileListLocalDirLoadAsyncTask::release()
{
    m_keeping = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const Batch &batch : std::exchange(m_keptBatches, {}))
                emit sigLocalDirPartlyLoaded(m_path, batch.rows, batch.otherRows, batch.paths);
            if (m_ended)
                VeskFileListAsyncTask::onRunComplete();
        },
        Qt::QueuedConnection);
}

bool VeskFileListLocalDirLoadAsyncTask::isListingOf(const QString &path, bool foldersOnly,
                                                    bool removable) const
{
    return path == m_path && foldersOnly == m_foldersOnly && removable == m_removable;
}

void VeskFileListLocalDirLoadAsyncTask::onRunComplete()
{
    if (m_keeping)
        m_ended = true;
    else
        VeskFileListAsyncTask::onRunComplete();
}

void VeskFileListLocalDirLoadAsyncTask::doRun(bool)
{
    QString folder;
    LocalEntryInfoList entries;
    const auto address = platform::parseNetworkAddress(m_path);
    if (address && address->isServer()) {
        folder = address->toString();
        entries = listShares(address->server);
    } else {
        folder = address ? platform::connectedPath(*address) : QDir(m_path).absolutePath();
        entries = listFolder(folder);
    }
    if (isCancelled() || !awaitBuilder())
        return;
    const bool isLong = entries.size() >= LongListSize;
    if (isLong)
        platform::releaseFreedMemory();
    // The rows of all entries are ranked as one, so that those that the batches handed over can
    // take their ranks from the same series as the rest and all be ordered by their ranks alone.
    m_items = m_builder->build(folder, std::move(entries), int(m_handedOver), &m_batchRanks);
    if (m_handedOver > 0)
        m_paths = PathLookup::of(m_items);
    m_otherRows = otherRowsIn(m_items);
    // What the rows were built from lay in the workers' pools, out of reach of the GUI thread that
    // now sorts and lays them out.
    if (isLong)
        platform::releaseFreedMemory();
    writeLogInfo("VeskFileListLocalDirLoadAsyncTask::doRun", __LINE__,
                 QStringLiteral("load finished: %1").arg(folder));
}

// The task lets go of the rows, or the model would have to copy them all to change one.
void VeskFileListLocalDirLoadAsyncTask::emitResult()
{
    emit sigLocalDirLoaded(m_path, std::exchange(m_items, {}), m_complete);
}

// A folder that fails half-way gives the entries read so far.
LocalEntryInfoList VeskFileListLocalDirLoadAsyncTask::listFolder(const QString &folder)
{
    platform::ListOptions options;
    options.includeHidden = vyn::product::isSupported("ShowHiddenFiles");
    options.foldersOnly = m_foldersOnly;
    const bool isNetwork = VeskFileListUtil::isNetworkPath(folder);
    const auto progress = std::make_shared<Progress>();
    progress->clock.start();

    const auto read = [=, lister = m_lister](const platform::CancelTest &shouldStop) mutable {
        options.isCancelled = shouldStop;
        const bool complete = lister(folder, options, [&](platform::FolderEntry &&found) {
            LocalEntryInfo entry = entryInfoOf(std::move(found), isNetwork);
            const std::lock_guard lock(progress->mutex);
            progress->entries.push_back(std::move(entry));
        });
        const std::lock_guard lock(progress->mutex);
        progress->complete = complete;
    };
    const auto whileReading = [&] { handOverBatch(folder, *progress); };
    if (!platform::runUnlessStuck(
            read, [this] { return isCancelled(); }, platform::CancelGrace, whileReading)) {
        return {};
    }
    m_complete = progress->complete;
    m_handedOver = progress->handedOver;
    return std::move(progress->entries);
}

// A listing that goes on at speed shows a first screenful or so while it runs, since each batch
// makes the list sort and lay out again. One that stops shows all that it has.
void VeskFileListLocalDirLoadAsyncTask::handOverBatch(const QString &folder, Progress &progress)
{
    if (!m_takesBatches || !hasBuilder())
        return;
    const qint64 now = progress.clock.elapsed();
    LocalEntryInfoList entries;
    {
        const std::lock_guard lock(progress.mutex);
        const size_t count = progress.entries.size();
        if (count != progress.seen) {
            progress.seen = count;
            progress.lastProgress = now;
        }
        const bool stalled = now - progress.lastProgress >= StallDelay.count();
        const bool due = now >= FirstBatchDelay.count() && progress.handedOver < PreviewRows;
        if (count == progress.handedOver || !(stalled || due))
            return;
        const size_t end = stalled ? count : std::min(count, PreviewRows);
        const auto first = progress.entries.cbegin();
        entries.assign(first + qsizetype(progress.handedOver), first + qsizetype(end));
        progress.handedOver = end;
    }

    // A listing that stalls hands over all that it has read, which may be nearly every row: what
    // the receiver would otherwise work out of them on the GUI thread is made here.
    Batch batch;
    batch.rows = m_builder->build(folder, std::move(entries));
    batch.otherRows = otherRowsIn(batch.rows);
    batch.paths = PathLookup::of(batch.rows);
    QMetaObject::invokeMethod(
        this, [this, batch = std::move(batch)] { signalBatch(batch); }, Qt::QueuedConnection);
}

void VeskFileListLocalDirLoadAsyncTask::signalBatch(const Batch &batch)
{
    if (m_keeping)
        m_keptBatches.append(batch);
    else
        emit sigLocalDirPartlyLoaded(m_path, batch.rows, batch.otherRows, batch.paths);
}

LocalEntryInfoList VeskFileListLocalDirLoadAsyncTask::listShares(const QString &server)
{
    platform::ConnectOptions options;
    options.isCancelled = [this] { return isCancelled(); };

    LocalEntryInfoList entries;
    const std::optional<QStringList> shares = platform::listShares(server, options);
    m_complete = shares.has_value();
    for (const QString &share : shares.value_or(QStringList())) {
        LocalEntryInfo entry;
        entry.name = share;
        entry.isFolder = entry.isNetwork = true;
        entries.push_back(entry);
    }
    return entries;
}
