// What the user does with rows: selecting, opening, menus, pins and keys.

#include "veskcontentwidget.h"

#include "cloud/veskcloudsvrproxy.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "util/dialogflags.h"
#include "util/rowqueries.h"
#include "veskfileview/menus/filemenurules.h"
#include "veskfileview/menus/veskfiledirmenu.h"
#include "veskfileview/menus/veskfilemenu.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/tasks/diskquestion.h"
#include "veskfileview/views/veskfilelistview.h"
#include "veskfileview/views/veskkeypredictor.h"

#include <QCursor>
#include <QKeyEvent>

using namespace VeskFileListUtil;

namespace {

using Self = VeskContentWidget;

// Held for the next key, which it changes.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

// In a save dialog the window decides what a local folder is for.
bool isOpenedByThePane(int kind)
{
    return kind == CloudFolderKind || (kind == LocalFolderKind && fileDialogType() == OpenDialog);
}

} // namespace

void VeskContentWidget::onCurrentSelectionChanged(const QItemSelection &selected)
{
    setFolderSelected(false);
    updateButtonStates();
    requestCloudFileInfo(selected);

    // Select-all of a large folder is one range, which no reader here walks through.
    const SelectedIndexes indexes = selectionIndexes();
    const QModelIndex first = indexes.first();
    const int kind = kindOf(first);
    // A cloud folder is listed anew at each change, which must not bring back an earlier choice.
    if (m_selectAfterLoad && first.isValid())
        m_selectAfterLoad = m_proxy->mapToSource(first) == m_contentModel->pendingSelectionIndex();

    emit sigCurrentSelectionFileChanged(indexes);
    if (!first.isValid())
        return;
    setFolderSelected(isOpenedByThePane(kind));
    if (fileDialogType() == OpenDialog)
        emit sigOpenSaveBtnEnable(true);
}

// Has the service bring its knowledge of a recent cloud file up to date; nobody awaits the answer.
void VeskContentWidget::requestCloudFileInfo(const QItemSelection &selected) const
{
    if (!isRecentModelActive())
        return;
    using tev::lumo::GetCloudFileInfoArg;
    for (const QModelIndex &index : selected.indexes()) {
        GetCloudFileInfoArg arg;
        arg.groudId = index.data(GroupIdRole).toString().toStdString();
        arg.fileId = index.data(FileIdRole).toString().toStdString();
        if (arg.groudId.empty() || arg.fileId.empty())
            continue;
        arg.__set_cacheOnly(false);
        arg.__set_subFileInfo(true);
        VeskCloudSvrProxy::instance()->asynCallEx("getCloudFileInfo",
                                                  Q_ARG(GetCloudFileInfoArg, arg));
    }
}

void VeskContentWidget::onItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (kindOf(index) & FileMask)
        emit sigCurrentSelectionFileChanged(SelectedIndexes::of({index}));
    onItemOpenBtnclicked({index});
}

// The rows are what the user chose to open, whatever else is selected: a folder that the pane
// enters, or files for the window.
void VeskContentWidget::onItemOpenBtnclicked(const QModelIndexList &indexes)
{
    const QModelIndex last = indexes.value(indexes.size() - 1);
    if (isOpenedByThePane(kindOf(last)))
        slot_openFolder(last);
    else
        emit sigMenuOpenFile();
}

// The selection rewrites the name box, so a.doc must not end on a.docx.
void VeskContentWidget::onFileNameComboBoxTextCompleted(const QString &text)
{
    if (text.isEmpty())
        return;

    int found = -1;
    for (int row = 0, rows = m_proxy->rowCount(); row < rows; ++row) {
        const QString &name = m_proxy->itemAt(row).fileName;
        if (name == text) {
            found = row;
            break;
        }
        if (found < 0 && name.startsWith(text, Qt::CaseInsensitive))
            found = row;
    }
    if (found >= 0)
        m_listView->selectIndex(m_proxy->index(found, 0), QItemSelectionModel::ClearAndSelect);
}

