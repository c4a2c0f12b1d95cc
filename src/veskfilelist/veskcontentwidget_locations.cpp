// Showing a folder or the recent list, moving through the history, and what the window is told.

#include "veskcontentwidget.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "locationidentifiers.h"
#include "util/changeindoubt.h"
#include "util/cloudnames.h"
#include "util/cloudpaths.h"
#include "util/dialogflags.h"
#include "util/drives.h"
#include "util/localpaths.h"
#include "veskfilelistservice.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/sources/veskcontentmodellocallogic.h"
#include "veskfileview/tasks/localpathfacts.h"
#include "veskfileview/views/choiceacrosssearch.h"
#include "veskfileview/views/veskfilelistview.h"
#include "veskfileview/views/veskfilelistviewwithheader.h"
#include "widgets/vesktoastmanager.h"

using namespace VeskFileListUtil;

// Brings a folder or the recent list on screen and tells the window what can be done there.
// requestLocation has a local path looked at, showLocation puts the folder model behind the proxy,
// and loadLocation asks for the rows, which onContentModelItemsAdd or
// onContentModelCloudDirLoadFailed later answers for. The history moves, the parent step and the
// opened rows join the same path, while refresh enters it at loadLocation and so adds no step to
// the history. Proxy, selection mode and listing state are shared by the lists, so each switch
// sets them anew.
void VeskContentWidget::requestLocationFiles(const QString &path, const QString &id)
{
    requestLocation(path, id, {});
}

// A local folder is looked at on a worker first, for where its links lead. `requested` follows
// the request, once it is made.
void VeskContentWidget::requestLocation(const QString &path, const QString &id,
                                        const std::function<void()> &requested)
{
    // An id means a cloud folder, and a path without a leading slash is one of the named places;
    // neither can be looked at on disk, so both open within this call and `requested` runs before
    // it returns.
    if (!id.isEmpty() || !path.startsWith('/')) {
        showLocation(path, id);
        if (requested)
            requested();
        return;
    }
    // Kept now because the answer comes in a later turn: moveInHistory has by then switched the
    // history on again, and its step would be recorded as a new visit.
    const bool recorded = m_contentModel->isHistoryEnabled();
    // If the check is given up, the answer is not run: the old list stays and `requested` is never
    // called.
    checkLocalPath(path, [this, recorded, requested](const LocalPathFacts &facts) {
        m_contentModel->setHistoryEnabled(recorded);
        showLocation(facts.followed, {});
        m_contentModel->setHistoryEnabled(true);
        if (requested)
            requested();
    });
}

// Opens a location without looking at the disk, so local callers come here with a path that has
// been checked. The steps depend on their order: what belongs to the list being left is settled
// first, then the proxy changes its model, then the load starts, and only after that does the
// model take the new location as its current one.
void VeskContentWidget::showLocation(const QString &requestedPath, const QString &id)
{
    // A check still running for another folder would otherwise open that folder over this one.
    cancelPathCheck();
    // requestRecentFiles narrows the view to single selection; this undoes it.
    if (m_multiSelectionRequested)
        m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    finishPendingLocalSearch();

    QString path = requestedPath;
    // Listeners get the path as it was asked for, still empty where the root is about to take its
    // place.
    emit sig_notifyDoRequestLocationFiles(path, id);
    if (path.isEmpty() && id.isEmpty())
        path = VeskContentModelLocalLogic::rootIdentifier();

    if (isRecentModelActive())
        m_recentModel->clearItems();
    // Search results leave the folder's rows in place, and with them what was chosen there.
    if (!isSearchModelActive() || !m_contentModel->isCurrentLocation(path, id))
        m_choiceAcrossSearch->forget();
    m_proxy->setSourceModel(m_contentModel);
    m_pageBeforeSearch = PageBeforeSearch::Location;
    // False for a path that is empty beside an id, or for a cloud folder without a login. The
    // location is then not made current.
    if (!loadLocation(path, id, false)) {
        m_choiceAcrossSearch->forget();
        emit sigOpenSaveBtnEnable(false);
        return;
    }

    m_viewWithHeader->setHeaderVisible(!isOtherLocation(path) && !m_viewConfig->isIconMode());
    // Must follow loadLocation, which writes the selection into the history entry being left and
    // compares the new location with the old one. The calls below read the current location, so
    // they must come after.
    m_contentModel->requestLocation(path, id, false, true);
    notifyNavigationStatus();
    updateButtonStates();
    applyFilters();
    m_viewWithHeader->setSortEnabled(true);
    m_viewWithHeader->showNormalColumns();
    m_choiceAcrossSearch->giveBack();
}

