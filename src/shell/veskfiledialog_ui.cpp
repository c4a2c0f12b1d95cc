// Building the window from the caller's options.

#include "veskfiledialog.h"
#include "widgets/dpiscaling.h"

#include "cloud/veskcloudutil.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/veskdialogexproxy.h"
#include "filenamehistory.h"
#include "navigation/veskareasplitter.h"
#include "navigation/vesknavigationtree.h"
#include "othercloud/vthirdcloudctrl.h"
#include "rules/filetypefilters.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"
#include "veskfilterwidget.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteshadowborder.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace DialogKey;
using namespace VeskFileListUtil;
using Self = VeskFileDialog;
using Tree = VeskNavigationTree;
using Column = VeskFileDialogContentWidget;

namespace {

constexpr int DefaultShadowRadius = 8;
constexpr int DefaultBorderRadius = 3;
constexpr int OverseasMinimumTreeWidth = 174;

} // namespace

int VeskFileDialog::themeLength(const QString &key, int fallback)
{
    return dpiScaledInt(VDrawHelper::getHintFromTheme(staticMetaObject.className(), key, fallback));
}

// The children read these as they are built.
void VeskFileDialog::recordDialogFlags() const
{
    setFolderSelected(false);
    setShowRecentTab(m_params->value(IsShowRecentTab).isNull() || boolOption(IsShowRecentTab));
    setPcdOnlyShowCloudTab(boolOption(IsPcdOnlyShowCloudTab));
    setOpenDirDialog(boolOption(IsOpenDirDialog));
    setSupportPinFavorite(boolOption(SupportPinFavorite));
    setDialogTitle(textOption(Title));
    setAppName(textOption(AppName));
    setCurrentPageType(textOption(CurrentPageType));
    refreshUserFolders();
    refreshDrives();
}

void VeskFileDialog::initUi()
{
    initFrame();

    m_splitter = new VeskAreaSplitter(this);
    m_tree = new VeskNavigationTree(this);
    m_tree->setParamMap(m_params);
    m_tree->setSaveAs(boolOption(IsSaveAs));
    m_tree->init();
    m_column = new VeskFileDialogContentWidget(this, m_params);
    m_tree->setCurContainWidget(m_column);
    m_splitter->addStretchWidget(m_tree);
    m_splitter->addStretchWidget(vyn::product::isOverseasVersion() ? createOtherCloudPages()
                                                                   : m_column);
    if (boolOption(IsHideSearchLineEdit))
        m_column->hideSearchBox();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_splitter);

    initConnections();
    initBottomRow();
    initStartLocation();
}

void VeskFileDialog::initFrame()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowFlag(Qt::WindowStaysOnTopHint, boolOption(WndStyleTopMost));
    setWindowTitle(textOption(Title));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_InputMethodEnabled);
    setContextMenuPolicy(Qt::NoContextMenu);

    // The border makes the window translucent where the desktop can show that.
    m_style = std::make_unique<VLiteStyle>();
    m_shadowBorder =
        new VLiteShadowBorder(this, true, themeLength("shadowRadius", DefaultShadowRadius));
    m_shadowBorder->setStyle(m_style.get());
    m_shadowBorder->setRadius(themeLength(VDrawHelper::Prop_BorderRadius, DefaultBorderRadius));
}

QWidget *VeskFileDialog::createOtherCloudPages()
{
    m_tree->setMinimumWidth(dpiScaledInt(OverseasMinimumTreeWidth));
    m_otherCloud = new VThirdCloudCtrl(this);
    m_otherCloud->setDownloadMode(!m_isSave);
    m_otherCloud->setFileTypeFilters(textOption(Filters),
                                     textOption(DefaultFilterIndex).toInt() - 1);
    if (boolOption(IsSaveAs))
        m_otherCloud->setFileName(textOption(InitialName));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_column);
    m_pages->addWidget(m_otherCloud);
    return m_pages;
}

void VeskFileDialog::initBottomRow()
{
    VeskFilterWidget *row = bottomRow();
    row->setFilters(textOption(Filters));
    row->setCurrentFilterIndex(textOption(DefaultFilterIndex).toInt() - 1);
    row->setFileNameHistory(historyRecords(m_isSave ? SaveHistoryRecords : OpenHistoryRecords));
    row->setFileNameText(
        initialFileName(textOption(InitialName), textOption(DefaultExt), _filterPatterns()));
    row->resetOkButtonText();
    if (textOption(IsSelectFolderBtn) == "SelectFolder")
        row->setFolderPickMode();

    const bool exportsBatch =
        boolOption(IsSaveAs) && textOption(BusinessFrom) == CallSource::StartPageBatchExport;
    if (boolOption(HideNameTypeCombox) || exportsBatch)
        row->hideNameAndTypeBoxes();
    m_column->focusFileName(true);
}

void VeskFileDialog::startNamedFolderListing(const VeskDialogExProxy &params)
{
    const QString folder = VeskNavigationTree::namedOpenFolder(params);
    if (!folder.isEmpty()) {
        VeskFileListLocalDirLoadAsyncTask::startEarly(
            VeskFileListService::instance()->threadTaskPoster(), folder,
            params.value(IsOpenDirDialog).toBool());
    }
}

