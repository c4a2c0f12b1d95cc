// Building and wiring the pane, its pages and its view modes.

#include "veskcontentwidget.h"

#include "cloud/veskcloudloginwidget.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "common/pickersettings.h"
#include "util/dialogflags.h"
#include "veskfilelistservice.h"
#include "veskfileview/delegates/veskcovermodedelegate.h"
#include "veskfileview/delegates/veskdetailmodedelegate.h"
#include "veskfileview/delegates/veskiconmodedelegate.h"
#include "veskfileview/models/shownnamesmodel.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfileview/models/veskfilelistsearchmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/sources/veskcontentmodellocallogic.h"
#include "veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfileview/sources/veskcontentmodelsearchlogic.h"
#include "veskfileview/tasks/diskquestion.h"
#include "veskfileview/tasks/windowwaits.h"
#include "veskfileview/views/choiceacrosssearch.h"
#include "veskfileview/views/filelistviewsetup.h"
#include "veskfileview/views/selectionkeeper.h"
#include "veskfileview/views/veskfilelistview.h"
#include "veskfileview/views/veskfilelistviewwithheader.h"
#include "veskfileview/views/veskkeypredictor.h"
#include "widgets/vesktoastmanager.h"

#include <platform/icons.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace VeskFileListUtil;

namespace {

using Self = VeskContentWidget;

// The chrono type lets setInterval() convert by itself: the 60 seconds become an interval of 60000
// milliseconds.
constexpr std::chrono::seconds SearchTimeout(60);

// A page that scrolls in a small window, which it would otherwise enlarge.
QWidget *scrollingPage(QWidget *content)
{
    // Made without a parent, so the caller must hand it to one; showLoginPage() does so through
    // the stack's addWidget(). The area in turn owns the content.
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Tab stops at the fields inside the page, not at the area around them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setBackgroundRole(QPalette::Base);
    // The content grows with the area, and scroll bars come only once the area is smaller than the
    // content's minimum size.
    area->setWidgetResizable(true);
    area->setWidget(content);
    makeScrollBarThin(area->verticalScrollBar(), area);
    makeScrollBarThin(area->horizontalScrollBar(), area);
    return area;
}

} // namespace

