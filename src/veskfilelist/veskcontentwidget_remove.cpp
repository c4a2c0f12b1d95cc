// Removing rows, and the files, cloud items, records and pins behind them.

#include "veskcontentwidget.h"

#include "cloud/veskcloudproxy.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "diskchanges.h"
#include "removalplan.h"
#include "rowidentity.h"
#include "util/fileoperations.h"
#include "util/hostsettings.h"
#include "util/itemtexts.h"
#include "util/localpaths.h"
#include "util/rowqueries.h"
#include "veskfilelistservice.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/sources/veskcontentmodellocallogic.h"
#include "veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfileview/tasks/diskquestion.h"
#include "veskfileview/tasks/veskfilelistlocalremoveasynctask.h"
#include "veskfileview/views/veskfilelistview.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/vesktoastmanager.h"

#include <platform/files.h>
#include <platform/network.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

// Each costs a rename and a small file, written safely. More go to a worker.
constexpr int MostFilesTrashedAtOnce = 8;

// A network location's rows lie in its mount, which only the desktop's file system service could
// name, and may take long to. So a delete that ends compares such a location with the one shown
// when it began rather than with the folder of its files.
bool isSameFolder(const QString &shown, const QString &folder, const QString &shownAtStart)
{
    if (platform::parseNetworkAddress(shown))
        return !shownAtStart.isEmpty() && QDir::cleanPath(shown) == shownAtStart;
    return QDir::cleanPath(shown) == folder;
}

} // namespace

// What is still needed of a row once it has left the list.
struct VeskContentWidget::RemovedItem
{
    int kind;
    bool available;
    bool roaming;
    bool sharedItem;
    bool mayBePinned;
    QString filePath;
    QString identity;
    LazyShared<FileDetails> details;
    QString recordText; // its key in the recent list, if it was there
    QString roamingId;  // the cloud file whose roaming record stands for it
};

void VeskContentWidget::removeItems(const QModelIndexList &indexes)
{
    // One change of the disk at a time, and none while a path that is being opened is looked at:
    // the open hands back what the look has seen, which the change could take away first.
    const RemovalPlan plan(indexes);
    if (plan.isEmpty() || m_diskQuestion->isBusy() || isCheckingPath())
        return;

    const bool recent = isRecentModelActive();
    bool removeFiles = !recent;
    if (!recent || plan.hasAvailableItem()) {
        const VeskAbstractListContentModel *const model = shownModel();
        const bool confirmed = confirmRemove(plan, &removeFiles);
        m_listView->setFocus();
        if (!confirmed || shownModel() != model)
            return;
    }

    const std::vector<RemovedItem> items = removeListRows(plan);
    for (const RemovedItem &item : items)
        forgetItem(item);

    const bool keepsRoamingFile = items.size() == 1 && items.front().roaming
                                  && items.front().kind == LocalFileKind && isRecentFile2020()
                                  && VeskCloudProxy::isAutoLoginUser();
    if (removeFiles && !keepsRoamingFile)
        deleteItems(items);
}

bool VeskContentWidget::confirmRemove(const RemovalPlan &plan, bool *removeFiles)
{
    using Transfer = RemovalPlan::Transfer;
    struct Question
    {
        QString title;
        QString content;
        QString accept;
    };

    const bool recent = isRecentModelActive();
    const Transfer transfer = plan.transfer();
    const Question question = [&]() -> Question {
        switch (transfer) {
        case Transfer::AmongSeveral:
            return {tr("Remove File"),
                    tr("The file is opened by another process. "
                       "Please confirm it before deleting it."),
                    tr("I known")};
        case Transfer::Uploading:
            return {tr("Remove Record"),
                    tr("The file is uploading, please stop uploading and retry."),
                    tr("Cancel uploading")};
        case Transfer::Downloading:
            return {tr("Remove Record"),
                    tr("The file is downloading, please stop downloading and retry."),
                    tr("Cancel downloading")};
        case Transfer::None:
            break;
        }
        if (recent)
            return {tr("Remove Record"), tr("Are you sure to remove the selected item?"),
                    tr("Yes")};
        return {tr("Remove File"), tr("Are you sure to remove the selected file/folder?"),
                tr("Yes")};
    }();

    VeskMessageDlg box(transfer == Transfer::None ? QMessageBox::Question : QMessageBox::Warning,
                       question.title, question.content, this);
    box.addButton(QMessageBox::Ok, question.accept, true);
    if (transfer != Transfer::AmongSeveral)
        box.addButton(QMessageBox::No, tr("No"), false);
    if (recent && transfer == Transfer::None)
        box.setCheckBoxText(tr("remove file simultaneously"));

    const int answer = box.exec();
    *removeFiles = !recent || box.checkBox()->isChecked();
    return answer == QMessageBox::Ok && transfer != Transfer::AmongSeveral;
}

