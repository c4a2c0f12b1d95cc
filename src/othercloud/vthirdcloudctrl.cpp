#include "vthirdcloudctrl.h"

#include "thirdcloudstyle.h"
#include "vthirdclouderrorpage.h"
#include "vthirdcloudfilelistpage.h"
#include "vthirdcloudinitpage.h"
#include "vthirdcloudipc.h"
#include "vthirdcloudloadingpage.h"
#include "widgets/dpiscaling.h"

#include "veskfilelist/util/dialogflags.h"
#include "widgets/markedlabel.h"
#include "widgets/veskmenubar.h"

#include <brulite/vlitestyle.h>
#include <cloudservice/vcloudsvrproxy.h>

#include <QBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <utility>

using namespace V3rdCloud;

namespace {

constexpr QMargins Margins(23, 0, 0, 26);
constexpr QSize FolderButtonSize(16, 16);
constexpr int FolderButtonGap = 4;
constexpr int TitleGap = 21;
constexpr int MaxTitleWidth = 480;

constexpr char TitleSheet[] = "color: #36425a;font-size: 12px;min-height: 16px;min-width: 220px;";
constexpr char FolderButtonSheet[] =
    "QPushButton {border-image: url(:/vliteui/filedialog/%1.svg);}"
    "QPushButton:disabled {border-image: url(:/vliteui/filedialog/%1_disable.svg);}";

QString providerName(const QString &source)
{
    if (source == Dropbox)
        return "Dropbox";
    return source == Google ? "Google Drive" : QString();
}

QPushButton *createFolderButton(const QString &image)
{
    QPushButton *button = createButton({}, QString(FolderButtonSheet).arg(image));
    button->setObjectName(image);
    button->setFixedSize(VLiteStyle::dpiScaledSize(FolderButtonSize));
    button->setFocusPolicy(Qt::TabFocus);
    button->setEnabled(false);
    return button;
}

} // namespace

VThirdCloudCtrl::VThirdCloudCtrl(QWidget *parent)
    : QWidget(parent, Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
    , m_pages(new QStackedWidget(this))
    , m_loadingPage(new VThirdCloudLoadingPage(this))
    , m_errorPage(new VThirdCloudErrorPage(this))
    , m_listPage(new VThirdCloudFileListPage(this))
    , m_initPage(new VThirdCloudInitPage(this))
{
    setWindowModality(Qt::WindowModal);
    initUi();
    connectPages();
    connectChannel();
    VThirdCloudIpc::instance()->getOtherCloudService();
}

void VThirdCloudCtrl::setDownloadMode(bool download)
{
    m_listPage->setDownloadMode(download);
}

void VThirdCloudCtrl::setFileTypeFilters(const QString &filters, int index)
{
    m_listPage->setFileTypeFilters(filters, index);
}

void VThirdCloudCtrl::setFileName(const QString &name)
{
    m_listPage->setFileName(name);
}

QString VThirdCloudCtrl::selectedFilePath() const
{
    if (!m_selection.contains(SelectionKey::TargetPath))
        return m_account.cachePath + m_selection[SelectionKey::FilePath].toString();

    QString cacheFolder = m_account.cachePath;
    while (cacheFolder.endsWith('/'))
        cacheFolder.chop(1);
    return cacheFolder + m_selection[SelectionKey::TargetPath].toString().chopped(1);
}

QString VThirdCloudCtrl::fileTypeIndex() const
{
    return m_listPage->fileTypeIndex();
}

void VThirdCloudCtrl::confirm()
{
    if (m_pages->currentWidget() == m_listPage)
        m_listPage->onOkBtnClicked();
}

void VThirdCloudCtrl::onShowThirdCloudPage(const QString &source)
{
    m_providerPicked = true;
    showProvider(source);
    m_pages->currentWidget()->setFocus();
}

// Return must not travel on to the window, which would act on its hidden content column.
void VThirdCloudCtrl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        confirm();
}

void VThirdCloudCtrl::initUi()
{
    setStyleSheet("background-color: #ffffff;");
    m_pages->addWidget(m_loadingPage);
    m_pages->addWidget(m_errorPage);
    m_pages->addWidget(m_listPage);
    m_pages->addWidget(m_initPage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(Margins));
    layout->addWidget(createTitleBar());
    layout->addLayout(createTitleRow());
    addSpacing(layout, TitleGap);
    layout->addWidget(m_pages);
}