VeskFileMenu *VeskContentWidget::itemMenu()
{
    if (m_itemMenu)
        return m_itemMenu;

    using Menu = VeskFileMenu;
    m_itemMenu = new Menu(this);
    m_itemMenu->setProxyModel(m_proxy);
    connect(m_itemMenu, &Menu::sigActionOpen, this, &Self::onItemOpenBtnclicked);
    connect(m_itemMenu, &Menu::sigActionRename, this, &Self::onItemRenameButtonClicked);
    connect(m_itemMenu, &Menu::sigActionDelete, this, &Self::removeItems);
    connect(m_itemMenu, &Menu::sigActionPinOftenUse, this, &Self::onItemPinButtonClicked);
    connect(m_itemMenu, &Menu::sigShowMenu, m_listView, &VeskFileListView::setDelegateMenuIndex);
    return m_itemMenu;
}

VeskFileDirMenu *VeskContentWidget::blankMenu()
{
    if (m_blankMenu)
        return m_blankMenu;

    m_blankMenu = new VeskFileDirMenu(this);
    connect(m_blankMenu, &VeskFileDirMenu::sigActionRefresh, this, &Self::onRefreshView);
    connect(m_blankMenu, &VeskFileDirMenu::sigActionNewFolder, this, &Self::onNewFolder);
    return m_blankMenu;
}

bool VeskContentWidget::isMenuOpen() const
{
    return (m_itemMenu && m_itemMenu->isVisible()) || (m_blankMenu && m_blankMenu->isVisible());
}

void VeskContentWidget::onItemCustomContextMenuRequested(const QPoint &pos)
{
    if (isMenuOpen() || isRecentModelActive() || m_diskQuestion->isBusy())
        return;
    const QModelIndex cursorRow = m_proxy->mapToSource(m_listView->indexAt(pos));
    if (cursorRow.data(IsGroupedRole).toBool())
        return;

    QModelIndexList targets;
    for (const QItemSelectionRange &range : m_listView->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex target = m_proxy->mapToSource(m_proxy->index(row, 0));
            if (!shownModel()->items().at(target.row()).grouped)
                targets.append(target);
        }
    }
    if (targets.size() > 1 ? itemMenu()->setIndexes(targets, cursorRow)
                           : itemMenu()->setCurrentIndex(cursorRow)) {
        // For the menu key this is the current row, wherever the pointer is.
        popupItemMenu(m_listView->viewport()->mapToGlobal(pos));
    }
}

void VeskContentWidget::onItemMenuButtonClicked(const QModelIndex &index)
{
    if (!isMenuOpen() && !m_diskQuestion->isBusy() && !index.data(IsGroupedRole).toBool()
        && itemMenu()->setCurrentIndex(m_proxy->mapToSource(index))) {
        popupItemMenu(QCursor::pos());
    }
}

// What the menu offers may depend on whether its rows' files are still there, which a worker
// looks at first.
void VeskContentWidget::popupItemMenu(const QPoint &globalPos)
{
    const QStringList paths = itemMenu()->pathsToLookAt();
    if (paths.isEmpty()) {
        itemMenu()->setExistingPaths({});
        itemMenu()->popupAt(globalPos);
        return;
    }
    m_diskQuestion->ask<QStringList>(
        [paths](const platform::CancelTest &) { return existingAmong(paths); },
        [this, globalPos](const QStringList &existing) {
            if (isMenuOpen())
                return;
            itemMenu()->setExistingPaths(existing);
            itemMenu()->popupAt(globalPos);
        });
}

void VeskContentWidget::onBlankCustomContextMenuRequested()
{
    if (isMenuOpen() || m_listView->isLoading())
        return;
    blankMenu()->setRecentListShown(isRecentModelActive());
    blankMenu()->setNewFolderEnabled(m_newFolderEnabled);
    blankMenu()->popupAtCursor();
}

void VeskContentWidget::onItemPinButtonClicked(const QModelIndex &index)
{
    if (isPinnedToLocationList(index))
        unpin(index);
    else if (index.isValid())
        pin(index);
}

