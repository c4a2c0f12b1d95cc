/*
 * Turns rows that are painted or prefetched into queued paths, and serves the queue in small
 * batches. onRowPainted() and takePrefetched() only queue and start a timer; startTasks() merges
 * the queues, fills the free task slots and runs again as each task completes. The entries, kept
 * by path, hold the edge last tried, so that a file is not asked for twice at one size, and the
 * bytes and last use by which old pictures are dropped. Cancelling resets the edge of unfinished
 * batches, which lets their rows ask again.
 */
#include "localthumbnailloader.h"

#include "common/answerbox.h"
#include "common/backgroundpool.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskfilelist/veskfileview/tasks/veskgetthumbnailasynctask.h"

#include <QGuiApplication>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// Tasks are short, so that a change of the visible rows soon takes effect.
constexpr int FilesPerTask = 4;
// With four files to a task, at most twelve are being worked on at once.
constexpr int MostTasks = 3;
constexpr int MostPrefetched = 128;
// More than any screen shows; what lies beyond has been scrolled past.
constexpr int MostWaiting = 1024;

bool isImageName(const QString &name)
{
    using namespace VeskFileListUtil;
    return isImageSuffix(suffixOf(name));
}

bool isLocalImage(const FileInfo &row)
{
    return row.kind == LocalFileKind
           && (isImageName(row.fileName) || (row.isLink && isImageName(row.linkTargetName)));
}

// Multiplied in 64 bits. A picture of 256 by 256 pixels at 32 bits takes 262144 bytes, so the
// budget holds 256 of them.
qint64 bytesOf(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

} // namespace

LocalThumbnailLoader::LocalThumbnailLoader(VeskAbstractListContentModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_answers(std::make_shared<AnswerBox>(this))
{
    // No interval is set, so the timer fires once control is back in the event loop, and rows
    // painted in one go lead to a single startTasks().
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &LocalThumbnailLoader::startTasks);
    connect(model, &VeskAbstractListContentModel::thumbnailWanted, this,
            &LocalThumbnailLoader::onRowPainted);
    // While rows remain the entries stay, and setThumbnail() corrects the row numbers that have
    // shifted.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_model->items().isEmpty())
            forgetRows();
    });
}

LocalThumbnailLoader::~LocalThumbnailLoader()
{
    // A worker may still hold the box and a bare pointer to this loader, so the box is closed
    // before the loader goes.
    m_answers->close();
    cancel();
}

void LocalThumbnailLoader::prefetch()
{
    // Counted up even when no thumbnails are shown, so that the answer to an earlier search is
    // dropped.
    const quint64 pass = ++m_prefetchPass;
    if (wantedEdge() == 0)
        return;
    QVector<int> links;
    const FileInfoList &items = m_model->items();
    // The worker gets only the names, not the link targets, so links are looked for here, and only
    // among the first 1024 rows. Those with an image name are left out, as the worker finds them
    // itself.
    for (int row = 0, end = std::min(int(items.size()), MostWaiting); row < end; ++row) {
        const FileInfo &item = items.at(row);
        if (item.isLink && !isImageName(item.fileName) && isLocalImage(item))
            links.append(row);
    }
    BackgroundPool::start(
        [answers = m_answers, loader = this, names = m_model->fileNames(), pass, links] {
            QVector<int> rows = imageRowsOf(names);
            rows += links;
            std::sort(rows.begin(), rows.end());
            // Sorted first, so that the cut keeps the topmost rows: 128 images and 10 links make
            // 138, of which the last 10 go.
            rows.resize(std::min(int(rows.size()), MostPrefetched));
            QStringList found;
            for (const int row : std::as_const(rows))
                found.append(names.at(row));
            answers->post([loader, pass, rows, found]() mutable {
                loader->takePrefetched(pass, std::move(rows), std::move(found));
            });
        });
}

// On a worker.
QVector<int> LocalThumbnailLoader::imageRowsOf(const NameColumn &names)
{
    QVector<int> rows;
    for (int row = 0; row < names.size() && rows.size() < MostPrefetched; ++row) {
        if (isImageName(names.at(row)))
            rows.append(row);
    }
    return rows;
}

// The rows may have changed since the worker looked: each is taken only if it still has the name
// that the worker found, and is still a local image.
void LocalThumbnailLoader::takePrefetched(quint64 pass, QVector<int> rows, QStringList names)
{
    // Asked anew, since the view may have changed its mode or icon size during the search.
    const int edge = wantedEdge();
    if (pass != m_prefetchPass || edge == 0)
        return;
    const FileInfoList &items = m_model->items();
    for (int i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        // lacksThumbnail() comes last because it creates an entry and marks it as used, which only
        // a row that passes the other tests should get.
        if (row < items.size() && items.at(row).fileName == names.at(i)
            && isLocalImage(items.at(row)) && lacksThumbnail(row, edge))
            m_waiting.append(items.at(row).filePath());
    }
    m_startTimer.start();
}

void LocalThumbnailLoader::cancel()
{
    // Makes takePrefetched() ignore a search that is still running.
    ++m_prefetchPass;
    // The running tasks are taken out first, so that a picture still queued from one of them is no
    // longer accepted. Disconnecting keeps their completion from starting new tasks.
    for (const Batch &batch : std::exchange(m_running, {})) {
        if (batch.task) {
            batch.task->disconnect(this);
            batch.task->cancel();
        }
        // No wanted edge is 0 while thumbnails are shown, so these paths count as lacking a
        // picture again. Paths still waiting need no reset, as their edge is set only when they
        // are taken from the queue.
        for (const QString &path : batch.paths)
            m_entries[path].edge = 0;
    }
    m_justPainted.clear();
    m_waiting.clear();
}

