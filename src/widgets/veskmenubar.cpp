/*
 * Turns clicks, double clicks and drags on the strip into signals, and shows either the maximise
 * or the restore button. A click swaps the buttons at once, before the window has reacted. The
 * event filter on the window then sets them by its real state. Drags go out as steps between
 * successive cursor positions, which the receiver has to add to the window's position.
 */
#include "veskmenubar.h"

#include "dpiscaling.h"
#include "veskiconbutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {

constexpr int BarHeight = 30;
constexpr int ButtonSpacing = 14;
constexpr QSize IconSize(16, 16);
constexpr QMargins BarMargins(16, 20, 0, 0);
constexpr QMargins ButtonRowMargins(16, 0, 30, 0);

} // namespace

VeskMenuBar::VeskMenuBar(QWidget *parent)
    : QWidget(parent)
    , m_maxButton(createButton("maximize_button", "esk_max_normal;esk_max_hover;esk_max_click"))
    , m_restoreButton(createButton("restore_button", "esk_min_normal;esk_min_hover;esk_min_click"))
    , m_closeButton(createButton(
          "close_button",
          "dialogbox_close_s_16;dialogbox_close_s_16_hover;dialogbox_close_s_16_click"))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Until the first show event reads the window's state, it is taken as not maximised. A hidden
    // button takes no room in the layout, so the two share one place.
    m_restoreButton->hide();
    connect(m_maxButton, &QAbstractButton::clicked, this, &VeskMenuBar::onMaxBtnClicked);
    connect(m_restoreButton, &QAbstractButton::clicked, this, &VeskMenuBar::onMinBtnClicked);
    connect(m_closeButton, &QAbstractButton::clicked, this, &VeskMenuBar::closeBtnClicked);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(dpiScaledInt(ButtonSpacing));
    buttons->setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonRowMargins));
    buttons->setAlignment(Qt::AlignTop);
    for (VeskIconButton *button : {m_maxButton, m_restoreButton, m_closeButton})
        buttons->addWidget(button);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(BarMargins));
    layout->setAlignment(Qt::AlignTop);
    layout->addStretch();
    layout->addLayout(buttons);
}

QSize VeskMenuBar::sizeHint() const
{
    // The width is the one the bar has already; only the height, fixed by the size policy, is a
    // demand.
    return {width(), dpiScaledInt(BarHeight)};
}

void VeskMenuBar::onMaxBtnClicked()
{
    showMaximized(true);
    emit maxBtnClicked();
}

void VeskMenuBar::onMinBtnClicked()
{
    showMaximized(false);
    emit maxBtnClicked();
}

// The window manager, or the bar of the window's other column, may change the state too.
bool VeskMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // The comparison ignores a window the bar has since been moved out of, where the filter may
    // remain. The event itself is passed on.
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        showMaximized(window()->isMaximized());
    return QWidget::eventFilter(watched, event);
}

void VeskMenuBar::showEvent(QShowEvent *event)
{
    // The bar's final window is known only by now. Installing the same filter again at a later
    // show does not make it run twice.
    window()->installEventFilter(this);
    showMaximized(window()->isMaximized());
    QWidget::showEvent(event);
}

void VeskMenuBar::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_dragging = true;
        m_lastCursorPos = event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void VeskMenuBar::mouseReleaseEvent(QMouseEvent *event)
{
    // This asks which button was released, so letting go of another one does not end a drag with
    // the left.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void VeskMenuBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click on the strip does what the visible button would.
    if (m_maxButton->isVisible())
        onMaxBtnClicked();
    else if (m_restoreButton->isVisible())
        onMinBtnClicked();
    event->accept();
}

void VeskMenuBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() & Qt::LeftButton) {
        // Global positions stay comparable while the window moves along with the cursor. From
        // (100, 50) to (104, 53) the step is (4, 3), and the next one is counted from there.
        const QPoint from = std::exchange(m_lastCursorPos, event->globalPos());
        emit positionChanged(event->globalPos() - from);
    }
    QWidget::mouseMoveEvent(event);
}

VeskIconButton *VeskMenuBar::createButton(const QString &objectName, const QString &icon)
{
    auto *button = new VeskIconButton(this);
    button->setObjectName(objectName);
    button->setIcon(VDrawHelper::loadIcon(icon));
    button->setIconSize(VLiteStyle::dpiScaledSize(IconSize));
    button->setContentsMargins({});
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void VeskMenuBar::showMaximized(bool maximized)
{
    m_maxButton->setVisible(!maximized);
    m_restoreButton->setVisible(maximized);
}