// Starts a listing and tells whether the location could be asked for; the rows may come much
// later. Reloading the current folder leaves its rows in the model, any other location empties it
// first.
bool VeskContentWidget::loadLocation(const QString &path, const QString &id, bool selectAfterLoad)
{
    if (path.isEmpty())
        return false;

    // Has to come before the rows are cleared, since it reads the selected one.
    rememberSelection();
    // Both kinds of request are dropped, as the folder left behind may be of the other kind than
    // the new one.
    m_contentModel->cloudLogic()->clearRequestedDir();
    m_contentModel->localLogic()->clearRequestingPath();
    // Set before the load starts, because a location that nothing lists is reported as finished
    // before loadLocalFolder returns, and would be set back to Loading.
    m_listingState = Loading;
    m_listView->setListingGoesOn(false);
    m_selectAfterLoad = selectAfterLoad;
    m_listedDuringRemoval = true;

    // Should the load fail, one folder's files must not stand under another's name.
    if (!m_contentModel->isCurrentLocation(path, id))
        m_contentModel->clearItems();
    m_listView->setSearchMode(false, {});
    if (!id.isEmpty())
        return loadCloudFolder(path, id);
    loadLocalFolder(path);
    return true;
}

// A reload keeps the old rows on screen until the new ones are there.
void VeskContentWidget::loadLocalFolder(const QString &path)
{
    showListPage();
    if (isOtherLocation(path)) {
        onContentModelItemsAdd(m_contentModel); // nothing lists it
        return;
    }
    // Coming from another folder the model is empty and the loading display shows; reloading a
    // folder with 12 rows leaves the 12 in view.
    if (m_contentModel->rowCount() == 0)
        m_listView->setLoading(true);
    m_contentModel->localLogic()->loadDirectory(VeskFileListService::instance()->threadTaskPoster(),
                                                path, m_openDirDialog);
}

// Without a login the rows go even on a reload of the same folder, and the false stops
// showLocation before it makes the location current.
bool VeskContentWidget::loadCloudFolder(const QString &path, const QString &id)
{
    if (!VeskContentModelCloudLogic::isLogined()) {
        m_contentModel->clearItems();
        showLoginPage();
        return false;
    }
    showListPage();
    m_listView->setLoading(true);
    m_contentModel->cloudLogic()->loadCloudDir(path, id);
    return true;
}

// Three cases: a selected row is noted in the current history entry by name and keys; no row in a
// finished list means that nothing is chosen, so the pending choice is dropped; no row while
// loading only means that the rows are not there yet, so the pending choice stays. Two quick
// refreshes therefore do not lose it.
void VeskContentWidget::rememberSelection()
{
    if (const FileInfo *item =
            VeskAbstractListContentModel::itemOf(m_listView->currentSelectedIndex())) {
        m_contentModel->updateCurrentHistoryEntry(item->fileName, item->details->itemKey,
                                                  item->details->selectionKey);
    } else if (!m_listView->isLoading()) {
        m_contentModel->clearPendingSelection();
    }
}

// The counterpart of showLocation for the recent list. It makes no history entry, and the folder
// model keeps its current location.
void VeskContentWidget::requestRecentFiles()
{
    cancelPathCheck();
    m_choiceAcrossSearch->forget();
    if (m_listView->selectionMode() == QAbstractItemView::ExtendedSelection)
        m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    finishPendingLocalSearch();

    // Asked before the proxy gets its new model, while the answer still concerns the list being
    // left.
    if (isFolderListShown())
        m_contentModel->clearItems();
    if (isDocCenterMode())
        m_proxy->setSortRole(AccessTimeRole);
    showListPage();
    m_viewWithHeader->setHeaderVisible(!m_viewConfig->isIconMode());
    m_viewWithHeader->setSortEnabled(false);
    m_viewWithHeader->showPathColumns();

    // Comes before the reload, since onContentModelItemsAdd passes over rows of a model that is
    // not shown.
    m_proxy->setSourceModel(m_recentModel);
    m_pageBeforeSearch = PageBeforeSearch::RecentList;
    m_listView->scrollToTop();
    m_listView->setSearchMode(false, {});
    // The folder left behind may still have been loading.
    m_listView->setLoading(false);
    m_recentModel->reload();
    applyFilters();
    updateButtonStates();
}

