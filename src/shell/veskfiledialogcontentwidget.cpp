#include "veskfiledialogcontentwidget.h"

#include "cloud/veskcloudproxy.h"
#include "cloudspacereminder.h"
#include "common/dialogkeys.h"
#include "common/pickersettings.h"
#include "common/veskdialogexproxy.h"
#include "rules/typednames.h"
#include "veskfiledialogtoolbar.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/bars/veskcloudspacetooltipwidget.h"
#include "veskfilelist/veskfileview/bars/veskrecentfiltertoolbar.h"
#include "veskfilelist/veskfileview/tasks/windowwaits.h"
#include "veskfilterwidget.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskmenubar.h"

#include <vyn/product.h>

#include <QAbstractProxyModel>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

using namespace VeskFileListUtil;
using Self = VeskFileDialogContentWidget;
using List = VeskContentWidget;
using Row = VeskFilterWidget;

namespace {

constexpr int BarHeight = 40;
constexpr int RowHeight = 122;
constexpr int FolderPickRowHeight = 56;
constexpr int Spacing = 5;

// The suite's start page, which stands for the program whose page it shows.
constexpr char StartPageApp[] = "ridoreroz";

QVector<EnumRecentFilter> offeredRecentFilters()
{
    if (vyn::product::IsPDFStandAloneVersion())
        return {RecentFilterPdf};
    QVector<EnumRecentFilter> filters{RecentFilterDocuments, RecentFilterSpreadsheets,
                                      RecentFilterPresentations};
    if (!vyn::product::isSupported("DisablePDF"))
        filters.append(RecentFilterPdf);
    if (vyn::product::isSupported("OfdComponentEnable"))
        filters.append(RecentFilterOfd);
    return filters;
}

EnumRecentFilter recentFilterOf(const QString &appType)
{
    static const QHash<QString, EnumRecentFilter> filters{
        {AppType::Writer, RecentFilterDocuments},
        {AppType::Spreadsheet, RecentFilterSpreadsheets},
        {AppType::Presentation, RecentFilterPresentations},
        {AppType::Pdf, RecentFilterPdf},
        {AppType::Ofd, RecentFilterOfd},
    };
    return filters.value(appType, RecentFilterAll);
}

void setBarHeight(QWidget *bar, int height)
{
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->setFixedHeight(dpiScaledInt(height));
}

} // namespace

VeskFileDialogContentWidget::VeskFileDialogContentWidget(QWidget *parent, VeskDialogExProxy *params)
    : QWidget(parent)
    , m_params(params)
    , m_menuBar(new VeskMenuBar(this))
    , m_toolBar(new VeskFileDialogToolBar(this))
    , m_recentFilterBar(new VeskRecentFilterToolBar(RecentFilterAll, offeredRecentFilters(), this))
    , m_contentWidget(new VeskContentWidget(this))
    , m_filterWidget(new VeskFilterWidget(this, params))
{
    buildUi();
    applyListOptions();
    initConnections();
    slot_viewModeChanged(loadViewModeSetting());
}

void VeskFileDialogContentWidget::buildUi()
{
    for (QWidget *bar : QWidgetList{m_toolBar, m_recentFilterBar})
        setBarHeight(bar, BarHeight);
    setBarHeight(m_filterWidget, isOpenDirDialog() ? FolderPickRowHeight : RowHeight);
    m_contentWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_recentFilterBar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledInt(Spacing));
    layout->setContentsMargins({});
    for (QWidget *child :
         QWidgetList{m_menuBar, m_toolBar, m_recentFilterBar, m_contentWidget, m_filterWidget})
        layout->addWidget(child);
}

void VeskFileDialogContentWidget::applyListOptions()
{
    using namespace DialogKey;
    m_contentWidget->setExcludeCloudFilesForRecentTab(
        m_params->value(ExcludeCloudFilesForRecentTab).toBool());
    if (const QVariant allow = m_params->value(IsAllowSelMyCloudRoot); !allow.toString().isEmpty())
        m_contentWidget->setAllowSelectMyCloudRoot(allow.toBool());
    m_contentWidget->setTemplates(m_params->value(Templates).toString());
    m_contentWidget->setTemplatesJumpable(m_params->value(TemplatesJumpable).toBool());
}