QWidget *VThirdCloudCtrl::createTitleBar()
{
    auto *bar = new VeskMenuBar(this);
    connect(bar, &VeskMenuBar::maxBtnClicked, this, &VThirdCloudCtrl::maxBtnClicked);
    connect(bar, &VeskMenuBar::closeBtnClicked, this, &VThirdCloudCtrl::closeBtnClicked);
    connect(bar, &VeskMenuBar::positionChanged, this, &VThirdCloudCtrl::positionChanged);
    return bar;
}

QBoxLayout *VThirdCloudCtrl::createTitleRow()
{
    m_titleLabel = new MarkedLabel;
    m_titleLabel->setStyleSheet(scaledSheet(TitleSheet));
    m_titleLabel->setObjectName("thirdcloud_title");
    m_lastFolderButton = createFolderButton("last_folder");
    m_parentFolderButton = createFolderButton("parent_folder");

    auto *row = new QHBoxLayout;
    row->addWidget(m_titleLabel);
    row->addWidget(m_lastFolderButton);
    addSpacing(row, FolderButtonGap);
    row->addWidget(m_parentFolderButton);
    row->addStretch();
    return row;
}

void VThirdCloudCtrl::connectPages()
{
    using Self = VThirdCloudCtrl;
    using ListPage = VThirdCloudFileListPage;
    connect(m_lastFolderButton, &QPushButton::clicked, m_listPage, &ListPage::onLastAccessPath);
    connect(m_parentFolderButton, &QPushButton::clicked, m_listPage, &ListPage::onOpenParentFolder);
    connect(m_listPage, &ListPage::sig_openFolder, this, &Self::onOpenFolder);
    connect(m_listPage, &ListPage::sig_cancelBtnClicked, this, &Self::sig_cancelBtnClicked);
    connect(m_listPage, &ListPage::sig_cloudFileSelected, this, &Self::onCloudFileSelected);
    connect(m_listPage, &ListPage::sig_blockLeftBar, this, &Self::sig_blockLeftBar);
    connect(m_listPage, &ListPage::sig_invalidFileName, this, &Self::sigInvalidFileName);
    connect(m_initPage, &VThirdCloudInitPage::signal_authorize, this, &Self::onReAuthorize);
    connect(m_errorPage, &VThirdCloudErrorPage::retryOpenFolder, this, &Self::onRetryOpenFolder);
    connect(m_errorPage, &VThirdCloudErrorPage::reAuthorize, this, &Self::onReAuthorize);
}

void VThirdCloudCtrl::connectChannel()
{
    using Self = VThirdCloudCtrl;
    using Channel = VThirdCloudIpc;
    const Channel *channel = Channel::instance();
    connect(channel, &Channel::authFailed, this, &Self::onAuthFailed);
    connect(channel, &Channel::notifyGetFileListFailed, this, &Self::onNotifyGetFileListFailed);
    connect(channel, &Channel::notifyGetFileList, this, &Self::onNotifyGetFileList);
    connect(channel, &Channel::thirdCloudLogin, this, &Self::onThirdCloudLogin);
    connect(channel, &Channel::thirdCloudLogout, this, &Self::onThirdCloudLogout);
    connect(channel, &Channel::notifyAuthAccounts, this, &Self::onNotifyAuthAccounts);
    connect(channel, &Channel::notifyAuthAccountsFailed, this, &Self::onNotifyAuthAccountsFailed);
    if (const VCloudSvrProxy *proxy = Channel::hostProxy()) {
        connect(proxy->lumoEventObject(), &VLumoEventObject::SocketDisConnected, this,
                &Self::onSocketDisconnected);
    }
}

// Without an account the retry asks again whether the drive is authorised.
void VThirdCloudCtrl::onRetryOpenFolder()
{
    if (!m_accounts.value(m_source).serverId.isEmpty()) {
        showRoot();
        return;
    }
    showPage(m_loadingPage);
    VThirdCloudIpc::instance()->getOtherCloudService();
}

void VThirdCloudCtrl::onReAuthorize()
{
    const bool isSave = VeskFileListUtil::fileDialogType() == VeskFileListUtil::SaveDialog;
    if (VCloudSvrProxy *proxy = VThirdCloudIpc::hostProxy())
        proxy->loginOtherCloud(m_source, "drive", isSave ? "save_as" : "open_file");
}

void VThirdCloudCtrl::onAuthFailed()
{
    showError(AuthError);
}