// One change of the selection and one of the model, however many rows go.
std::vector<VeskContentWidget::RemovedItem>
VeskContentWidget::removeListRows(const RemovalPlan &plan)
{
    QItemSelectionModel *const selection = m_listView->selectionModel();
    selection->clear();

    const QVector<int> rows = plan.rowsIn(*shownModel());
    std::vector<RemovedItem> items;
    items.reserve(rows.size());
    for (const int row : rows)
        items.push_back(describeRow(row));

    m_listView->setSelectionLocked(true);
    shownModel()->removeItems(rows);
    m_listView->setSelectionLocked(false);

    const int successor = std::min(plan.firstRow(), m_proxy->rowCount() - 1);
    selection->setCurrentIndex(m_proxy->index(successor, 0), QItemSelectionModel::NoUpdate);
    showRowsOrEmptyContent();
    return items;
}

VeskContentWidget::RemovedItem VeskContentWidget::describeRow(int sourceRow) const
{
    const FileInfo &row = shownModel()->items().at(sourceRow);
    // The navigation searches its list for each pin that it is told of, and holds no plain file.
    const bool mayBePinned = row.kind != LocalFileKind || row.isLink || row.roaming;
    RemovedItem item{row.kind,
                     row.available,
                     row.roaming,
                     row.sharedItem,
                     mayBePinned,
                     row.filePath(),
                     RowIdentity::keyOf(row),
                     row.details,
                     {},
                     {}};

    const bool roams = row.kind == LocalFileKind && !row.details->roamingPath.isEmpty();
    if (row.kind == CloudFileKind || roams)
        item.roamingId = row.details->fileId;
    if (isRecentModelActive()) {
        const QModelIndex index = m_recentModel->index(sourceRow);
        item.recordText = row.kind & FolderLikeMask ? VeskContentModelCloudLogic::joinCloudPath(
                              m_contentModel->currentLocationId(), itemIdentity(index))
                                                    : itemPathText(index);
    }
    return item;
}

void VeskContentWidget::forgetItem(const RemovedItem &item)
{
    if (!item.roamingId.isEmpty())
        VeskContentModelCloudLogic::deleteRoamingRecord(item.roamingId);
    if (item.mayBePinned) {
        const FileDetails &ids = *item.details;
        emit sigCancelPinFavoriteLocRequest(item.filePath, ids.itemKey, ids.groupId, ids.fileId);
    }
    if (item.recordText.isEmpty())
        return;
    VeskContentModelRecentLogic::removeRecentRecord(item.recordText);
    if (item.kind == LocalFileKind && !item.roamingId.isEmpty())
        VeskContentModelRecentLogic::removeRecentRecord(item.roamingId);
}