void VeskFileDialog::initStartLocation()
{
    m_tree->setInitialDir(textOption(InitialDir));
    if (!boolOption(IsSaveAs)) {
        list()->setOpenDirDialog(isOpenDirDialog());
        list()->setSelectionMode(boolOption(AllowMultiSel) ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    } else if (vyn::product::isCommunity() && VeskCloudUtil::isLogined()) {
        m_params->setValue(InitialDir, QString());
    }
}

QStringList VeskFileDialog::_filterPatterns() const
{
    return filterPatterns(textOption(Filters), textOption(IsSaveRangeSecurityOSDOnly) == "1");
}

void VeskFileDialog::initConnections()
{
    if (m_otherCloud)
        connectOtherCloud();

    // A folder that was listed early is of no use once the dialog has started elsewhere.
    connect(m_tree, &Tree::requestLocationFiles, this, [](const QString &, const QString &id) {
        if (!id.isEmpty())
            VeskFileListLocalDirLoadAsyncTask::dropEarly();
    });
    connect(m_tree, &Tree::recentFilesRequested, this,
            &VeskFileListLocalDirLoadAsyncTask::dropEarly);
    connect(m_tree, &Tree::requestLocationFiles, m_column, &Column::onRequestLocationFiles);
    connect(m_tree, &Tree::recentFilesRequested, m_column, &Column::onRequestRecentFiles);
    connect(m_tree, &Tree::sigInitRecentFilter, m_column, &Column::onInitRecentFilter);
    connect(m_tree, &Tree::signalJumpToLastSavePosition, this, &Self::onJumpToLastSavePosition);
    connect(m_tree, &Tree::sigCustomLocationClicked, this, &Self::onCustomLocClicked);
    connect(m_column, &Column::sigCurrentLocationChanged, m_tree, &Tree::informLocationChanged);
    connect(m_column, &Column::locationChanged, m_tree, &Tree::onContentLocationRequested);
    connect(m_column, &Column::sigPinFavoriteLocRequest, m_tree, &Tree::onPinFavoriteLocRequest);
    connect(m_column, &Column::sigCancelPinFavoriteLocRequest, m_tree,
            &Tree::onCancelPinFavoriteLocRequest);

    connect(m_column, &Column::sigOpenFilePath, this, &Self::onOkBtnClicked);
    connect(list(), &VeskContentWidget::sigCloudFilesRemoved, this, &Self::_abandonOpenOfRemoved);
    connect(m_column, &Column::sigCancelBtnClicked, this, &Self::onCancelBtnClicked);
    connect(m_column, &Column::sigOpenSaveOperationEnable, this, &Self::onOpenSaveOperationEnable);
    connect(m_column, &Column::sigNewFolder, this, &Self::onNewFolder);
    connect(m_column, &Column::sigGoToLocation, this, &Self::onNavGoToLocation);
    connect(m_column, &Column::locationChanged, this, &Self::_dropPendingSave);
    connect(m_column, &Column::sigEncryptBtnClicked, this, &Self::onEncryptBtnClicked);
    connect(m_column, &Column::sig_requestSysFileDialog, this, &Self::slot_requestSysFileDialog);
    connect(m_column, &Column::maxBtnClicked, this, &Self::onMaxBtnClicked);
    connect(m_column, &Column::closeBtnClicked, this, &Self::onCloseBtnClicked);
    connect(m_column, &Column::positionChanged, this, &Self::onPositionChanged);

    connect(this, &Self::sigOpenFolder, m_column, &Column::sigOpenFolder);
    connect(this, &Self::sigNewCloudFile, m_column, &Column::sigNewCloudFile);
    connect(this, &Self::sigUploadCloudFile, m_column, &Column::sigUploadCloudFile);
    connect(this, &Self::sig_close, m_column, &Column::slot_saveConfig);
}

// Connected first, so that the column is in front by the time that it takes the focus.
void VeskFileDialog::connectOtherCloud()
{
    connect(m_tree, &Tree::requestLocationFiles, this, &Self::onSwitchContainWidget);
    connect(m_tree, &Tree::recentFilesRequested, this, &Self::onSwitchContainWidget);
    connect(m_tree, &Tree::thirdCloudFilesRequested, this, &Self::onSwitchThirdWidget);
    connect(m_tree, &Tree::requestLocationFiles, this, &VeskCollectInfo::sendOverseasLocationInfo);

    using Browser = VThirdCloudCtrl;
    connect(m_otherCloud, &Browser::maxBtnClicked, this, &Self::onMaxBtnClicked);
    connect(m_otherCloud, &Browser::closeBtnClicked, this, &Self::onCloseBtnClicked);
    connect(m_otherCloud, &Browser::positionChanged, this, &Self::onPositionChanged);
    connect(m_otherCloud, &Browser::sig_cancelBtnClicked, this, &Self::onCancelBtnClicked);
    connect(m_otherCloud, &Browser::sigDownloadThirdCloudFile, this,
            &Self::onDownloadThirdCloudFile);
    connect(m_otherCloud, &Browser::sigUploadThirdCloudFile, this, &Self::onUploadThirdCloudFile);
    connect(m_otherCloud, &Browser::sigInvalidFileName, this, &Self::_showFileNameError);
}
