#include "vesknavigationtree.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudsvrproxy.h"
#include "cloud/veskcloudutil.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/veskdialogexproxy.h"
#include "locations/vesklocationlistdelegate.h"
#include "locations/vesklocationlistspecialmodel.h"
#include "locations/vesklocationlistview.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "vesknavigationtreebottomwidget.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/veskscrollbarstyle.h"
#include "widgets/vesktitlemenubar.h"
#include "widgets/vesktoastmanager.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QDir>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace VeskFileListUtil;
using Tree = VeskNavigationTree;

namespace {

constexpr int ScrollBarThickness = 4;
// Sizes at 100 %.
constexpr int MinimumWidth = 160;
constexpr QSize PreferredSize{200, 500};
constexpr int Spacing = 5;
constexpr QMargins Margins{16, 0, 0, 18};
constexpr int EntrySpacing = 2;
constexpr int ScrollBarShift = 1; // to the right of its usual place
constexpr int BottomHeight = 48;

// Where the user last was below an entry.
constexpr int LastVisitedPathRole = EntryText1Role;
constexpr int LastVisitedIdRole = EntryText2Role;

bool isSameLocation(const Location &a, const Location &b)
{
    return a.isCloud() ? a.id == b.id : a.path == b.path;
}

} // namespace

VeskNavigationTree::VeskNavigationTree(QWidget *parent)
    : QWidget(parent)
{
    m_companiesTimer.setSingleShot(true);
    m_replyTimer.setSingleShot(true);
}

VeskNavigationTree::~VeskNavigationTree()
{
    dropFolderQuestion();
    // The view goes before the model, and both while this object can still take their signals.
    delete m_listView;
    delete m_model;
}

void VeskNavigationTree::init()
{
    if (m_model)
        return;
    setMinimumWidth(dpiScaledInt(MinimumWidth));
    m_userId = VeskCloudProxy::currentUserId();
    m_originPath = param(DialogKey::InitialDir).toString();

    initModel();
    initUi();
    initConnections();
    loadLastMemoryPathInfo();
    if (vyn::product::isOverseasVersion())
        applyOverseasLastLocationDefault();
    awaitCompanies();
}

void VeskNavigationTree::selectLocation(const QString &path, const QString &id, bool requestFiles)
{
    if (!m_model)
        return;
    if (path.isEmpty()) {
        makeCurrent(0);
        return;
    }
    const Location location{path, id};
    if (requestFiles)
        requestLocation(location);

    const bool company = isCompanyInMultiAccount();
    int row = rowOfLocation(m_model->items(), location, company);
    if (row < 0 && (!location.isCloud() || !VeskCloudUtil::isLogined()))
        row = m_model->rowOfIdentifier(LocationIdentifier::LocalRootDir);
    else if (row < 0 && !company)
        row = m_model->rowOfIdentifier(LocationIdentifier::CloudRoot);
    if (row >= 0)
        makeCurrent(row);
    // The entry that loses the highlight was not left by a click, so it has nothing to remember.
    m_previousIndex = QModelIndex();
}

void VeskNavigationTree::selectLocationById(const QString &locationId, bool click)
{
    if (!m_model)
        return;
    if (locationId.isEmpty()) {
        makeCurrent(-1);
        return;
    }
    const int row = m_model->rowOfIdentifier(locationId);
    if (row < 0 && m_listView->currentIndex().isValid())
        return;
    makeCurrent(qMax(row, 0));
    if (click || row < 0)
        onItemClicked(m_listView->currentIndex());
}

bool VeskNavigationTree::isCurrentLocation(const QString &path, const QString &id) const
{
    if (id != m_currentLocation.id)
        return false;
    if (m_currentLocation.isCloud() || path.isEmpty() || m_currentLocation.path.isEmpty())
        return path == m_currentLocation.path;
    // By the text: asked on every button's statistics, where the folder may no longer answer.
    return QDir::cleanPath(path) == QDir::cleanPath(m_currentLocation.path);
}

bool VeskNavigationTree::isCompanyLocationPath(const QString &path) const
{
    const auto holdsPath = [&](const FileInfo &entry) {
        return entry.filePath() == LocationIdentifier::CloudCompany
               && isWithinCloudPath(path, entry.fileName);
    };
    return m_model && m_model->findRow(holdsPath) >= 0;
}

QSize VeskNavigationTree::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(PreferredSize);
}