// The members are made in the order of their declaration in the class, whatever the order of this
// list. The models need m_viewConfig, m_shownNames needs m_proxy, and m_choiceAcrossSearch needs
// both the view and the proxy, so a member that is moved in the header must stay behind those it
// is given.
VeskContentWidget::VeskContentWidget(QWidget *parent)
    : QWidget(parent)
    , m_viewConfig(new provider::VeskViewConfigProvider(this))
    , m_contentModel(new VeskFileListContentModel(this, m_viewConfig))
    , m_recentModel(new VeskFileListRecentModel(this, m_viewConfig))
    , m_proxy(new VeskSortFilterProxyModel(this))
    , m_shownNames(new ShownNamesModel(m_proxy, this))
    , m_stack(new QStackedWidget(this))
    , m_viewWithHeader(new VeskFileListViewWithHeader(m_stack))
    , m_listView(new VeskFileListView(m_viewWithHeader))
    , m_detailDelegate(new VeskDetailModeDelegate(m_listView))
    , m_coverDelegate(new VeskCoverModeDelegate(m_listView))
    , m_iconDelegate(new VeskIconModeDelegate(m_listView))
    , m_keyPredictor(new VeskKeyPredictor(this))
    , m_diskQuestion(new DiskQuestion(this))
    , m_waits(new WindowWaits(this))
    , m_pathQuestion(new DiskQuestion(this))
    , m_choiceAcrossSearch(new ChoiceAcrossSearch(m_listView, m_proxy, this))
{
    // For queued connections and spies of the selection's signal.
    qRegisterMetaType<SelectedIndexes>();
    // So that the first rows of places can have the theme's icons.
    platform::prepareIcons();
    // An earlier dialog has left its own values.
    setDetailMode(true);
    setFolderSelected(false);

    setUpDelegates();
    setUpListView();
    connectListView();
    connectDataSources();
    // The two questions hold separate reasons in m_waits. When a look at a path ends while an
    // action's question is still out, only PathLook is released and the pointer stays busy.
    connect(m_diskQuestion, &DiskQuestion::busyChanged, m_waits,
            [this](bool busy) { m_waits->hold(WindowWaits::DiskAnswer, busy); });
    connect(m_pathQuestion, &DiskQuestion::busyChanged, m_waits,
            [this](bool busy) { m_waits->hold(WindowWaits::PathLook, busy); });
    connect(m_waits, &WindowWaits::changed, this, &Self::showBusyPointer);

    // A stack makes its first page current at once. The connection below comes later, so the focus
    // proxy from setUpListView() stands until the page really changes.
    m_stack->addWidget(m_viewWithHeader);
    // Until the first location is there, which may take a file system's while.
    m_listView->setLoading(true);
    // Tab would otherwise give the keyboard to the list while the login page hides it.
    connect(m_stack, &QStackedWidget::currentChanged, this,
            [this] { setFocusProxy(isListPageCurrent() ? m_listView : nullptr); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_stack);

    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(SearchTimeout);
    connect(&m_searchTimer, &QTimer::timeout, this, &Self::onSearchTimeout);
    watchRows();
}

// The view goes first: a dying model changes the selection, and a dying editor commits its name.
VeskContentWidget::~VeskContentWidget()
{
    // Those who show the waits may have gone before the pane.
    m_waits->blockSignals(true);
    cancelPathCheck();
    // From here on neither the selection changes nor the rename of a dying editor reach the pane's
    // slots through the view.
    m_listView->disconnect(this);
    // Takes the list page with the view and its delegates along, and the login page if there is
    // one. Left to Qt, the children would go in the order of the child list, where the models
    // stand before the view. The two models of rows are made by the pane as well, and go after
    // this with its other children.
    delete m_stack;
    // Goes before m_proxy, whose rows it reads.
    delete m_shownNames;
    delete m_proxy;
}

void VeskContentWidget::stopSteppedWork()
{
    m_listView->stopLayingOut();
}

void VeskContentWidget::setUpDelegates()
{
    using Delegate = VeskAbstractFileModeDelegate;
    for (Delegate *delegate : {m_detailDelegate, m_coverDelegate, m_iconDelegate}) {
        connect(delegate, &Delegate::singleFocusPressed, this, &Self::onViewSingleFocusPressed);
        connect(delegate, &Delegate::cancelUpDownButtonClicked, this,
                &Self::onItemCancelUpDownButtonClicked);
    }
    // The name, pin and menu clicks are wired for the detail mode alone. The two signals in the
    // loop above are heard from all three modes, so a new button must be connected in the place
    // that fits the modes that draw it.
    connect(m_detailDelegate, &Delegate::itemNameClicked, this, &Self::onItemRenameButtonClicked);
    connect(m_detailDelegate, &Delegate::pinButtonClicked, this, &Self::onItemPinButtonClicked);
    connect(m_detailDelegate, &Delegate::menuButtonClicked, this, &Self::onItemMenuButtonClicked);
}

void VeskContentWidget::setUpListView()
{
    // Focus given to the pane lands in the list. The constructor's handler for page changes takes
    // this proxy away and puts it back.
    setFocusProxy(m_listView);
    setUpFileListView(viewParts(), m_proxy);
}

FileListViewParts VeskContentWidget::viewParts() const
{
    // The values must stand in the order of the struct's fields. The three delegates have one
    // pointer type here, so two of them changed round would still compile and show up only as
    // wrongly drawn modes. The pointers are lent; the pane's widgets keep owning them.
    return {m_viewWithHeader, m_listView, m_detailDelegate, m_coverDelegate, m_iconDelegate};
}

void VeskContentWidget::connectListView()
{
    using View = VeskFileListView;
    connect(m_listView, &View::doubleClicked, this, &Self::onItemDoubleClicked);
    connect(m_listView, &View::viewSelectionChanged, this, &Self::onCurrentSelectionChanged);
    connect(m_listView, &View::customContextMenuRequested, this,
            &Self::onItemCustomContextMenuRequested);
    connect(m_listView, &View::blankAreaContextPressed, this,
            &Self::onBlankCustomContextMenuRequested);
    connect(m_listView, &View::renamingRequest, this, &Self::onItemRenamingRequested);
    connect(m_listView, &View::keyPressed, this, &Self::onKeyPressed);

    // A lost selection is reported as an empty one, so the slot that handles a change by the user
    // also handles this and the window hears of both in the same way.
    connect(new SelectionKeeper(m_listView, m_proxy, m_recentModel),
            &SelectionKeeper::selectionLost, this, [this] { onCurrentSelectionChanged({}); });
}

void VeskContentWidget::connectDataSources()
{
    using Cloud = VeskContentModelCloudLogic;
    using Recent = VeskContentModelRecentLogic;

    // Local and cloud folders fill the same m_contentModel, so one handler serves both sources.
    // The model goes along as an argument because the recent list uses the same slot with its own.
    const auto onFolderItems = [this] { onContentModelItemsAdd(m_contentModel); };
    connect(m_contentModel->localLogic(), &VeskContentModelLocalLogic::itemsAdded, this,
            onFolderItems);
    connect(m_contentModel->localLogic(), &VeskContentModelLocalLogic::localDirLoadFailed, this,
            &Self::reportLoadFailure);
    connect(m_contentModel->localLogic(), &VeskContentModelLocalLogic::itemsPartlyAdded, this,
            &Self::showRowsWhileListing);

    // A failed action in a folder has two slots: the refresh connected here and the report
    // connected in the loop at the end. Qt calls slots in the order of connection, so the refresh
    // starts first. The recent list's cloud logic gets only the report.
    const Cloud *cloud = m_contentModel->cloudLogic();
    connect(cloud, &Cloud::itemsAdded, this, onFolderItems);
    connect(cloud, &Cloud::cloudActionRequestFailed, this, &Self::onRefreshView);
    // The download box that was cancelled has gone; the files go on arriving.
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::transfersNotCanceled, this,
            [this] { showErrorToast(tr("The download could not be cancelled."), this); });
    connect(cloud, &Cloud::cloudDirLoadFailed, this, &Self::onContentModelCloudDirLoadFailed);
    connect(cloud, &Cloud::sigPinFavoriteLocRequest, this, &Self::sigPinFavoriteLocRequest);
    connect(cloud, &Cloud::pinRequestFailed, this, &Self::onCloudActionFailed);
    connect(cloud, &Cloud::sig_CreateFolderFinished, this, &Self::slot_createFolderFinished);

    const Recent *recent = m_recentModel->recentLogic();
    connect(recent, &Recent::itemsAdded, this, [this] { onContentModelItemsAdd(m_recentModel); });
    connect(recent, &Recent::sig_recentFileRecordsAdded, this, &Self::slot_recentFileRecordsAdded);
    // A list that has come ends the failure. Otherwise showRowsOrEmptyContent() would go on
    // showing RecentFailedState for a list that is merely empty.
    connect(recent, &Recent::sigRefreshRecordList, this, [this] { m_recentFailed = false; });
    connect(recent, &Recent::recentListFailed, this, &Self::onRecentListFailed);

    // The folder and the recent list each have a cloud logic of their own, so failures, doubts and
    // downloads must be heard from both.
    for (const Cloud *source : {m_contentModel->cloudLogic(), m_recentModel->cloudLogic()}) {
        connect(source, &Cloud::cloudActionRequestFailed, this, &Self::onCloudActionFailed);
        connect(source, &Cloud::cloudChangeInDoubt, this, &Self::onCloudChangeInDoubt);
        connect(source, &Cloud::cloudFileDownloaded, this, &Self::sigCloudFileDownloaded);
    }
}

