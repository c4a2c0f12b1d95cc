// Renaming in place, and new folders.

#include "veskcontentwidget.h"

#include "cloud/veskcontentmodelcloudlogic.h"
#include "common/featureswitches.h"
#include "diskchanges.h"
#include "rowidentity.h"
#include "util/dialogflags.h"
#include "util/fileicons.h"
#include "util/fileoperations.h"
#include "util/filetypes.h"
#include "util/localpaths.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/sources/veskcontentmodellocallogic.h"
#include "veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfileview/tasks/diskquestion.h"
#include "veskfileview/views/veskfilelistview.h"
#include "veskfileview/views/veskitemrenamingeditor.h"
#include "widgets/plaintext.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/vesktoastmanager.h"

#include <platform/files.h>

#include <QCursor>
#include <QDir>
#include <QFileInfo>

using namespace VeskFileListUtil;

namespace {

// Its name ends in ".link", which is neither shown nor edited.
bool isCloudLink(const FileInfo &item)
{
    return item.kind == CloudFileKind && isLinkFile(item.fileName);
}

FileInfo withName(const FileInfo &old, const QString &name)
{
    FileInfo item = old;
    item.fileName = name;
    item.displayName = isCloudLink(old) ? completeBaseNameOf(name) : name;
    if (item.kind != CloudFolderKind)
        item.setBaseName(completeBaseNameOf(item.displayName));
    if (!old.filePath().isEmpty())
        item.setFilePath(old.filePath().chopped(fileNameOf(old.filePath()).size()) + name);
    if (item.kind == LocalFileKind && !item.isLink && suffixOf(name) != suffixOf(old.fileName))
        item.icon = localFileIcon(item.filePath(), false);
    return item;
}

QString appTypeOf(const FileInfo &item)
{
    return appTypeOfSuffix(suffixOf(item.fileName));
}

} // namespace

void VeskContentWidget::onItemRenameButtonClicked(const QModelIndex &index)
{
    // A click on a name is reported late, and must not throw away what was typed since.
    if (m_listView->isRenaming() || m_diskQuestion->isBusy() || isCheckingPath())
        return;
    const FileInfo *item = VeskAbstractListContentModel::itemOf(index);
    if (!item || !item->available || !item->canRename || isFormItem(index))
        return;
    if (isDocCenterMode() && (item->cloudShareFlag || isRecentModelActive()))
        return;
    if (refusesRenameOfOpened(*item))
        return;
    m_listView->startRenaming(index, item->kind == LocalFileKind, false);
}

// Were the rename sent, the server could carry it out after the copy has been handed back under
// the old name; and the open ends the window, which a rename that waited would go with. The word
// leaves the download's progress box in the middle of the window readable.
bool VeskContentWidget::refusesRenameOfOpened(const FileInfo &item)
{
    const QString key = item.kind == CloudFileKind ? item.details->fileId : item.filePath();
    if (key.isEmpty() || !m_filesBeingOpened.contains(key))
        return false;
    showErrorToastAtFoot(markedArg(tr("\"%1\" is being opened and cannot be renamed now."),
                                   markedName(item.fileName)),
                         this);
    return true;
}

void VeskContentWidget::abandonRenaming()
{
    m_listView->abandonRenaming();
}

// A click that has just taken the row out of the selection, or added others, is no rename.
void VeskContentWidget::onViewSingleFocusPressed()
{
    const QModelIndex current = currentIndex();
    const QPoint cursor = m_listView->viewport()->mapFromGlobal(QCursor::pos());
    QModelIndex first;
    QModelIndex last;
    if (current.isValid() && current == m_listView->indexAt(cursor)
        && m_listView->isOnlySelected(current) && m_listView->visibleIndexRange(first, last)
        && current.row() >= first.row() && current.row() <= last.row()) {
        onItemRenameButtonClicked(current);
    }
}

void VeskContentWidget::onItemRenamingRequested(const QModelIndex &index, const QString &newName,
                                                bool isNew)
{
    const FileInfo *found = VeskAbstractListContentModel::itemOf(index);
    if (!found)
        return;
    const FileInfo old = *found;
    // The editor may have been opened before the file was.
    if (!isNew && refusesRenameOfOpened(old))
        return;
    const QString name = availableName(old, newName);
    if (name.isEmpty()) {
        reportRenameFailure();
        return;
    }
    const FileInfo renamed = withName(old, name);
    if (renamed.displayName == old.displayName && !isNew)
        return;

    const QModelIndex row = m_proxy->mapToSource(index);
    if ((old.kind & LocalMask) && old.available) {
        // The name is chosen again once the disk has said what the change in doubt has made.
        const auto again = [this, kept = QPersistentModelIndex(index), newName, isNew] {
            if (kept.isValid())
                onItemRenamingRequested(kept, newName, isNew);
        };
        if (!m_diskQuestion->deferWhileInDoubt(again))
            renameLocalItem(row, old, renamed, newName, isNew);
    } else if (old.kind & CloudMask)
        renameCloudItem(row, renamed, isNew);
}

