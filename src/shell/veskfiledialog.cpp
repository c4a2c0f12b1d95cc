#include "veskfiledialog.h"

#include "cloud/veskbatchopenfilestask.h"
#include "cloud/veskcloudproxy.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "common/veskdialogexproxy.h"
#include "navigation/veskareasplitter.h"
#include "navigation/vesknavigationtree.h"
#include "othercloud/vthirdcloudctrl.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"
#include "veskfilterwidget.h"
#include "vwnetaddconnectionhandler.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskcustomtooltips.h"
#include "widgets/vesktoastmanager.h"
#include "windowgeometry.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteshadowborder.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTimer>

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

constexpr QSize DefaultSize(960, 600);
constexpr int DefaultTreeWidth = 180;
constexpr int FallbackTreeWidth = 200;
constexpr int ShowInfoRetryMs = 2000;
constexpr int CallSourceToastMs = 5000;

QRect availableAreaAt(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

} // namespace

VeskFileDialog::VeskFileDialog(QWidget *parent, VeskDialogExProxy *params, int dialogType)
    : QWidget(parent, Qt::Window)
    , m_params(params)
    , m_isSave(dialogType == SaveDialog)
{
    setFileDialogType(dialogType);
    setWindowModality(Qt::ApplicationModal);
    setProperty("qtspyName", "qs_pn_VeskFileDialog");

    // Both start their work as they are made.
    VeskCloudProxy::instance();
    VeskRecentFileProxy::instance();
}

VeskFileDialog::~VeskFileDialog()
{
    logInfo(QString("VeskFileDialog::~VeskFileDialog %1").arg(quintptr(this)));
    if (m_connection)
        m_connection->cancel();

    // The columns and an open's task signal as they go, and must not find the window half
    // destroyed.
    if (m_batchOpen)
        m_batchOpen->disconnect(this);
    if (m_splitter) {
        m_tree->disconnect(this);
        m_column->disconnect(this);
        delete m_splitter;
        m_shadowBorder->setStyle(nullptr);
    }
    VeskFileListLocalDirLoadAsyncTask::dropEarly();
    VeskToastManager::release();
    VeskCustomToolTips::release();
    VeskCollectInfo::instance()->setParams(nullptr);
}

void VeskFileDialog::init(IFileDialogHostEx *host)
{
    if (m_resources)
        return;
    m_resources.emplace(this);
    recordDialogFlags();
    initUi();
    bottomRow()->setFileDialogHost(host);
    VeskCollectInfo::instance()->setParams(m_params);
}

int VeskFileDialog::exec()
{
    if (!m_eventLoop)
        m_eventLoop = new QEventLoop(this);
    m_result = Rejected;
    // The window was built in this turn of the event loop and is shown in the next, so that a host
    // on a small machine is held for neither as long as for both. The user's input waits meanwhile,
    // as it does for any window not yet shown; a window closed meanwhile is not shown.
    m_isClosed = false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_isClosed)
        return m_result;
    _restoreGeometry();
    activateWindow();

    if (supportShowBusinessFrom())
        QTimer::singleShot(0, this, &VeskFileDialog::_showCallSourceToast);
    if (_isTevDriveSelectDialog())
        VeskCollectInfo::sendDriveSelectShowInfo();
    onDelaySendShowCollectInfo();

    m_eventLoop->exec();
    return m_result;
}

QSize VeskFileDialog::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(DefaultSize);
}

VeskContentWidget *VeskFileDialog::list() const
{
    return m_column->list();
}

VeskFilterWidget *VeskFileDialog::bottomRow() const
{
    return m_column->bottomRow();
}

DialogLocation VeskFileDialog::location() const
{
    DialogLocation location;
    list()->currentLocation(location.path, location.id);
    return location;
}

QString VeskFileDialog::textOption(const char *key) const
{
    return m_params->value(key).toString();
}

bool VeskFileDialog::boolOption(const char *key) const
{
    return m_params->value(key).toBool();
}

void VeskFileDialog::finish(Result result)
{
    if (!isVisible())
        return;
    m_result = result;
    close();
}

void VeskFileDialog::onOkBtnClicked()
{
    // Input that was already on its way must not change the results of a closed window.
    if (!isVisible())
        return;
    VeskCollectInfo::sendOverseasPageInfo(
        "click", boolOption(EnableCloudSync) ? "enbale_cloud_sync_and_save" : "bottom_save");
    logInfo("VeskFileDialog::onOkBtnClicked");
    // Pressed again for the files whose download is under way, it is the same open.
    if (m_batchOpen && m_batchOpen->isUnderWayFor(_openSelection()))
        return;
    abandonEarlierPress();

    if (!isOpenDirDialog()) {
        _acceptTypedText();
    } else if (!bottomRow()->isOkEnabled()) {
        return;
    } else if (_isTevDriveSelectDialog()) {
        m_column->recordLocation();
        VeskCollectInfo::instance()->sendDriveSelectClickInfo();
        _driveSelectClickedAction(m_column->selectedCurrentIndex());
    } else {
        _openDirClickedAction(m_column->selectedCurrentIndex());
    }
}

void VeskFileDialog::abandonEarlierPress()
{
    _dropPendingSave();
    if (m_batchOpen) {
        m_batchOpen->disconnect(this);
        std::exchange(m_batchOpen, nullptr)->deleteLater();
        _showOpenUnderWay();
    }
    _dropOpenResults();
}