void VeskContentWidget::returnToPrevLocation()
{
    moveInHistory(false);
}

void VeskContentWidget::forwardToNextLocation()
{
    moveInHistory(true);
}

// Reads the neighbouring entry without moving, opens it with recording off, and takes the step
// only once the location is there. With nothing in that direction, path and id are both empty and
// nothing happens.
void VeskContentWidget::moveInHistory(bool forward)
{
    QString id;
    bool external = false;
    const QString path = forward ? m_contentModel->nextHistoryEntry(id, external)
                                 : m_contentModel->previousHistoryEntry(id, external);
    if (path.isEmpty() && id.isEmpty())
        return;

    const auto moved = [this, forward, path, id] {
        // The location may not have opened, for want of a login for example. The history then
        // stays where it is, unless the path is still being checked.
        if (!m_contentModel->isCurrentLocation(path, id) && !isCheckingPath(path))
            return;
        m_contentModel->setHistoryEnabled(true);
        m_contentModel->moveInHistory(forward, 1);
        // showLocation has announced the status already, but from before the step; back and
        // forward have changed since.
        notifyNavigationStatus();
        notifyNavTreeActive();
    };
    m_contentModel->setHistoryEnabled(false);
    if (external) {
        // The receiver opens the location in place of requestLocation, with recording off for as
        // long as the signal is being handled.
        emit externalLocationFilesRequest(path, id);
        m_contentModel->setHistoryEnabled(true);
        moved();
        return;
    }
    requestLocation(path, id, moved);
    // Safe to switch on at once for a local folder too: requestLocation has kept the earlier
    // setting for its answer.
    m_contentModel->setHistoryEnabled(true);
}

// Going up is recorded like any other visit. Should path and id both come back empty, showLocation
// opens the root.
void VeskContentWidget::goToParentLocation()
{
    QString id;
    bool external = false;
    const QString path = m_contentModel->parentLocation(id, external);
    requestLocation(path, id, [this] { notifyNavTreeActive(); });
}

// The flags count differently by list. The recent list uses `keepSelection`, which when false also
// drops the name filters, and `roamingFlag`; a folder uses `selectAfterLoad` and `keepSelection`;
// a search uses none and runs its keyword again.
void VeskContentWidget::refresh(bool selectAfterLoad, bool keepSelection, bool roamingFlag)
{
    if (isRecentModelActive()) {
        m_listView->scrollToTop();
        if (!keepSelection) {
            m_listView->setCurrentIndex({});
            m_proxy->clearNameFilters();
        }
        m_recentModel->refreshRoamingRecords(true, roamingFlag);
    } else if (isFolderListShown()) {
        // Holds for this load request alone; left on, it would carry over to the next folder.
        m_contentModel->setRestoreSelection(keepSelection);
        loadLocation(m_contentModel->currentLocationPath(), m_contentModel->currentLocationId(),
                     selectAfterLoad);
        m_contentModel->setRestoreSelection(false);
    } else if (isSearchModelActive()) {
        onRequestSearchFile(m_searchKeyword);
    }
}

void VeskContentWidget::onRefreshView()
{
    refresh(true, false, false);
}

void VeskContentWidget::slot_createFolderFinished()
{
    refresh(true, true, false);
}

// Nothing is lost while another list is shown, as requestRecentFiles reloads on the way in.
void VeskContentWidget::slot_recentFileRecordsAdded()
{
    if (isRecentModelActive())
        m_recentModel->reload();
}