void VeskNavigationTree::onContentLocationRequested(const QString &path, const QString &id)
{
    const Location location{path, id};
    if (m_requesting || path.isEmpty() || isSameLocation(location, m_shownLocation))
        return;
    m_shownLocation = location;
    noteUserNavigation();
    dropFolderQuestion();
}

void VeskNavigationTree::informLocationChanged(const QString &path, const QString &id)
{
    onContentLocationRequested(path, id);
    selectLocation(path, id, false);
}

void VeskNavigationTree::onJumpToLastSavePosition(const QString &path, const QString &id)
{
    noteUserNavigation();
    selectLocation(path, id, true);
    emit sigInitRecentFilter();
}

void VeskNavigationTree::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    VDrawHelper::drawBackGround(&painter, rect(), metaObject()->className(), &option);
}

void VeskNavigationTree::initModel()
{
    m_model = new VeskLocationListSpecialModel(this);
    if (m_params) {
        using namespace DialogKey;
        m_model->setShowRecentTab(param(IsShowRecentTab).toBool());
        m_model->setShowCloudTab(param(IsShowCloudTab).toBool());
        m_model->setShowShareFolderTab(param(IsShowShareFolderTab).toBool());
        m_model->setHideLocalTab(param(IsHideLocalTab).toBool());
        m_model->setShowFavoriteTab(param(IsShowFavoriteTab).toBool() && !isDocCenterMode());
        m_model->setShowCompanyCloudTab(param(IsShowCompanyCloudTab).toBool());
        m_model->setRavixPictureButtonParam(param(ShowRavixPictureBtnParam).toString());
    }
    m_model->initialize();
    VeskFileListService::instance()->setLocationListModel(m_model);

    // Connected before the view, which moves its current row to a neighbour of a removed one.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { m_removingRows = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_removingRows = false; });
}

void VeskNavigationTree::initUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledInt(Spacing));
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(Margins));
    layout->addWidget(new VeskTitleMenuBar(this, dialogTitle()));

    initListView();
    layout->addWidget(m_listView);

    if (fileDialogType() == SaveDialog
        && (!m_params || param(DialogKey::IsShowOrgDocButton).toBool())) {
        initBottomWidget();
    }
}

void VeskNavigationTree::initListView()
{
    m_listView = new VeskLocationListView(this);
    m_listView->setIgnoreRightButtonPress(true);
    m_listView->setMouseTracking(true);
    m_listView->setFocusPolicy(Qt::ClickFocus);
    m_listView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listView->setViewMode(QListView::ListMode);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setFrameStyle(QFrame::NoFrame);
    m_listView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setSpacing(dpiScaledInt(EntrySpacing));
    m_listView->viewport()->setAutoFillBackground(false);
    m_listView->setModel(m_model);

    auto *scrollBarStyle = new VeskScrollBarStyle(nullptr, ScrollBarThickness);
    scrollBarStyle->setParent(this);
    scrollBarStyle->setTransparentBackground();
    m_listView->verticalScrollBar()->setStyle(scrollBarStyle);
    m_listView->setOverlayScrollBar(true, dpiScaledInt(ScrollBarShift), true);

    auto *delegate = new VeskLocationListDelegate(m_model);
    using namespace LocationIdentifier;
    for (const QString &identifier : {CloudRoot, CloudCompany, ThisPC, RecentVisit, FixedSeparator})
        delegate->addSpecialIdentifier(identifier);
    m_listView->setItemDelegate(delegate);

    VeskFileListService::instance()->setLocationListView(m_listView);
}

void VeskNavigationTree::initBottomWidget()
{
    m_bottomWidget = new VeskNavigationTreeBottomWidget(this);
    m_bottomWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bottomWidget->setFixedHeight(dpiScaledInt(BottomHeight));
    layout()->addWidget(m_bottomWidget);
    m_bottomWidget->setOriginVisible(!isDocCenterMode() && m_isSaveAs && !m_originPath.isEmpty()
                                     && !isSecretFolderPath(m_originPath));

    connect(m_bottomWidget, &VeskNavigationTreeBottomWidget::signalJumpToLastSavePosition, this,
            &Tree::slot_onJumpToLastSavePosition);
    connect(m_bottomWidget, &VeskNavigationTreeBottomWidget::signalJumpToOriginPosition, this,
            &Tree::slot_jumpToOriginPosition);
}