void VeskFileDialogContentWidget::initConnections()
{
    connectBars();
    connectList();
    connectBottomRow();
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::userLoginStatusChange, this,
            &Self::onUserLoginStatusChange);
}

void VeskFileDialogContentWidget::connectBars()
{
    connect(m_menuBar, &VeskMenuBar::maxBtnClicked, this, &Self::maxBtnClicked);
    connect(m_menuBar, &VeskMenuBar::closeBtnClicked, this, &Self::closeBtnClicked);
    connect(m_menuBar, &VeskMenuBar::positionChanged, this, &Self::positionChanged);

    using Bar = VeskFileDialogToolBar;
    connect(m_toolBar, &Bar::sigNavReturnToPrevLocation, this, &Self::onSigNavReturnToPrevLocation);
    connect(m_toolBar, &Bar::sigNavForwardToNextLocation, this,
            &Self::onSigNavForwardToNextLocation);
    connect(m_toolBar, &Bar::sigNavGoToParentLocation, this, &Self::onSigNavGoToParentLocation);
    connect(m_toolBar, &Bar::sigNavGoToLocation, this, &Self::onSigNavGoToLocation);
    connect(m_toolBar, &Bar::sigRefresh, this, &Self::onSigRefresh);
    connect(m_toolBar, &Bar::sig_ViewModeChange, this, &Self::slot_viewModeChanged);
    connect(m_toolBar, &Bar::sigRequestSearchFile, m_contentWidget, &List::onRequestSearchFile);
    connect(m_toolBar, &Bar::sigSearchKeyTextChanged, m_contentWidget,
            &List::onSearchKeyTextChanged);
    // Queued, so that an editor that has just lost the focus is done before the next one opens.
    connect(m_toolBar, &Bar::sigNewFolder, this, &Self::sigNewFolder, Qt::QueuedConnection);

    connect(m_recentFilterBar, &VeskRecentFilterToolBar::signalSelectFilter, m_contentWidget,
            &List::onShowFilesByRecentFilter);
    connect(m_recentFilterBar, &VeskRecentFilterToolBar::sig_ViewModeChange, this,
            &Self::slot_viewModeChanged);
}

void VeskFileDialogContentWidget::connectList()
{
    List *list = m_contentWidget;
    connect(list, &List::locationNavStatusChanged, this, &Self::onLocationNavStatusChanged);
    connect(list, &List::externalLocationFilesRequest, this, &Self::requestLocationFiles);
    connect(list, &List::sigCurrentSelectionFileChanged, this,
            &Self::onCurrentSelectionFileChanged);
    connect(list, &List::sigMenuOpenFile, this, &Self::onMenuOpenFile);
    connect(list, &List::sigToolBarVisibal, m_toolBar, &QWidget::setVisible);
    connect(list, &List::sigRecentFilterVisible, m_recentFilterBar, &QWidget::setVisible);
    connect(list, &List::sigOpenSaveBtnEnable, this, &Self::onOpenSaveBtnEnable);
    connect(list, &List::sigNewDirBtnEnable, this, &Self::onNewDirBtnEnable);
    connect(list, &List::sig_notifyDoRequestLocationFiles, this, &Self::locationChanged);
    connect(this, &Self::locationChanged, this, &Self::slot_updateToolBar);

    connect(list, &List::sigNavTreeActiveChanged, this, &Self::sigCurrentLocationChanged);
    connect(list, &List::sig_goToLocation, this, &Self::sigGoToLocation);
    connect(list, &List::sig_requestSysFileDialog, this, &Self::sig_requestSysFileDialog);
    connect(list, &List::sigPinFavoriteLocRequest, this, &Self::sigPinFavoriteLocRequest);
    connect(list, &List::sigCancelPinFavoriteLocRequest, this,
            &Self::sigCancelPinFavoriteLocRequest);
    connect(list, &List::sigCloudFileDownloaded, this, &Self::sigCloudFileDownloaded);

    connect(this, &Self::sigOpenFolder, list, &List::slot_openFolder);
    connect(this, &Self::sigNewCloudFile, list, &List::onCreateNewCloudFile);
    connect(this, &Self::sigUploadCloudFile, list, &List::onUploadCloudFile);
}