void LocalThumbnailLoader::slot_getThumbnailFinished(const QString &path, const QImage &image)
{
    // The entry keeps its edge, so a file that gave no picture is not tried again at this size.
    if (image.isNull())
        return;
    setThumbnail(path, QPixmap::fromImage(image));
    keepWithinBudget();
}

// In device pixels; 0 when no thumbnails are shown.
int LocalThumbnailLoader::wantedEdge() const
{
    const auto provider = m_model->viewConfigProvider();
    if (!provider || !provider->isIconMode())
        return 0;
    const QSize size = provider->currentConfig().iconSize;
    // Rounded up: an icon of 97 at a ratio of 1.5 needs 145.5, so 146.
    return qCeil(std::max(size.width(), size.height()) * qApp->devicePixelRatio());
}

// Also notes that the row is in use.
bool LocalThumbnailLoader::lacksThumbnail(int row, int edge)
{
    // A path not seen before gets an entry with edge 0 here, and so lacks its picture.
    Entry &entry = m_entries[m_model->items().at(row).filePath()];
    entry.row = row;
    entry.lastUse = ++m_clock;
    return entry.edge != edge;
}

// Called while a view paints, so it only takes note.
void LocalThumbnailLoader::onRowPainted(int row)
{
    const int edge = wantedEdge();
    const FileInfo &item = m_model->items().at(row);
    // A row that has its picture is still passed to lacksThumbnail(), since painting it must renew
    // its last use.
    if (edge == 0 || !isLocalImage(item) || !lacksThumbnail(row, edge))
        return;
    m_justPainted.append(item.filePath());
    if (!m_startTimer.isActive())
        m_startTimer.start();
}

void LocalThumbnailLoader::startTasks()
{
    const int edge = wantedEdge();
    if (edge == 0) {
        cancel();
        return;
    }
    if (!m_justPainted.isEmpty()) {
        // Painted rows go to the front, and of duplicates the first stays: C, A painted before a
        // queue of A, B gives C, A, B. The cut then drops from the end.
        m_waiting = std::exchange(m_justPainted, {}) + m_waiting;
        m_waiting.removeDuplicates();
        m_waiting = m_waiting.mid(0, MostWaiting);
    }

    while (m_running.size() < MostTasks && !m_waiting.isEmpty()) {
        QStringList paths;
        while (paths.size() < FilesPerTask && !m_waiting.isEmpty()) {
            const QString path = m_waiting.takeFirst();
            // The edge is noted as the path is taken, before any result, so a path that was
            // already tried at this size is skipped.
            if (std::exchange(m_entries[path].edge, edge) != edge)
                paths.append(path);
        }
        if (!paths.isEmpty())
            startTask(paths, edge);
    }
}

void LocalThumbnailLoader::startTask(const QStringList &paths, int edge)
{
    auto *task = new VeskGetThumbnailAsyncTask(VeskFileListService::instance()->threadTaskPoster(),
                                               paths, edge);
    // Noted before the task is executed, as both handlers below look for it here.
    m_running.insert(task, {task, paths});
    // A picture may still be on its way when its task is cancelled and its file is asked for anew.
    const auto onImage = [this, task, edge](const QString &path, const QImage &image) {
        // The first test rejects pictures of cancelled tasks, the second those of a size no longer
        // asked for.
        if (m_running.contains(task) && m_entries.value(path).edge == edge)
            slot_getThumbnailFinished(path, image);
    };
    connect(task, &VeskGetThumbnailAsyncTask::sig_finished, this, onImage, Qt::QueuedConnection);
    connect(task, &VeskFileListAsyncTask::sigRunComplete, this, [this, task] {
        m_running.remove(task);
        startTasks();
    });
    task->execute();
}

void LocalThumbnailLoader::setThumbnail(const QString &path, const QPixmap &thumbnail)
{
    const FileInfoList &rows = m_model->items();
    const auto isRow = [&path](const FileInfo &row) { return row.hasFilePath(path); };
    Entry &entry = m_entries[path];
    // The noted row is only a hint. If another file is there now, all rows are searched; without a
    // match the number equals the row count, which gives an invalid index and counts no bytes.
    if (entry.row < 0 || entry.row >= rows.size() || !isRow(rows.at(entry.row)))
        entry.row = int(std::find_if(rows.cbegin(), rows.cend(), isRow) - rows.cbegin());

    const QModelIndex index = m_model->index(entry.row);
    const qint64 bytes = index.isValid() ? bytesOf(thumbnail) : 0;
    // Adds only the difference: a picture of 262144 bytes in place of one of 65536 adds 196608,
    // and an empty one takes off all that the row had.
    m_bytes += bytes - std::exchange(entry.bytes, bytes);
    m_model->setThumbnail(index, thumbnail);
}

// Frees a good deal at once, since finding the oldest pictures takes a pass over all entries.
void LocalThumbnailLoader::keepWithinBudget()
{
    if (m_bytes <= BudgetBytes)
        return;

    QMap<quint64, QString> pathsByLastUse;
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
        // Entries without a picture free nothing, and keeping them remembers which files failed.
        if (entry->bytes > 0)
            pathsByLastUse.insert(entry->lastUse, entry.key());
    }
    for (const QString &path : std::as_const(pathsByLastUse)) {
        if (m_bytes <= TrimmedBytes)
            break;
        // The picture goes before its entry, whose byte count is needed to lower the total.
        // Without an entry the row asks again when next painted.
        setThumbnail(path, {});
        m_entries.remove(path);
    }
}

void LocalThumbnailLoader::forgetRows()
{
    // Must come first, since cancel() writes to the entries of the running batches.
    cancel();
    m_entries.clear();
    m_bytes = 0;
}