void VeskContentWidget::pin(const QModelIndex &index)
{
    const FileInfo item = *VeskAbstractListContentModel::itemOf(index);
    if (!(item.kind & CloudMask)) {
        emit sigPinFavoriteLocRequest(item.kind & LocalMask ? item.filePath() : QString(), {}, {},
                                      {}, item.kind);
        return;
    }
    // Only the service knows where a shared item really lies; its answer makes the request.
    if (m_contentModel->isInShareLocation()) {
        m_contentModel->cloudLogic()->requestPinLocationInfo(index, true, 1);
        return;
    }

    const FileDetails &ids = *item.details;
    if (ids.itemKey.isEmpty()) // a new folder that the cloud has not made
        return;
    const QString fileId = ids.fileId.isEmpty() ? ids.itemId : ids.fileId;
    const bool isLinkedFolder =
        (item.kind & FolderLikeMask) && item.sharedItem && fileId.toULongLong() != 0;
    const auto [path, id] = cloudLocationOf(index);
    emit sigPinFavoriteLocRequest(path, id, isLinkedFolder ? ids.itemGroupId : ids.groupId, fileId,
                                  item.kind);
}

void VeskContentWidget::unpin(const QModelIndex &index)
{
    const FileInfo item = *VeskAbstractListContentModel::itemOf(index);
    const QString path = item.kind & LocalMask ? item.filePath() : QString();
    if ((item.kind & CloudMask) || item.roaming) {
        const auto [fileId, groupId] = cloudIdsOfIndex(index);
        emit sigCancelPinFavoriteLocRequest(path, item.details->itemKey, groupId, fileId);
    } else {
        emit sigCancelPinFavoriteLocRequest(path, {}, {}, {});
    }
}

void VeskContentWidget::onItemCancelUpDownButtonClicked(const QModelIndex &index)
{
    if (VeskContentModelCloudLogic *cloud = currentCloudLogic(); cloud && index.isValid())
        cloud->cancelSyncTask(m_proxy->mapToSource(index));
}

// The keys that the view has passed on. Return on a file is the window's, and so is Return on a
// row that is only current: Qt makes a row current, unseen, when the view takes the focus.
void VeskContentWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = isListPageCurrent() ? event->key() : Qt::Key_unknown;
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QModelIndex current = currentIndex();
    if (isReturn && (kindOf(current) & FolderLikeMask) && m_listView->isIndexSelected(current))
        onItemDoubleClicked(current);
    else if (key == Qt::Key_Delete)
        removeItems(selectedIndexes());
    else if (key == Qt::Key_F2)
        onItemRenameButtonClicked(currentIndex());
    else
        QWidget::keyPressEvent(event);
}

void VeskContentWidget::onKeyPressed(int key, int modifiers)
{
    // Shift only writes a capital, which names hold; the other modifiers make a shortcut.
    const bool typing = (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (!isListPageCurrent() || isModifierKey(key) || (typing && typeAhead(key)))
        return;
    if (key == Qt::Key_Backspace && isSearchModelActive())
        leaveSearch(); // back from the results to the list that was searched
    else if (key == Qt::Key_Backspace && !isRecentModelActive())
        returnToPrevLocation();
    else if (key == Qt::Key_F5)
        refresh(true, true, true);
}

bool VeskContentWidget::typeAhead(int key)
{
    const QString prefix = m_keyPredictor->predict(key);
    if (prefix.isEmpty())
        return false;
    const QModelIndex found = typeAheadMatch(prefix);
    revealRow(found);
    return found.isValid();
}

// A name that is being typed stays on the row that it already names, which may be the start of
// other names too. The first letter, and the same letter again, go on to the next row.
QModelIndex VeskContentWidget::typeAheadMatch(const QString &prefix) const
{
    const bool sameLetter = prefix.count(prefix.front()) == prefix.size();
    const QString wanted = sameLetter ? prefix.left(1) : prefix;
    const QModelIndex start = currentIndex().isValid() ? currentIndex() : m_proxy->index(0, 0);
    const bool movesOn = prefix.size() > 1 ? sameLetter : m_listView->isIndexSelected(start);
    const bool takesStart =
        !movesOn && start.data(DisplayNameRole).toString().startsWith(wanted, Qt::CaseInsensitive);
    return takesStart ? start : m_proxy->findNextRow(DisplayNameRole, wanted, start.row());
}