void VeskFileDialogContentWidget::connectBottomRow()
{
    Row *row = m_filterWidget;
    connect(row, &Row::sigOpenFilePath, this, &Self::sigOpenFilePath);
    connect(row, &Row::sigCancelBtnClicked, this, &Self::sigCancelBtnClicked);
    connect(row, &Row::sigEncryptBtnClicked, this, &Self::sigEncryptBtnClicked);
    connect(row, &Row::sigFileNameComboBoxTextChanged, this, &Self::onCheckInputPath);
    connect(row, &Row::sigFileTypeComboBoxChanged, m_contentWidget,
            &List::onShowFilesByNormalFilter);
    connect(row, &Row::sigFilaNameComboBoxTextCompleted, m_contentWidget,
            &List::onFileNameComboBoxTextCompleted);

    row->setFileNameCompletions(m_contentWidget->shownNamesModel());
    connect(m_contentWidget, &List::sigRequestLocationFilesSuccess, row, &Row::resetOkButtonText);
    connect(this, &Self::locationChanged, row, &Row::slot_doRequestLocationFiles);
    connect(m_contentWidget, &List::listingFinished, row, &Row::onLocationListed);
    connect(m_contentWidget->waits(), &WindowWaits::changed, this, &Self::updateBusy);
    if (vyn::product::isOverseasVersion())
        connect(this, &Self::locationChanged, row, &Row::onLocationChanged);
}

// A second change of the disk waits for the first, and a second save for the company's word.
// Before the first folder has answered there is no location to open, save or make a folder in.
void VeskFileDialogContentWidget::updateBusy()
{
    QString path;
    QString id;
    m_contentWidget->currentLocation(path, id);
    const WindowWaits *waits = m_contentWidget->waits();
    const bool locationUnknown =
        waits->isWaitingFor(WindowWaits::FolderLook) && path.isEmpty() && id.isEmpty();
    const bool busy = waits->holdsActions() || locationUnknown;
    m_filterWidget->setBusy(busy);
    m_toolBar->setBusy(busy);
}

// The list has the tool bar hidden for all that it shows without a location.
bool VeskFileDialogContentWidget::isFolderShown() const
{
    return !m_toolBar->isHidden() && !m_contentWidget->isSearchModelActive();
}

QModelIndex VeskFileDialogContentWidget::selectedCurrentIndex() const
{
    const QModelIndex current = m_contentWidget->currentIndex();
    return m_contentWidget->selectedIndexes().contains(current) ? current : QModelIndex();
}

QModelIndexList VeskFileDialogContentWidget::indexesForTypedNames() const
{
    return indexesForNames(*m_contentWidget->viewModel(), m_filterWidget->fileNameList());
}

void VeskFileDialogContentWidget::focusFileName(bool selectAll)
{
    if (!m_filterWidget->focusFileName(selectAll))
        m_contentWidget->setFocus();
}

void VeskFileDialogContentWidget::hideSearchBox()
{
    m_toolBar->hideSearchEdit();
}

void VeskFileDialogContentWidget::triggerMaximize()
{
    m_menuBar->onMaxBtnClicked();
}

void VeskFileDialogContentWidget::onInitRecentFilter()
{
    m_recentFilterBar->setCurrentFilter(
        recentFilterOf(appName() == StartPageApp ? currentPageType() : appName()));
}

void VeskFileDialogContentWidget::onNewFolder()
{
    m_contentWidget->onNewFolder();
}

void VeskFileDialogContentWidget::slot_saveConfig()
{
    m_contentWidget->saveViewMode();
}

void VeskFileDialogContentWidget::slot_viewModeChanged(int mode)
{
    m_contentWidget->setViewMode(mode);
    m_toolBar->setViewMode(m_contentWidget->viewMode());
    m_recentFilterBar->setViewMode(m_contentWidget->viewMode());
}