// Empty when every variant of the name is taken.
QString VeskContentWidget::availableName(const FileInfo &item, const QString &typed) const
{
    const QString name = isCloudLink(item) ? typed + '.' + linkTypeName() : typed;
    const Qt::CaseSensitivity sensitivity =
        item.kind & LocalMask ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The rows of the other lists are no siblings of the folder's.
    if (name.compare(item.fileName, sensitivity) == 0 || !isFolderListShown())
        return name;
    return m_contentModel->uniqueItemName(name, item.kind & FolderLikeMask);
}

// The name is checked and taken on a worker, and the row takes it once the disk has. The name as
// typed is refused where the disk has it, be it a hidden file or a dangling link that the list does
// not show; otherwise the list's own free variant of it is taken. A rename whose answer comes after
// its deadline has the folder listed again.
void VeskContentWidget::renameLocalItem(const QModelIndex &row, const FileInfo &old,
                                        const FileInfo &renamed, const QString &typed, bool isNew)
{
    const LocalRenameRequest request{old.filePath(), withName(old, typed).filePath(),
                                     renamed.fileName};
    const QString folder = QFileInfo(old.filePath()).path();
    const bool asked = m_diskQuestion->askChange<LocalRename>(
        [request](platform::Cancellation &cancel) { return renameOnDisk(request, cancel); },
        [this, kept = QPersistentModelIndex(row), old, renamed, isNew](const LocalRename &rename) {
            finishLocalRename(kept, old, renamed, isNew, rename);
        },
        [this, folder](const LocalRename &) { lookAgainAt(folder); }, [this] { onRefreshView(); });
    if (!asked)
        reportRenameFailure();
}

void VeskContentWidget::finishLocalRename(const QPersistentModelIndex &row, const FileInfo &old,
                                          const FileInfo &renamed, bool isNew,
                                          const LocalRename &rename)
{
    if (rename.isTaken) {
        if (row.isValid() && VeskItemRenamingEditor::offerAnotherTry(this))
            m_listView->startRenaming(m_proxy->mapFromSource(row), old.kind == LocalFileKind,
                                      isNew);
    } else if (!rename.isDone) {
        if (rename.oldIsThere)
            reportRenameFailure();
        else
            reportVanishedItem();
    } else if (!row.isValid()) {
        // The list has moved on, and shows the folder anew when it comes back.
    } else if (!isRecentModelActive()) {
        if (isFolderListShown())
            m_contentModel->localLogic()->keepEdit(old.filePath(), renamed);
        showRenamedRow(row, renamed);
    } else if (appTypeOf(renamed).isEmpty()) {
        m_recentModel->recentLogic()->checkLocalFileRecordsExist();
    } else {
        m_recentModel->recentLogic()->updateRecentRecord(
            {{KindRole, int(LocalFileKind)},
             {AppTypeRole, appTypeOf(renamed)},
             {FilePathRole, old.filePath()},
             {FileNameRole, renamed.fileName},
             {IsRoamingRole, old.roaming},
             {AccessTimeRole, QDateTime::currentDateTime()}});
    }
}

// The row takes the name at once. Should the cloud refuse, the folder is loaded again.
void VeskContentWidget::renameCloudItem(const QModelIndex &row, const FileInfo &renamed, bool isNew)
{
    VeskContentModelCloudLogic *const cloud = m_contentModel->cloudLogic();
    if (!isNew && renamed.cloudShareFlag)
        cloud->renameCloudGroup(row, renamed.fileName);
    else if (!isNew)
        cloud->renameCloudItem(row, renamed.fileName);
    else if (renamed.kind == CloudFolderKind)
        cloud->createCloudFolder(renamed.fileName);

    if (!isRecentModelActive())
        cloud->keepEdit(RowIdentity::keyOf(*VeskAbstractListContentModel::itemOf(row)), renamed);
    if (isRecentModelActive() && !appTypeOf(renamed).isEmpty()) {
        m_recentModel->recentLogic()->updateRecentRecord({{KindRole, int(CloudFileKind)},
                                                          {AppTypeRole, appTypeOf(renamed)},
                                                          {FileIdRole, renamed.details->fileId},
                                                          {FileNameRole, renamed.fileName}});
    } else {
        showRenamedRow(row, renamed);
    }
}

void VeskContentWidget::showRenamedRow(const QModelIndex &row, const FileInfo &renamed)
{
    shownModel()->updateItem(renamed, row);
    if (m_viewConfig->isIconMode())
        m_listView->scheduleLayout(); // the name may take another number of lines
    revealRow(m_proxy->mapFromSource(row));
    showRowsOrEmptyContent(); // the new suffix may not pass the filter
    notifyFileNameList();

    // The name box still holds the old name, which can no longer be opened.
    if (fileDialogType() == OpenDialog)
        emit sigCurrentSelectionFileChanged(selectionIndexes());
}