// Nothing asks for the list again while the dialog is open, so the user is not told to try.
void VeskNavigationTree::showCompanyListFailure()
{
    showErrorToast(tr("The company locations could not be loaded."),
                   m_contentWidget ? static_cast<QWidget *>(m_contentWidget) : this);
}

void VeskNavigationTree::showCompanySpecialGroupFailure()
{
    showErrorToast(tr("Some of the company locations could not be loaded."),
                   m_contentWidget ? static_cast<QWidget *>(m_contentWidget) : this);
}

void VeskNavigationTree::initConnections()
{
    using Model = VeskLocationListSpecialModel;
    connect(m_model, &Model::companyInfoRefreshed, this, &Tree::onResetLocation);
    connect(m_model, &Model::refreshModelAndReSelected, this, &Tree::onRefreshModelAndReSelected);
    connect(m_model, &Model::sig_favoriteItemsLimit, this, &Tree::showFavoriteLimitToast);
    connect(m_model, &Model::companyListFailed, this, &Tree::showCompanyListFailure);
    connect(m_model, &Model::companySpecialGroupFailed, this,
            &Tree::showCompanySpecialGroupFailure);
    connect(&m_companiesTimer, &QTimer::timeout, this, &Tree::onCompaniesOverdue);
    connect(&m_replyTimer, &QTimer::timeout, this, [this] { enterStandIn(m_standIn); });

    connect(m_listView, &QAbstractItemView::clicked, this, &Tree::onEntryClickedByUser);
    connect(m_listView, &VeskLocationListView::clickAbandoned, this, &Tree::restoreHighlight);
    connect(m_listView, &VeskListView::currentSelectionChanged, this, &Tree::onCurrentChanged);
    if (isCloudDocsEnabled()) {
        connect(m_listView, &QWidget::customContextMenuRequested, this,
                &Tree::onItemCustomContextMenuRequested);
    }

    connect(VeskCloudUtil::instance(), &VeskCloudUtil::loginStatusChanged, this,
            &Tree::onResetCrtPathId);
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::sig_syncFolderFail, this,
            &Tree::slot_syncFolderFail);
}

QVariant VeskNavigationTree::param(const char *key) const
{
    return m_params ? m_params->value(key) : QVariant();
}

bool VeskNavigationTree::isCompanyInMultiAccount()
{
    return VeskCloudSvrProxy::instance()->isCompanyAccountInMultiAccount();
}

void VeskNavigationTree::makeCurrent(int row)
{
    m_listView->selectionModel()->setCurrentIndex(m_model->index(row),
                                                  QItemSelectionModel::ClearAndSelect);
}

// The location must be no row's and no member: the receivers may change those.
void VeskNavigationTree::requestLocation(const Location &location)
{
    const QScopedValueRollback requesting(m_requesting, true);
    m_shownLocation = location;
    emit requestLocationFiles(location.path, location.id);
}

// No answer of the cloud that is still to come may take the user away again.
void VeskNavigationTree::noteUserNavigation()
{
    m_userHasNavigated = true;
    m_originJumpPending = false;
}

void VeskNavigationTree::onEntryClickedByUser(const QModelIndex &index)
{
    noteUserNavigation();
    onItemClicked(index);
}

void VeskNavigationTree::onItemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const FileInfo entry = m_model->items().at(index.row());
    if (entry.filePath() == LocationIdentifier::RecentVisit) {
        m_shownLocation = {entry.filePath(), {}};
        emit recentFilesRequested();
    } else if (entry.kind == SpecialLocationKind) {
        emit thirdCloudFilesRequested(entry.filePath());
    } else if (entry.kind == PictureStoreKind) {
        emit sigCustomLocationClicked(entry.filePath());
    } else {
        openEntry(index, entry);
    }
}