void VThirdCloudCtrl::onThirdCloudLogin(const QString &loginJson)
{
    VThirdCloudIpc::instance()->getOtherCloudService();

    const QJsonDocument login = QJsonDocument::fromJson(loginJson.toUtf8());
    if (!login.isObject()) {
        showError(AuthError);
    } else if (login["source"].toString() == m_source) {
        m_accounts.insert(m_source, {login["svrId"].toString(), login["cachePath"].toString()});
        showProvider(m_source);
    }
}

void VThirdCloudCtrl::onThirdCloudLogout(const QString &source)
{
    m_accounts.remove(source);
    if (m_providerPicked && source == m_source)
        showProvider(source);
}

// Nothing is listed before the user picks a provider, who would have it listed again.
void VThirdCloudCtrl::onNotifyAuthAccounts(const std::map<std::string, std::string> &accounts)
{
    const Account before = m_accounts.value(m_source);
    const bool wasFailed = std::exchange(m_accountsFailed, false);
    for (const auto &[serverId, description] : accounts) {
        const QStringList parts = QString::fromStdString(description).split('|');
        if (parts.size() < 2)
            continue;
        m_accounts.insert(parts.first(), {QString::fromStdString(serverId), parts.last()});
    }
    if (m_providerPicked && (wasFailed || !(m_accounts.value(m_source) == before)))
        showProvider(m_source);
}

// A drive whose account is known stays as it is; one without must not ask to be authorised.
void VThirdCloudCtrl::onNotifyAuthAccountsFailed()
{
    m_accountsFailed = true;
    if (m_providerPicked && m_accounts.value(m_source).serverId.isEmpty())
        showError(ListFailed);
}

void VThirdCloudCtrl::onNotifyGetFileList(const QString &source,
                                          const QList<VCloudFileItemInfo> &items)
{
    if (!awaitsListingOf(source))
        return;
    m_listingPending = false;
    m_listPage->showListing(items);
    showPage(m_listPage);
}

void VThirdCloudCtrl::onNotifyGetFileListFailed(const QString &source, ErrorPageType type)
{
    if (awaitsListingOf(source))
        showError(type);
}

void VThirdCloudCtrl::onOpenFolder(const QString &folderId, const QString &path)
{
    m_listingPending = true;
    VThirdCloudIpc::instance()->loadOtherCloudFiles(m_account.serverId, folderId);
    updateTitle(path);
}

void VThirdCloudCtrl::onCloudFileSelected(const QVariantMap &selection, bool download)
{
    m_selection = selection;
    if (download)
        emit sigDownloadThirdCloudFile(selection);
    else
        emit sigUploadThirdCloudFile(selection);
}

void VThirdCloudCtrl::onSocketDisconnected()
{
    showError(AuthError);
    m_accounts.remove(Google);
    m_accounts.remove(Dropbox);
}

void VThirdCloudCtrl::showProvider(const QString &source)
{
    m_source = source;
    const Account account = m_accounts.value(source);
    if (!account.serverId.isEmpty()) {
        m_account = account;
        showRoot();
        return;
    }

    // The folder buttons must not lead back into the drive that was shown before.
    m_listPage->reset();
    m_listingPending = false;
    updateTitle({});
    if (m_accountsFailed)
        showError(ListFailed);
    else
        showPage(m_initPage);
}

// A page that comes to the front takes the keyboard along; a listing within the list page does not.
void VThirdCloudCtrl::showPage(QWidget *page)
{
    const bool changed = page != m_pages->currentWidget();
    m_pages->setCurrentWidget(page);
    if (changed && isVisible())
        page->setFocus();
}

void VThirdCloudCtrl::showRoot()
{
    m_listPage->reset();
    showPage(m_loadingPage);
    onOpenFolder({}, {});
}

void VThirdCloudCtrl::showError(ErrorPageType type)
{
    m_listingPending = false;
    m_errorPage->setErrorType(type);
    showPage(m_errorPage);
}

// The channel only passes on the reply to the last request, so one that names no source is ours.
bool VThirdCloudCtrl::awaitsListingOf(const QString &source) const
{
    return m_listingPending && (source.isEmpty() || source == m_source);
}

void VThirdCloudCtrl::updateTitle(const QString &path)
{
    MarkedText title{providerName(m_source), {}};
    title.append(path.isEmpty() ? MarkedText{QStringLiteral("/"), {}} : markedName(path));
    m_titleLabel->ensurePolished();
    m_titleLabel->setMarkedText(
        title.elided(m_titleLabel->fontMetrics(), Qt::ElideMiddle, dpiScaledInt(MaxTitleWidth)));
    m_parentFolderButton->setEnabled(!path.isEmpty());
    m_lastFolderButton->setEnabled(!m_listPage->isHistoryEmpty());
}
