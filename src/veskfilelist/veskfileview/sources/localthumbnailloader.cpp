#include "localthumbnailloader.h"

#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskfilelist/veskfileview/tasks/veskgetthumbnailasynctask.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// Tasks are short, so that a change of the visible rows soon takes effect.
constexpr int FilesPerTask = 4;
constexpr int MostTasks = 3;
constexpr int MostPrefetched = 128;
// More than any screen shows; what lies beyond has been scrolled past.
constexpr int MostWaiting = 1024;
// A step of the prefetch ends after this long. How many rows that is depends on where in memory
// they lie and on what else the machine does, so the step is timed rather than counted: it shares
// its turn of the event loop with the steps of a layout and of the name copy.
constexpr int PrefetchStepMs = 3;
constexpr int RowsBetweenClockReads = 2048;

bool isLocalImage(const FileInfo &row)
{
    using namespace VeskFileListUtil;
    return row.kind == LocalFileKind
           && (isImageSuffix(suffixOf(row.fileName))
               || (row.isLink && isImageSuffix(suffixOf(row.linkTargetName))));
}

qint64 bytesOf(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

} // namespace

LocalThumbnailLoader::LocalThumbnailLoader(VeskAbstractListContentModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &LocalThumbnailLoader::startTasks);
    m_prefetchTimer.setSingleShot(true);
    connect(&m_prefetchTimer, &QTimer::timeout, this, &LocalThumbnailLoader::prefetchStep);
    connect(model, &VeskAbstractListContentModel::thumbnailWanted, this,
            &LocalThumbnailLoader::onRowPainted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_model->items().isEmpty())
            forgetRows();
    });
}

LocalThumbnailLoader::~LocalThumbnailLoader()
{
    cancel();
}

void LocalThumbnailLoader::prefetch()
{
    m_prefetchRow = 0;
    m_prefetched = 0;
    prefetchStep();
}

void LocalThumbnailLoader::prefetchStep()
{
    const int edge = wantedEdge();
    if (edge == 0)
        return;

    const int rows = m_model->items().size();
    QElapsedTimer clock;
    clock.start();
    while (m_prefetchRow < rows && m_prefetched < MostPrefetched
           && !clock.hasExpired(PrefetchStepMs))
        prefetchRows(std::min(rows, m_prefetchRow + RowsBetweenClockReads), edge);
    if (m_prefetchRow < rows && m_prefetched < MostPrefetched)
        m_prefetchTimer.start();
    m_startTimer.start();
}

void LocalThumbnailLoader::prefetchRows(int end, int edge)
{
    const FileInfoList &rows = m_model->items();
    for (; m_prefetchRow < end && m_prefetched < MostPrefetched; ++m_prefetchRow) {
        if (!isLocalImage(rows.at(m_prefetchRow)))
            continue;
        ++m_prefetched;
        if (lacksThumbnail(m_prefetchRow, edge))
            m_waiting.append(rows.at(m_prefetchRow).filePath());
    }
}

void LocalThumbnailLoader::cancel()
{
    m_prefetchTimer.stop();
    for (const Batch &batch : std::exchange(m_running, {})) {
        if (batch.task) {
            batch.task->disconnect(this);
            batch.task->cancel();
        }
        for (const QString &path : batch.paths)
            m_entries[path].edge = 0;
    }
    m_justPainted.clear();
    m_waiting.clear();
}

void LocalThumbnailLoader::slot_getThumbnailFinished(const QString &path, const QImage &image)
{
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
    return qCeil(std::max(size.width(), size.height()) * qApp->devicePixelRatio());
}

// Also notes that the row is in use.
bool LocalThumbnailLoader::lacksThumbnail(int row, int edge)
{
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
        m_waiting = std::exchange(m_justPainted, {}) + m_waiting;
        m_waiting.removeDuplicates();
        m_waiting = m_waiting.mid(0, MostWaiting);
    }

    while (m_running.size() < MostTasks && !m_waiting.isEmpty()) {
        QStringList paths;
        while (paths.size() < FilesPerTask && !m_waiting.isEmpty()) {
            const QString path = m_waiting.takeFirst();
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
    m_running.insert(task, {task, paths});
    // A picture may still be on its way when its task is cancelled and its file is asked for anew.
    const auto onImage = [this, task, edge](const QString &path, const QImage &image) {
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
    if (entry.row < 0 || entry.row >= rows.size() || !isRow(rows.at(entry.row)))
        entry.row = int(std::find_if(rows.cbegin(), rows.cend(), isRow) - rows.cbegin());

    const QModelIndex index = m_model->index(entry.row);
    const qint64 bytes = index.isValid() ? bytesOf(thumbnail) : 0;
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
        if (entry->bytes > 0)
            pathsByLastUse.insert(entry->lastUse, entry.key());
    }
    for (const QString &path : std::as_const(pathsByLastUse)) {
        if (m_bytes <= TrimmedBytes)
            break;
        setThumbnail(path, {});
        m_entries.remove(path);
    }
}

void LocalThumbnailLoader::forgetRows()
{
    cancel();
    m_entries.clear();
    m_bytes = 0;
}