void VeskContentWidget::onContentModelItemsAdd(const VeskAbstractListContentModel *model)
{
    // The folder's listing ends even when its rows are out of sight, since those who wait for
    // listingFinished wait for the folder and not for the view.
    if (model == m_contentModel)
        finishListing(Listed);
    if (model != shownModel())
        return;

    // Rows have come, but a running path check still counts as loading; endPathCheck sets this
    // right later.
    m_listView->setLoading(isCheckingPath());
    if (m_proxy->rowCount() == 0)
        writeLogInfo("onContentModelItemsAdd", __LINE__, "sort proxy model is empty");
    showRowsOrEmptyContent();
    // Rows that a reload kept keep the user's selection and scroll as they are.
    if (m_selectAfterLoad && isFolderListShown() && !currentIndex().isValid())
        revealRow(m_proxy->mapFromSource(m_contentModel->pendingSelectionIndex()));
    notifyFileNameList();
}

// The listing goes on: it still counts as loading, but the rows that have come are there to see.
void VeskContentWidget::showRowsWhileListing()
{
    if (!isFolderListShown())
        return;
    m_listView->setLoading(isCheckingPath());
    m_listView->setListingGoesOn(m_listingState == Loading);
    showRowsOrEmptyContent();
}

void VeskContentWidget::finishListing(ListingState state)
{
    m_listView->setListingGoesOn(false);
    // Set before the signal, so that a receiver asking for the state gets the new one.
    m_listingState = state;
    emit listingFinished(state == Listed);
}

const FileInfoList &VeskContentWidget::folderItems() const
{
    // The folder's rows whichever list is shown, and not those of the search or the recent list.
    return m_contentModel->items();
}

void VeskContentWidget::onContentModelCloudDirLoadFailed()
{
    // Recorded even when another list is shown; only the display and the toast are for a visible
    // folder.
    finishListing(Failed);
    if (!isFolderListShown())
        return;
    m_listView->setLoading(isCheckingPath());
    showRowsOrEmptyContent();
    if (VeskContentModelCloudLogic::isLogined())
        reportLoadFailure();
}

void VeskContentWidget::reportLoadFailure()
{
    if (isFolderListShown())
        showErrorToast(tr("Failed to load the folder, please try again."), this);
}

void VeskContentWidget::onRecentListFailed()
{
    // Noted even if the recent list is out of sight, and before the empty content is chosen.
    m_recentFailed = true;
    if (!isRecentModelActive())
        return;
    showRowsOrEmptyContent();
    showErrorToast(tr("The recent list could not be loaded, please try again."), this);
}

// Its folder's listing, asked for already, brings the rows that show what was made.
void VeskContentWidget::onCloudChangeInDoubt()
{
    reportChangeInDoubt(this);
}

void VeskContentWidget::onCloudActionFailed()
{
    showErrorToast(tr("The cloud operation failed, please try again."), this);
}

void VeskContentWidget::slot_openFolder(const QModelIndex &index)
{
    const int kind = index.data(KindRole).toInt();
    if (kind == LocalFolderKind)
        openLocalFolder(index);
    else if (kind == CloudFolderKind)
        openCloudFolder(index);
}

// The order of the tests matters: a link is replaced by its target first, so that a link to a
// network place is also handed to the window and not looked at from here.
void VeskContentWidget::openLocalFolder(const QModelIndex &index)
{
    QString path = index.data(FilePathRole).toString();
    if (path.isEmpty())
        return;
    if (path == sysDialogVirtualPath()) {
        emit sig_requestSysFileDialog();
        return;
    }
    if (index.data(IsLinkRole).toBool())
        path = index.data(LinkTargetRole).toString();

    if (isNetworkPath(path)) {
        emit sig_goToLocation(path, {});
        return;
    }
    // The row may be older than what is there now.
    const QPersistentModelIndex row(index);
    checkLocalPath(path,
                   [this, row](const LocalPathFacts &facts) { enterCheckedFolder(row, facts); });
}

// The row may have vanished during the check, which leaves `index` invalid; the folder is still
// entered, only without the row's data.
void VeskContentWidget::enterCheckedFolder(const QModelIndex &index, const LocalPathFacts &facts)
{
    if (facts.isMissing()) {
        showErrorToast(tr("Target path is not exist"), this);
    } else if (facts.accessDenied) {
        showErrorToast(tr("Please turn on folder access first"), this);
    } else if (facts.isFile()) {
        // A file has taken the folder's place: the list is to show it as what it is.
        refresh(true, true, false);
    } else {
        // Has to precede showLocation, which clears the rows that the index belongs to.
        if (isOpenDirDialog() && index.isValid())
            m_contentModel->setCurrentLocationMeta(index);
        showLocation(facts.followed, {});
    }
}

