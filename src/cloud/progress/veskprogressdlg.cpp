/*
 * Puts a progress widget into the content dialog and runs its end: setProgress() with a completion
 * check makes the widget signal a full bar, and onCompleted() follows after FullBarMs. A subclass
 * overrides onCompleted() to act before the dialog closes, and closing deletes it.
 */
#include "veskprogressdlg.h"

#include "veskprogresswidget.h"

namespace {
constexpr int FullBarMs = 500;
}

VeskProgressDlg::VeskProgressDlg(QWidget *parent, IconType iconType)
    : VeskProgressContentDlg(parent, iconType)
    , m_progressWidget(new VeskProgressWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCustomContentWidget(m_progressWidget);
    connect(m_progressWidget, &VeskProgressWidget::sig_finished, this,
            [this] { QTimer::singleShot(FullBarMs, this, &VeskProgressDlg::onCompleted); });
    connect(m_progressWidget, &VeskProgressWidget::sig_canceled, this, &QDialog::reject);

    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &QWidget::show);
}

void VeskProgressDlg::showDelayed(int milliseconds)
{
    // A second call starts the wait again.
    m_showTimer.start(milliseconds);
}

void VeskProgressDlg::setContent(const QString &text)
{
    setContentText(text);
    // Kept for initContentArea(), which hides the area when there is no text.
    m_hasText = !text.isEmpty();
    adjustSize();
}

int VeskProgressDlg::progress() const
{
    return m_progressWidget->value();
}

void VeskProgressDlg::setProgress(int value, bool checkCompletion)
{
    m_progressWidget->setValue(value, checkCompletion);
}

void VeskProgressDlg::onRightButtonClicked()
{
    emit sig_rightBtnClick();
    // Directly connected slots have run by now and may have closed the dialog. Deletion on close
    // is deferred to the event loop, so its members are still there.
    if (m_disableOnClick)
        setButtonEnable(RightButton, false);
    else
        VeskProgressContentDlg::onRightButtonClicked();
}

void VeskProgressDlg::onCloseButtonClicked()
{
    emit sig_closeBtnClick();
    VeskProgressContentDlg::onCloseButtonClicked();
}

void VeskProgressDlg::onCompleted()
{
    close();
}

void VeskProgressDlg::initContentArea()
{
    VeskProgressContentDlg::initContentArea();
    contentArea()->setVisible(m_hasText);
}

void VeskProgressDlg::closeEvent(QCloseEvent *event)
{
    // The deletion can be a long time coming, behind a message box's event loop.
    m_showTimer.stop();
    VeskProgressContentDlg::closeEvent(event);
}