void VeskContentWidget::reportVanishedItem()
{
    VeskMessageDlg box(QMessageBox::NoIcon, tr("Rename Fail"),
                       tr("Current File may have been moved, deleted or renamed"), this);
    box.addButton(QMessageBox::Ok, true);
    box.exec();

    if (isRecentModelActive())
        recheckVanishedRecords();
    else
        onRefreshView();
}

void VeskContentWidget::recheckVanishedRecords()
{
    if (isRecentModelActive())
        m_recentModel->recentLogic()->checkLocalFileRecordsExist();
}

void VeskContentWidget::reportRenameFailure()
{
    showErrorToast(tr("The item could not be renamed."), this);
}

// A local folder is made at once and then renamed; a cloud folder is made when it has its name.
void VeskContentWidget::onNewFolder()
{
    // No name is known to be free until the folder is listed. A click on the tool bar arrives
    // late, perhaps after the user has gone where no folder can be made, or before the first
    // folder has answered.
    if (!m_newFolderEnabled || !isFolderListShown() || m_listView->isLoading()
        || m_diskQuestion->isBusy()
        || (m_contentModel->currentLocationPath().isEmpty()
            && m_contentModel->currentLocationId().isEmpty()))
        return;
    // Its name is chosen once the list shows what the change in doubt has made.
    if (m_contentModel->currentLocationId().isEmpty()
        && m_diskQuestion->deferWhileInDoubt([this] { onNewFolder(); }))
        return;

    const QString parent = m_contentModel->currentLocationPath();
    const QString name = m_contentModel->uniqueItemName(tr("NewFolder"), true);
    if (name.isEmpty())
        reportFolderFailure();
    else if (!m_contentModel->currentLocationId().isEmpty())
        showNewFolder(CloudFolderKind, parent, name);
    else
        makeLocalFolder(parent, name);
}

void VeskContentWidget::makeLocalFolder(const QString &parent, const QString &name)
{
    m_diskQuestion->askChange<bool>(
        [parent, name](platform::Cancellation &cancel) {
            return makeFolderOnDisk(parent, name, cancel);
        },
        [this, parent, name](const bool &made) {
            if (!made)
                reportFolderFailure();
            else if (showsLocalFolder(parent))
                showNewFolder(LocalFolderKind, parent, name);
        },
        [this, parent, name](const bool &made) {
            // The user has moved on since: the folder is shown, not opened for its name.
            if (made && showsLocalFolder(parent))
                insertNewFolderRow(LocalFolderKind, parent, name);
        },
        [this] { onRefreshView(); });
}

bool VeskContentWidget::showsLocalFolder(const QString &folder) const
{
    return isFolderListShown() && m_contentModel->currentLocationId().isEmpty()
           && QDir::cleanPath(m_contentModel->currentLocationPath()) == QDir::cleanPath(folder);
}

// The change that was in doubt may have been made in part, or not at all.
void VeskContentWidget::lookAgainAt(const QString &folder)
{
    if (isRecentModelActive()) {
        recheckVanishedRecords();
    } else if (showsLocalFolder(folder) || isSearchModelActive()) {
        m_contentModel->localLogic()->forgetDeletes();
        onRefreshView();
    }
}

void VeskContentWidget::showNewFolder(int kind, const QString &parent, const QString &name)
{
    insertNewFolderRow(kind, parent, name);
    const QModelIndex index = m_proxy->mapFromSource(m_contentModel->indexNamed(name));
    revealRow(index);
    m_listView->startRenaming(index, false, true);
}

// A listing that has come meanwhile may hold the folder already. Its row is found by the lookup,
// as its free name was.
void VeskContentWidget::insertNewFolderRow(int kind, const QString &parent, const QString &name)
{
    if (m_contentModel->indexNamed(name).isValid())
        return;
    FileInfo folder;
    m_contentModel->fillNewItemInfo(folder, kind, name, parent);
    if (kind == LocalFolderKind)
        m_contentModel->localLogic()->keepEdit({}, folder);
    else
        m_contentModel->cloudLogic()->keepEdit({}, folder);
    m_contentModel->insertItemSorted(folder, false);
    showRowsOrEmptyContent();
}

void VeskContentWidget::reportFolderFailure()
{
    VeskMessageDlg(QMessageBox::Warning, tr("TEV Office"),
                   tr("Failed to create folder, please check your operation-rights."), this)
        .exec();
}

void VeskContentWidget::onCreateNewCloudFile(const QString &name)
{
    if (!isRecentModelActive() && !isSearchModelActive())
        m_contentModel->cloudLogic()->createCloudFile(name);
}