void VeskFileDialog::onCancelBtnClicked()
{
    if (vyn::product::isOverseasVersion())
        VeskCollectInfo::sendOverseasPageInfo("click", "bottom_cancle");
    else
        sendClickInfo(ClickOperation::Cancel);
    finish(Rejected);
}

void VeskFileDialog::onCloseBtnClicked()
{
    sendClickInfo(ClickOperation::Close);
    finish(Rejected);
}

void VeskFileDialog::onMaxBtnClicked()
{
    if (isMaximized()) {
        showNormal();
        return;
    }
    _saveGeometry();
    showMaximized();
}

void VeskFileDialog::onPositionChanged(QPoint delta)
{
    if (!isMaximized())
        move(pos() + delta);
}

void VeskFileDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key that is held on a folder must not go on to accept what lies in it.
        if (event->isAutoRepeat())
            break;
        if (m_otherCloud && m_pages->currentWidget() == m_otherCloud)
            m_otherCloud->confirm();
        else
            bottomRow()->OnOkBtnClicked();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VeskFileDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    VDrawHelper::drawBackGround(&painter, rect(), staticMetaObject.className(), &option,
                                {VDrawHelper::AllCorners, 0});
}

void VeskFileDialog::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        VeskCollectInfo::sendOverseasPageInfo("show", "save_page");
    QWidget::showEvent(event);
}

void VeskFileDialog::closeEvent(QCloseEvent *event)
{
    logInfo("VeskFileDialog::closeEvent");
    if (m_result == Rejected) {
        abandonEarlierPress();
        _dropButtonRequests();
    }
    _dismissQuestions();
    list()->stopSteppedWork();
    emit sig_close();
    m_isClosed = true;
    if (m_eventLoop)
        m_eventLoop->exit();
    _saveGeometry();
    m_shadowBorder->hide();
    VeskCollectInfo::sendOverseasPageInfo("close", "save_page");
    QWidget::closeEvent(event);
}

// A box, menu or rename editor that is still up, such as a download that ends while the user is
// asked to remove its file, would otherwise act on the window's files after they have been handed
// back.
void VeskFileDialog::_dismissQuestions()
{
    list()->abandonRenaming();
    list()->diskQuestion()->cancel();
    QList<QPointer<QWidget>> questions;
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible()
            && (child->isModal() || child->windowType() == Qt::Popup))
            questions.append(child);
    }
    for (const QPointer<QWidget> &question : qAsConst(questions)) {
        if (question)
            question->close();
    }
}

// Shows the window on the way: after its rectangle is set, so that it does not jump, and before the
// rest, which needs it laid out.
void VeskFileDialog::_restoreGeometry()
{
    WindowGeometry defaults{QRect({}, sizeHint()), qRound(VLiteStyle::dpiScaled(DefaultTreeWidth))};
    QPoint probe;
    if (const QWidget *caller = parentWidget()) {
        probe = caller->mapToGlobal(caller->rect().center());
        defaults.rect.moveCenter(probe);
    }

    WindowGeometry stored = WindowGeometry::load(defaults);
    layout()->activate();
    stored.rect.setSize(stored.rect.size().expandedTo(minimumSize()));
    setGeometry(fittedInto(stored.rect, availableAreaAt(probe)));
    show();

    int treeWidth = qMax(stored.treeWidth, m_tree->minimumWidth());
    if (treeWidth > m_tree->maximumWidth())
        treeWidth = dpiScaledInt(FallbackTreeWidth);
    if (treeWidth > 0) {
        m_splitter->setSizes(
            {treeWidth, m_splitter->width() - m_splitter->handleWidth() - treeWidth});
    }
    if (stored.maximized)
        m_column->triggerMaximize();
}

void VeskFileDialog::_saveGeometry() const
{
    WindowGeometry{geometry(), m_tree->width(), isMaximized()}.save();
}

void VeskFileDialog::_showCallSourceToast()
{
    // The caller's folder is a name like any other: its marks are shown, never its controls.
    MarkedText text{QString("from:[ %1 ],\n InitialDir:[ ").arg(textOption(BusinessFrom)), {}};
    text.append(markedName(textOption(InitialDir)))
        .append(QString(" ],\t\t\t\n CloudAsInitialDir:[ %1 ]")
                    .arg(QString::number(boolOption(CloudAsInitialDir))));
    VeskToastManager::instance()->showToast(ToastNoIcon, text, this, CallSourceToastMs);
}

void VeskFileDialog::onDelaySendShowCollectInfo()
{
    if (!VeskCollectInfo::hasNavigationEntry()) {
        QTimer::singleShot(ShowInfoRetryMs, this, &VeskFileDialog::onDelaySendShowCollectInfo);
        return;
    }
    m_column->recordLocation();
    VeskCollectInfo::instance()->sendShowInfo();
}

void VeskFileDialog::sendClickInfo(const QString &operation, const QString &fileName)
{
    const auto [path, id] = location();
    VeskCollectInfo *record = VeskCollectInfo::instance();
    m_column->recordLocation();
    if (m_isSave)
        record->setLastSavePosition(m_tree->isLastSavePosition(path, id));
    record->setAtCurrentLocation(m_tree->isCurrentLocation(path, id));
    record->sendClickInfo(operation, fileName);
}