// Where folders are picked, a double click enters one; only OK picks it.
void VeskFileDialogContentWidget::onMenuOpenFile()
{
    const QModelIndex current = selectedCurrentIndex();
    if (isOpenDirDialog() && current.data(KindRole).toInt() & FolderLikeMask)
        emit sigOpenFolder(current);
    else
        m_filterWidget->OnOkBtnClicked();
}

void VeskFileDialogContentWidget::onCurrentSelectionFileChanged()
{
    const SelectedIndexes selected = m_contentWidget->selectionIndexes();
    m_filterWidget->onCurrentSelectionFileChanged(selected);
    // Once the list is done changing, a name whose row has gone goes too.
    if (selected.isEmpty() && m_filterWidget->followsNamedRows())
        QTimer::singleShot(0, this, &Self::dropNameOfVanishedRows);
}

// A row that is only deselected leaves its name to the user, as if typed.
void VeskFileDialogContentWidget::dropNameOfVanishedRows()
{
    if (!m_filterWidget->followsNamedRows() || !m_contentWidget->selectionIndexes().isEmpty())
        return;
    const auto &shown = static_cast<const QAbstractProxyModel &>(*m_contentWidget->viewModel());
    if (m_filterWidget->hasNamedRowGone(shown))
        m_filterWidget->clearNameFromSelection();
    else
        m_filterWidget->stopFollowingNamedRows();
}

// An open dialog can always try a name that stands in the box.
void VeskFileDialogContentWidget::onOpenSaveBtnEnable(bool enabled)
{
    m_filterWidget->setOpenSaveEnabled(enabled, true);
    if (!m_filterWidget->fileNameText().trimmed().isEmpty())
        onCheckInputPath();
    emit sigOpenSaveOperationEnable(enabled);
}

void VeskFileDialogContentWidget::onCheckInputPath()
{
    if (!isSaveDialog() && !isOpenDirDialog())
        m_filterWidget->setOpenSaveEnabled(true, true);
}

void VeskFileDialogContentWidget::onNewDirBtnEnable(bool enabled)
{
    m_toolBar->setNewFolderEnabled(enabled);
    m_contentWidget->setNewFolderEnabled(enabled);
}

void VeskFileDialogContentWidget::onUserLoginStatusChange(bool loggedIn)
{
    if (loggedIn)
        m_filterWidget->setCloudSyncButtonVisible(false);
}

void VeskFileDialogContentWidget::updateCloudSpaceTip()
{
    if (vyn::product::isOverseasVersion())
        return;
    const QModelIndex entry = VeskFileListService::instance()->currentLocationIndex();
    const QString text =
        entry.data(FilePathRole) == LocationIdentifier::CloudRoot ? dueCloudSpaceTip() : QString();
    if (text.isEmpty()) {
        if (m_cloudSpaceTip)
            m_cloudSpaceTip->hide();
        return;
    }
    cloudSpaceTip()->setTipText(text);
    m_cloudSpaceTip->show();
}

// Made when it is first due: most windows never show it.
VeskCloudSpaceToolTipWidget *VeskFileDialogContentWidget::cloudSpaceTip()
{
    if (m_cloudSpaceTip)
        return m_cloudSpaceTip;
    m_cloudSpaceTip = new VeskCloudSpaceToolTipWidget(this);
    setBarHeight(m_cloudSpaceTip, BarHeight);
    auto *bars = static_cast<QVBoxLayout *>(layout());
    bars->insertWidget(bars->indexOf(m_recentFilterBar) + 1, m_cloudSpaceTip);
    connect(m_cloudSpaceTip, &VeskCloudSpaceToolTipWidget::sigManageSpaceBtnClicked, this,
            &Self::onManageSpaceBtnClicked);
    connect(m_cloudSpaceTip, &VeskCloudSpaceToolTipWidget::sigCloseBtnClicked, this,
            &Self::onCloseSpaceTipBtnClicked);
    return m_cloudSpaceTip;
}

void VeskFileDialogContentWidget::onCloseSpaceTipBtnClicked()
{
    m_cloudSpaceTip->hide();
    dismissCloudSpaceTipForToday();
}

void VeskFileDialogContentWidget::onManageSpaceBtnClicked()
{
    openCloudSpacePage();
    emit sigCancelBtnClicked();
}

void VeskFileDialogContentWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