// Rows also come and go unannounced: by a push from the cloud, or as a title loses its last record.
void VeskContentWidget::watchRows()
{
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &Self::notifyFileNameList);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &Self::notifyFileNameList);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &Self::notifyFileNameList);
    // A sort moves names to other rows.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &Self::notifyFileNameList);

    connect(m_proxy, &QAbstractItemModel::dataChanged, this, &Self::onRowsChanged);
    connect(m_proxy, &VeskSortFilterProxyModel::namesChanged, this, &Self::notifyFileNameList);
    // A long list is ordered on a worker after it has come: the row to select is found then.
    connect(m_proxy, &VeskSortFilterProxyModel::rowsOrdered, this, [this] {
        // The order matters: the state of the view first, then the choice from before a search,
        // and last the remembered row, which is revealed only if no row is current by then.
        showRowsOrEmptyContent();
        if (isFolderListShown())
            m_choiceAcrossSearch->giveBack();
        // The pending index belongs to m_contentModel, and the proxy can map it only while that
        // model is its source. The test for the folder list therefore has to come first.
        if (m_selectAfterLoad && isFolderListShown() && !currentIndex().isValid())
            revealRow(m_proxy->mapFromSource(m_contentModel->pendingSelectionIndex()));
    });

    // Starting a running timer only restarts it, so a burst of row changes before it fires ends in
    // one look at the rows and one renewal of the names.
    m_nameListTimer.setSingleShot(true);
    connect(&m_nameListTimer, &QTimer::timeout, this, [this] {
        showRowsOrEmptyContent();
        m_shownNames->refresh();
    });
}