void VeskContentWidget::openCloudFolder(const QModelIndex &index)
{
    // A new folder that the cloud has not made has no key, and no place of its own to lead to.
    if (index.data(ItemKeyRole).toString().isEmpty()) {
        showErrorToast(tr("Target path is not exist"), this);
        return;
    }
    if (isOpenDirDialog())
        m_contentModel->setCurrentLocationMeta(index);
    const auto [path, id] = cloudLocationOf(index);
    requestLocationFiles(path, id);
}

// Names extend the path and keys extend the id, one step each, so both describe the same folder.
// The row must belong to the current folder, from which both start.
QPair<QString, QString> VeskContentWidget::cloudLocationOf(const QModelIndex &index) const
{
    const auto join = &VeskContentModelCloudLogic::joinCloudPath;
    return {join(m_contentModel->currentLocationPath(), index.data(FileNameRole).toString()),
            join(m_contentModel->currentLocationId(), index.data(ItemKeyRole).toString())};
}

// Runs at each change of selection too: an open dialog's button goes off here, and
// onCurrentSelectionChanged switches it on again if a row is selected. A save dialog in a folder
// keeps what announceFolderStates has set.
void VeskContentWidget::updateButtonStates()
{
    if (isFolderListShown()) {
        announceFolderStates();
        if (isOpenDirDialog())
            return;
    } else if (isRecentModelActive()) {
        emit sigToolBarVisibal(false);
        emit sigRecentFilterVisible(true);
    } else if (isSearchModelActive()) {
        emit sigRecentFilterVisible(false);
        if (fileDialogType() == SaveDialog)
            emit sigOpenSaveBtnEnable(false);
        emit sigNewDirBtnEnable(false);
    }

    if (m_openDirDialog)
        emit sigOpenSaveBtnEnable(true);
    else if (fileDialogType() == OpenDialog)
        emit sigOpenSaveBtnEnable(false); // until something is selected
}

void VeskContentWidget::announceFolderStates()
{
    emit sigRequestLocationFilesSuccess();

    const QString path = m_contentModel->currentLocationPath();
    const QString id = m_contentModel->currentLocationId();
    emit sigToolBarVisibal(!isOtherLocation(path));
    emit sigRecentFilterVisible(false);

    // False where the place only lists other places, such as the team root, the shares or the team
    // list.
    const bool takesItems = !isOtherLocation(path) && !isTeamRootPath(path, id, isCompanyAccount())
                            && !isSharesRoot(path, id) && !isTeamListPath(id);
    // The drives are no folder that a new one could go into.
    emit sigNewDirBtnEnable(takesItems && path != LocationIdentifier::LocalRootDir);
    // Here only the cloud root can be refused: with m_allowMyCloudRoot false,
    // myCloudDocumentName() switches the button off, while any other path leaves it on whatever
    // takesItems says.
    if (isOpenDirDialog() && !isDocCenterMode())
        emit sigOpenSaveBtnEnable(m_allowMyCloudRoot || path != myCloudDocumentName());
    else if (isOpenDirDialog() || fileDialogType() == SaveDialog)
        emit sigOpenSaveBtnEnable(takesItems);
}

// Back, forward and up are offered when the model has a path for them, so this must follow any
// change of location or history.
void VeskContentWidget::notifyNavigationStatus()
{
    emit locationNavStatusChanged(m_contentModel->currentLocationPath(),
                                  m_contentModel->currentLocationId(),
                                  !m_contentModel->previousHistoryPath().isEmpty(),
                                  !m_contentModel->nextHistoryPath().isEmpty(),
                                  !m_contentModel->parentLocationPath().isEmpty(), true, true);
}

// Sent after steps through the history and to the parent, where the move did not start in the
// tree.
void VeskContentWidget::notifyNavTreeActive()
{
    emit sigNavTreeActiveChanged(m_contentModel->currentLocationPath(),
                                 m_contentModel->currentLocationId());
}

// In a turn of the event loop of its own, and once: the change before it may have taken a while.
void VeskContentWidget::notifyFileNameList()
{
    m_nameListTimer.start();
}