void VeskContentWidget::deleteItems(const std::vector<RemovedItem> &items)
{
    VeskContentModelCloudLogic *const cloud = currentCloudLogic();
    QStringList paths;
    QStringList cloudFileIds;
    bool hasFolder = false;
    for (const RemovedItem &item : items) {
        const FileDetails &ids = *item.details;
        const bool isLocal = (item.kind & LocalMask) && item.available;
        if (isLocal) {
            paths.append(item.filePath);
            hasFolder |= item.kind == LocalFolderKind;
            if (isFolderListShown())
                m_contentModel->localLogic()->keepEdit(item.filePath);
        }

        // A linked folder belongs to somebody else.
        const bool isLinkedFolder = item.kind == CloudFolderKind && item.sharedItem;
        const bool isInCloud =
            isLocal ? !ids.fileId.isEmpty() : (item.kind & CloudMask) && !isLinkedFolder;
        if (cloud && isInCloud) {
            if (!isLocal && isFolderListShown())
                cloud->keepEdit(item.identity);
            cloud->removeCloudItems(ids.itemId, ids.fileId, ids.groupId);
            cloudFileIds.append(ids.fileId);
        }
    }
    if (!cloudFileIds.isEmpty())
        emit sigCloudFilesRemoved(cloudFileIds);
    if (!paths.isEmpty())
        trashLocalPaths(paths, hasFolder || paths.size() > MostFilesTrashedAtOnce);
}

// The rows have left the list; should the trash not answer, the listing puts back what is still
// there: at once where the look did not answer, so that nothing was moved, and once the trash
// answers where it had begun. A long delete, of a folder or of many files, goes on in the
// background once the disk has answered the look.
void VeskContentWidget::trashLocalPaths(const QStringList &paths, bool inBackground)
{
    if (m_diskQuestion->deferWhileInDoubt(
            [this, paths, inBackground] { trashLocalPaths(paths, inBackground); }))
        return;
    const QString folder = QFileInfo(paths.constFirst()).path();
    const bool asked = m_diskQuestion->askChange<bool>(
        [paths, inBackground](platform::Cancellation &cancel) {
            return trashOnDisk(paths, inBackground, cancel);
        },
        [this, paths, inBackground](const bool &trashed) {
            if (!trashed) {
                reportTrashFailure();
                putBackUntrashed();
            } else if (inBackground) {
                trashInBackground(paths);
            } else {
                m_listView->scheduleDelayedUpdate();
            }
        },
        [this, folder](const bool &) { lookAgainAt(folder); }, [this] { putBackUntrashed(); });
    if (!asked)
        putBackUntrashed();
}

void VeskContentWidget::trashInBackground(const QStringList &paths)
{
    using Task = VeskFileListLocalRemoveAsyncTask;
    auto *task = new Task(VeskFileListService::instance()->threadTaskPoster(), paths,
                          !isRecentModelActive());
    const QString shownAtStart =
        isFolderListShown() && m_contentModel->currentLocationId().isEmpty()
            ? QDir::cleanPath(m_contentModel->currentLocationPath())
            : QString();
    connect(task, &Task::actionComplete, this,
            [this, shownAtStart](bool ok, const QString &folder) {
                onAsyncLocalRemoveActionComplete(ok, folder, shownAtStart);
            });
    m_listedDuringRemoval = false;
    task->execute();
}

void VeskContentWidget::putBackUntrashed()
{
    m_contentModel->localLogic()->forgetDeletes();
    onRefreshView();
}

void VeskContentWidget::onAsyncLocalRemoveActionComplete(bool ok, const QString &folder,
                                                         const QString &shownAtStart)
{
    if (!ok) {
        reportTrashFailure();
        m_contentModel->localLogic()->forgetDeletes();
    }

    const bool showsFolder =
        isFolderListShown() && m_contentModel->currentLocationId().isEmpty() && !folder.isEmpty()
        && isSameFolder(m_contentModel->currentLocationPath(), folder, shownAtStart);
    if (!ok && (showsFolder || isSearchModelActive()))
        onRefreshView();
    else if (showsFolder && m_listedDuringRemoval)
        refresh(true, true, false);
}

void VeskContentWidget::reportTrashFailure()
{
    showErrorToast(tr("Some items could not be moved to the trash."), this);
}