QModelIndex VeskContentWidget::currentIndex() const
{
    return m_listView->currentIndex();
}

QModelIndexList VeskContentWidget::selectedIndexes() const
{
    return m_listView->selectedIndexes();
}

SelectedIndexes VeskContentWidget::selectionIndexes() const
{
    return m_listView->selectionIndexes();
}

QAbstractItemModel *VeskContentWidget::viewModel() const
{
    return m_proxy;
}

QAbstractItemModel *VeskContentWidget::shownNamesModel() const
{
    return m_shownNames;
}

void VeskContentWidget::currentLocation(QString &path, QString &id) const
{
    path = m_contentModel->currentLocationPath();
    id = m_contentModel->currentLocationId();
}

LocationMeta VeskContentWidget::currentLocationMeta() const
{
    return m_contentModel->currentLocationMeta();
}

QString VeskContentWidget::currentCloudPath() const
{
    return m_contentModel->cloudLogic()->currentCloudPath();
}

bool VeskContentWidget::isNameFree(const QString &name) const
{
    return !name.isEmpty() && !m_contentModel->showsFileName(name);
}

void VeskContentWidget::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
    m_listView->setSelectionMode(mode);
    // The flag is only ever set here, not cleared: after ExtendedSelection and then
    // SingleSelection the view selects single rows, but the flag stays true.
    m_multiSelectionRequested |= mode == QAbstractItemView::ExtendedSelection;
}

void VeskContentWidget::setExcludeCloudFilesForRecentTab(bool exclude)
{
    m_recentModel->setExcludeCloudFiles(exclude);
}

VeskAbstractListContentModel *VeskContentWidget::shownModel() const
{
    // The cast is not checked, so each source given to the proxy must derive from
    // VeskAbstractListContentModel. With no source the result is null, which matches neither the
    // folder nor the recent model.
    return static_cast<VeskAbstractListContentModel *>(m_proxy->sourceModel());
}

bool VeskContentWidget::isFolderListShown() const
{
    return shownModel() == m_contentModel;
}

bool VeskContentWidget::isRecentModelActive() const
{
    return shownModel() == m_recentModel;
}

bool VeskContentWidget::isSearchModelActive() const
{
    // The search model is made on first use. Without the first test, a proxy with no source would
    // compare null with null and pass for a search.
    return m_searchModel && shownModel() == m_searchModel;
}

VeskContentModelCloudLogic *VeskContentWidget::currentCloudLogic() const
{
    // Null while search results are shown, so callers must test the result before they use it.
    if (isRecentModelActive())
        return m_recentModel->cloudLogic();
    return isFolderListShown() ? m_contentModel->cloudLogic() : nullptr;
}

bool VeskContentWidget::isListPageCurrent() const
{
    return m_stack->currentWidget() == m_viewWithHeader;
}

// The view sets the pointer over its rows itself, so the rows get the busy one of their own.
void VeskContentWidget::showBusyPointer()
{
    for (QWidget *widget : {static_cast<QWidget *>(this), m_listView->viewport()}) {
        // Unsetting lets each widget inherit its parent's pointer again, where setting an arrow
        // would override it.
        if (m_waits->isWaiting())
            widget->setCursor(Qt::BusyCursor);
        else
            widget->unsetCursor();
    }
}

void VeskContentWidget::showListPage()
{
    // Turns the page and no more. The tool bar and the recent filter that showLoginPage() has
    // hidden by signal do not come back through this call.
    m_stack->setCurrentWidget(m_viewWithHeader);
}

void VeskContentWidget::showLoginPage()
{
    if (!m_loginPage) {
        m_loginPage = scrollingPage(new VeskCloudLoginWidget);
        m_stack->addWidget(m_loginPage);
    }
    // The change of page clears the focus proxy through currentChanged, before the window hears
    // the two signals below.
    m_stack->setCurrentWidget(m_loginPage);
    emit sigToolBarVisibal(false);
    emit sigRecentFilterVisible(false);
}

