#include "veskcontentmodellocallogic.h"

#include "common/log.h"
#include "common/paths.h"
#include "localthumbnailloader.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/rowidentity.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskfilelist/veskfileview/tasks/shellicons.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"

#include <brulite/vdrawhelper.h>
#include <platform/network.h>

#include <QDir>
#include <QTimer>

#include <utility>

using namespace VeskFileListUtil;

namespace {

// Opens the system's own file dialog.
FileInfo otherPositionRow()
{
    FileInfo row;
    row.kind = LocalFolderKind;
    row.setFilePath(sysDialogVirtualPath());
    row.displayName = VeskContentModelLocalLogic::tr("Other Position");
    row.icon = VDrawHelper::loadIcon(QStringLiteral("esk_disk_16"));
    row.sortable = row.canRename = row.canDelete = row.canPin = false;
    return row;
}

QString parentOfAddress(platform::NetworkAddress address)
{
    if (address.isServer())
        return {};
    if (address.path.isEmpty())
        address.share.clear();
    else
        address.path.removeLast();
    return address.toString();
}

} // namespace

VeskContentModelLocalLogic::VeskContentModelLocalLogic(VeskAbstractListContentModel *model)
    : QObject(model)
    , m_model(model)
    , m_thumbnails(new LocalThumbnailLoader(model, this))
{}

// The model, this object's parent, has already let go of a list that waited for its order.
VeskContentModelLocalLogic::~VeskContentModelLocalLogic()
{
    cancelTask();
}

void VeskContentModelLocalLogic::loadDirectory(VThreadTaskPoster *poster, const QString &path,
                                               bool foldersOnly)
{
    if (!poster || path == LocationIdentifier::OtherLocation)
        return;
    clearRequestingPath();
    m_showsBatches = !isShown(path);
    if (m_showsBatches) {
        m_model->clearItems();
        m_edits.clear();
    }
    m_requestingPath = path;

    if (path == rootIdentifier())
        loadComputerPage(poster);
    else
        loadFolder(poster, path, foldersOnly || isOpenDirDialog());
}

void VeskContentModelLocalLogic::loadComputerPage(VThreadTaskPoster *poster)
{
    VeskFileListLocalDirLoadAsyncTask::dropEarly();
    auto *task = new VeskLocalRootLoadAsyncTask(poster);
    connect(task, &VeskLocalRootLoadAsyncTask::sig_finished, this,
            &VeskContentModelLocalLogic::slot_rootDirAssemble);
    m_task = task;
    task->execute();
}

// The window may have started to list its first folder before it had a model to fill.
void VeskContentModelLocalLogic::loadFolder(VThreadTaskPoster *poster, const QString &path,
                                            bool foldersOnly)
{
    using Task = VeskFileListLocalDirLoadAsyncTask;
    const bool removable = isRemovableDrivePath(path);
    // An early listing hands over batches, which only an empty model takes.
    if (!m_showsBatches)
        Task::dropEarly();
    Task *const early = m_showsBatches ? Task::takeEarly(path, foldersOnly, removable) : nullptr;
    Task *const task = early ? early : new Task(poster, path, foldersOnly, removable);
    connect(task, &Task::sigLocalDirPartlyLoaded, this,
            &VeskContentModelLocalLogic::onLocalItemsPartlyArrived);
    connect(task, &Task::sigLocalDirLoaded, this,
            &VeskContentModelLocalLogic::onDataSourceLocalItemsArrived);
    m_task = task;
    if (early) {
        early->release();
    } else {
        task->setTakesBatches(m_showsBatches);
        task->execute();
    }
}

void VeskContentModelLocalLogic::clearRequestingPath()
{
    m_requestingPath.clear();
    m_batchesShown = false;
    m_rest.clear();
    ++m_listing;
    m_model->dropPendingItems();
    cancelTask();
}

void VeskContentModelLocalLogic::cancelTask()
{
    if (m_task) {
        // What is left of a cancelled listing must not pass for a later one of the same folder.
        m_task->disconnect(this);
        m_task->cancel();
        m_task.clear();
    }
}

void VeskContentModelLocalLogic::requestThumbnails()
{
    m_thumbnails->prefetch();
}

QString VeskContentModelLocalLogic::driveDisplayName(const QString &path, bool *removable) const
{
    if (const auto drive = m_driveMap.constFind(path); drive != m_driveMap.cend())
        return drive->displayName;

    const int type = driveType(path);
    if (type != FixedDrive && type != RemovableDrive && type != RemoteDrive)
        return {};
    if (removable)
        *removable = type != FixedDrive;
    return (type == FixedDrive ? tr("Local Drive") : tr("Removable Drive"))
           + QStringLiteral(" (%1)").arg(path);
}

QString VeskContentModelLocalLogic::rootIdentifier()
{
    return LocationIdentifier::LocalRootDir;
}

QString VeskContentModelLocalLogic::parentPath(const QString &path)
{
    if (const auto address = platform::parseNetworkAddress(path))
        return parentOfAddress(*address);

    const QString folder = QDir::cleanPath(path);
    const int separator = folder.lastIndexOf('/');
    if (separator < 0 || folder == "/")
        return {};
    return folder.left(std::max(separator, 1));
}