// A pinned folder may have gone, and so may the place that was last visited below an entry. A
// file system that has stopped answering must not hold up the window while they are looked at.
void VeskNavigationTree::openEntry(const QModelIndex &index, const FileInfo &entry)
{
    enum Outcome { Vanished, LastVisited, Entry };

    const Location lastVisited = takeLastVisited(index);
    const Location own{folderLocationPath(index), entry.details->itemKey};
    const QString pinned =
        isFavoriteEntry(entry) && entry.kind == LocalFolderKind ? entry.filePath() : QString();
    const QString lastFolder = lastVisited.path.startsWith('/') ? lastVisited.path : QString();
    const auto answer = [this, lastVisited, own](const QVariant &outcome) {
        if (outcome == Vanished) {
            reportVanishedFolder();
            return;
        }
        rememberSubLocation();
        m_returnLocation = outcome == LastVisited ? lastVisited : own;
        requestLocation(m_returnLocation);
    };
    if (pinned.isEmpty() && lastFolder.isEmpty()) {
        answer(lastVisited.path.isEmpty() ? Entry : LastVisited);
        return;
    }
    askOfFolders(
        [pinned, lastFolder, hasLast = !lastVisited.path.isEmpty()]() -> QVariant {
            if (!pinned.isEmpty() && !pathExists(pinned))
                return Vanished;
            return hasLast && (lastFolder.isEmpty() || pathExists(lastFolder)) ? LastVisited
                                                                               : Entry;
        },
        answer,
        [this] {
            if (m_previousIndex.isValid())
                restoreHighlight();
        });
}

// givenUp follows the message that the folder does not answer; the answer is dropped then.
void VeskNavigationTree::askOfFolders(LocalQueryTask::Query query,
                                      const std::function<void(const QVariant &)> &answer,
                                      std::function<void()> givenUp)
{
    dropFolderQuestion();
    folderQuestion()->ask(
        [query = std::move(query)](const platform::CancelTest &) { return query(); }, answer,
        std::move(givenUp));
}

bool VeskNavigationTree::isLookingAtFolders() const
{
    return m_folderQuestion && m_folderQuestion->isBusy();
}

void VeskNavigationTree::dropFolderQuestion()
{
    if (m_folderQuestion)
        m_folderQuestion->cancel();
}

// A press has moved the highlight, but the content does not follow.
void VeskNavigationTree::restoreHighlight()
{
    makeCurrent(m_previousIndex.row());
    m_previousIndex = QModelIndex();
}

void VeskNavigationTree::reportVanishedFolder()
{
    if (m_previousIndex.isValid())
        restoreHighlight();

    auto *box = new VeskMessageDlg(QMessageBox::NoIcon, tr("The current folder is already invalid"),
                                   tr("Folder moved, renamed or deleted"), this);
    box->addButton(QMessageBox::Ok, tr("I known"), true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

// The remembered place is used once.
Location VeskNavigationTree::takeLastVisited(const QModelIndex &index)
{
    const Location location{index.data(LastVisitedPathRole).toString(),
                            index.data(LastVisitedIdRole).toString()};
    setLastVisited(index, {});
    return location;
}

void VeskNavigationTree::setLastVisited(const QModelIndex &index, const Location &location)
{
    m_model->setData(index, location.path, LastVisitedPathRole);
    m_model->setData(index, location.id, LastVisitedIdRole);
}

void VeskNavigationTree::rememberSubLocation()
{
    const QModelIndex index = std::exchange(m_previousIndex, QModelIndex());
    if (!m_contentWidget || !index.isValid())
        return;
    const FileInfo &entry = m_model->items().at(index.row());
    const Location location = contentLocation();
    if (isFavoriteEntry(entry) || (!location.isCloud() && isCloudCacheFile(location.path)))
        return;

    const bool onComputer =
        !location.isCloud() && entry.filePath() == LocationIdentifier::LocalRootDir;
    if (onComputer || entryHolds(entry, location, isCompanyInMultiAccount()))
        setLastVisited(index, location);
}

void VeskNavigationTree::onCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_removingRows)
        return;
    m_previousIndex = previous;
    m_selectedEntry = m_model->items().value(current.row());
    if (m_contentWidget)
        updateCloudSpaceTip();
}

// Puts the highlight back where it was, or on the entry that now holds the location.
void VeskNavigationTree::onRefreshModelAndReSelected()
{
    const int row = m_model->findRow(
        [this](const FileInfo &entry) { return isSameEntry(entry, m_selectedEntry); });
    if (row >= 0 && row == m_listView->currentIndex().row())
        return;

    // The user may have scrolled away from the highlight.
    m_listView->setAutoScroll(false);
    makeCurrent(row);
    if (row < 0 && !m_shownLocation.path.isEmpty())
        selectLocation(m_shownLocation.path, m_shownLocation.id, false);
    m_listView->setAutoScroll(true);
    m_previousIndex = QModelIndex();
}