void VeskContentWidget::showRowsOrEmptyContent()
{
    // Rows that have come but are not yet in order are not an empty list.
    if (m_proxy->isOrdering() && m_proxy->rowCount() == 0)
        return;
    using View = VeskFileListView;
    // A folder whose listing failed is not known to be empty, and must not look so.
    const int emptyFolder =
        m_listingState == Failed ? View::LoadFailedState : View::EmptyFolderState;
    // An unavailable search outranks a failed one: with both flags set, the view shows
    // SearchUnavailableState.
    const int noResult = m_searchUnavailable ? View::SearchUnavailableState
                         : m_searchFailed    ? View::SearchFailedState
                                             : View::NoResultState;
    const int noRecord = m_recentFailed ? View::RecentFailedState
                         : !VeskContentModelRecentLogic::isDataSourceAvailable()
                             ? View::RecentUnavailableState
                             : View::EmptyRecentState;
    // Rows outrank every failure: a listing that failed after three rows had come still shows
    // those three. Only without a visible row does the list that is shown choose the state, for
    // example LoadFailedState for a failed folder.
    m_listView->setStateType(hasShownRow()           ? View::RowsState
                             : isRecentModelActive() ? noRecord
                             : isFolderListShown()   ? emptyFolder
                             : isSearchModelActive() ? noResult
                                                     : View::DefaultEmptyState);
}

// A record whose file has gone stays in the recent list, but takes no room there.
bool VeskContentWidget::hasShownRow() const
{
    // Stops at the first row that counts, and walks the whole list only if none does. A list of
    // one grouped row and two that take no room gives false, though rowCount() is 3.
    for (int row = 0, rows = m_proxy->rowCount(); row < rows; ++row) {
        const FileInfo &item = m_proxy->itemAt(row);
        if (!item.grouped && !VeskAbstractFileModeDelegate::takesNoRoom(item))
            return true;
    }
    return false;
}

// A selected row that is hidden leaves the selection, and a list that hides its last row shows
// that it is empty.
void VeskContentWidget::onRowsChanged(const QModelIndex &first, const QModelIndex &last,
                                      const QVector<int> &roles)
{
    // By Qt's convention an empty list of roles means that anything may have changed, so it is not
    // skipped. A change that names other roles only, such as a new picture, cannot hide a row and
    // is spared the walk.
    if (!roles.isEmpty() && !roles.contains(AvailableRole))
        return;
    QItemSelectionModel *selection = m_listView->selectionModel();
    // Gathered first and deselected in one call, so the selection changes once rather than once
    // for each row. If rows 2 to 5 changed and only row 3 is both selected and without room, row 3
    // alone leaves.
    QItemSelection hidden;
    for (int row = first.row(); row <= last.row(); ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        if (selection->isSelected(index)
            && VeskAbstractFileModeDelegate::takesNoRoom(m_proxy->itemAt(row)))
            hidden.select(index, index);
    }
    if (!hidden.isEmpty())
        selection->select(hidden, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // The state is tested first because it costs nothing; the rows are walked only while the view
    // still claims to have some.
    if (m_listView->stateType() == VeskFileListView::RowsState && !hasShownRow())
        showRowsOrEmptyContent();
}

void VeskContentWidget::revealRow(const QModelIndex &index)
{
    // Mapping a row that the filter hides gives an invalid index. Passing that on would take the
    // current row away, so nothing is done.
    if (!index.isValid())
        return;
    m_listView->setCurrentIndex(index);
    m_listView->scrollTo(index);
}

void VeskContentWidget::setViewMode(int mode)
{
    // The mode arrives as a plain int and viewMode() casts without a check, so only the four known
    // values get through to the configuration. A repeated mode is dropped too, which saves a new
    // layout.
    const bool details = mode == provider::DetailsMode;
    const bool icons = mode == provider::LargeIconsMode || mode == provider::ExtraLargeIconsMode;
    if (mode == viewMode() || !(details || icons || mode == provider::CoverMode))
        return;

    if (showFileListMode(viewParts(), m_viewConfig, mode))
        requestThumbnails();
}

provider::ViewMode VeskContentWidget::viewMode() const
{
    return provider::ViewMode(m_viewConfig->viewMode());
}

void VeskContentWidget::saveViewMode() const
{
    storeViewModeSetting(viewMode());
}

void VeskContentWidget::requestThumbnails()
{
    // An empty identifier marks a local folder, so it decides between the local and the cloud
    // source. The recent list matches no branch, and nothing is requested for it here.
    if (isSearchModelActive())
        m_searchModel->searchLogic()->requestThumbnails();
    else if (isFolderListShown() && m_contentModel->currentLocationId().isEmpty())
        m_contentModel->localLogic()->requestThumbnails();
    else if (isFolderListShown())
        m_contentModel->cloudLogic()->requestImageThumbnails();
}