void VeskContentModelLocalLogic::fillFolderItem(FileInfo &item, const QString &name,
                                                const QString &parentPath)
{
    item.kind = LocalFolderKind;
    item.fileName = item.displayName = name;
    item.path = parentPath;
    item.setFilePath(childPath(parentPath, name));
    item.accessTime = item.modifyTime = QDateTime::currentDateTimeUtc();
    item.modifyTimeText = formatRelativeTime(item.modifyTime);
    item.icon = defaultFolderIcon();
    item.networkPath = isNetworkPath(item.filePath());
}

// The rows that come later are added to these, which stay as the user left them.
void VeskContentModelLocalLogic::onLocalItemsPartlyArrived(const QString &path,
                                                           const FileInfoList &items, int otherRows,
                                                           const PathLookup &paths)
{
    if (!m_showsBatches || path.isEmpty() || path != m_requestingPath || items.isEmpty())
        return;
    m_model->appendBatch(items, otherRows, paths);
    m_batchesShown = true;
    m_edits.replayOn(m_model);
    emit itemsPartlyAdded();
}

void VeskContentModelLocalLogic::onDataSourceLocalItemsArrived(const QString &path,
                                                               const FileInfoList &items,
                                                               bool complete)
{
    writeLogInfo("onDataSourceLocalItemsArrived", __LINE__,
                 QStringLiteral("data arrived:%1, requestingData:%2").arg(path, m_requestingPath));
    if (path.isEmpty() || path != m_requestingPath)
        return;
    if (m_batchesShown) {
        const auto *task = qobject_cast<const VeskFileListLocalDirLoadAsyncTask *>(sender());
        if (task)
            m_model->takeRanks(task->batchRanks());
        appendRest(items, complete, task ? task->otherRows() : PlainRows::Unknown,
                   task ? task->paths() : PathLookup());
    } else {
        showItems(items, complete);
    }
}

// In a turn of its own, once the task has let go of the rows, so that a long list is taken over
// without a copy of each of its rows.
void VeskContentModelLocalLogic::appendRest(const FileInfoList &items, bool complete, int otherRows,
                                            PathLookup paths)
{
    m_rest = items;
    QTimer::singleShot(
        0, this,
        [this, complete, otherRows, paths = std::move(paths), listing = m_listing]() mutable {
            if (listing != m_listing)
                return;
            m_model->appendBatch(std::exchange(m_rest, {}), otherRows, std::move(paths));
            finishListing({}, complete);
        });
}

void VeskContentModelLocalLogic::slot_rootDirAssemble(FileInfoList items,
                                                      const DriveInfoMap &driveMap)
{
    if (m_requestingPath != rootIdentifier())
        return;
    m_driveMap = driveMap;

    for (FileInfo &item : items)
        item.icon = systemFileIcon(item.path);
    items.append(otherPositionRow());
    showItems(items);
}

// The location stays awaited until its rows are shown: a long list is first put in order, while
// the rows that it replaces stay; a short one is merged with them. Either way what the user
// changed meanwhile is replayed on the new rows first: on the worker that orders a long list, and
// again there for each change made while it does.
void VeskContentModelLocalLogic::showItems(const FileInfoList &items, bool complete)
{
    if (m_model->rowCount() > 0 && m_model->mergesAtOnce(items.size())) {
        m_model->mergeItems(m_edits.replayedOn(items));
        finishListing(items, complete);
        return;
    }
    m_model->replaceItems(
        items, [this, items, complete] { finishListing(items, complete); }, editsReplayer());
}

// A copy of the edits as they are, for a worker.
std::function<FileInfoList(FileInfoList)> VeskContentModelLocalLogic::editsReplayer() const
{
    if (m_edits.isEmpty())
        return {};
    return [edits = m_edits](FileInfoList rows) { return edits.replayedOn(std::move(rows)); };
}

void VeskContentModelLocalLogic::finishListing(const FileInfoList &items, bool complete)
{
    m_currentPath = std::exchange(m_requestingPath, {});
    m_batchesShown = false;
    m_edits.replayOn(m_model);
    m_edits.clear();
    m_thumbnails->prefetch();
    emit itemsAdded(items);
    if (!complete)
        emit localDirLoadFailed();
}

void VeskContentModelLocalLogic::keepEdit(const QString &gonePath, const FileInfo &cameRow)
{
    if (m_requestingPath.isEmpty())
        return;
    m_edits.keep(gonePath.isEmpty() ? QString() : RowIdentity::ofLocalPath(gonePath), cameRow);
    m_model->prepareItemsAgain(editsReplayer());
}

void VeskContentModelLocalLogic::forgetDeletes()
{
    m_edits.forgetDeletes();
    m_model->prepareItemsAgain(editsReplayer());
}

// The cloud source may have filled the model since.
bool VeskContentModelLocalLogic::isShown(const QString &path) const
{
    const FileInfoList &rows = m_model->items();
    return path == m_currentPath && !rows.isEmpty() && (rows.first().kind & LocalMask);
}

// The map is sorted, so the last mount point that holds the path is the innermost.
bool VeskContentModelLocalLogic::isRemovableDrivePath(const QString &path) const
{
    bool removable = false;
    for (auto drive = m_driveMap.cbegin(); drive != m_driveMap.cend(); ++drive) {
        if (isWithin(path, drive.key()))
            removable = drive->removable;
    }
    return removable;
}
