#include "nametooltip.h"

#include "markedlabel.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

namespace {

// QToolTip's: where the tip sits below the cursor, and how long it stays.
constexpr QPoint CursorOffset(2, 16);
constexpr int ShownMs = 10000;
constexpr int ShownMsPerLongerCharacter = 40;
constexpr int LongTextLength = 100;

// A label in a tool tip's own window, drawn as QToolTip draws its label.
class MarkedTip final : public MarkedLabel
{
public:
    // It goes with the window that it is shown over.
    explicit MarkedTip(QWidget *window)
        : MarkedLabel(window)
    {
        setWindowFlags(Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        ensurePolished();
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setFrameStyle(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft);
        setIndent(1);
        setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this)
                         / 255.0);
        m_hideTimer.setSingleShot(true);
        connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
        qApp->installEventFilter(this);
    }

    void show(const QPoint &globalPos, const MarkedText &text, QWidget *widget, const QRect &rect)
    {
        setMarkedText(text);
        m_widget = widget;
        m_rect = rect;
        // As QToolTip sizes its tip: a pixel wider than the label, and a pixel higher in a font
        // whose descent is small for its ascent.
        QSize extra(1, 0);
        const QFontMetrics metrics(font());
        if (metrics.descent() == 2 && metrics.ascent() >= 11)
            ++extra.rheight();
        resize(sizeHint() + extra);
        move(placed(globalPos));
        QWidget::show();
        raise();
        m_hideTimer.start(
            ShownMs + ShownMsPerLongerCharacter * qMax(0, int(text.text.size()) - LongTextLength));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QStylePainter painter(this);
            QStyleOptionFrame option;
            option.initFrom(this);
            painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        }
        MarkedLabel::paintEvent(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QStyleHintReturnMask mask;
        QStyleOption option;
        option.initFrom(this);
        if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
            setMask(mask.region);
        MarkedLabel::resizeEvent(event);
    }

    // Hides as QToolTip's tip does: on a key, a click, the wheel, or the mouse leaving its place.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isVisible())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            hide();
            break;
        case QEvent::Leave:
            if (watched == m_widget)
                hide();
            break;
        case QEvent::MouseMove:
            if (!underMouse(static_cast<QMouseEvent *>(event)->globalPos()))
                hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool underMouse(const QPoint &globalPos) const
    {
        if (!m_widget)
            return false;
        const QRect place = m_rect.isEmpty() ? m_widget->rect() : m_rect;
        return place.contains(m_widget->mapFromGlobal(globalPos));
    }

    // Below the cursor, kept on its screen.
    QPoint placed(const QPoint &globalPos) const
    {
        QPoint at = globalPos + CursorOffset;
        const QScreen *screen = QGuiApplication::screenAt(globalPos);
        if (!screen)
            return at;
        const QRect available = screen->availableGeometry();
        if (at.x() + width() > available.right())
            at.setX(qMax(available.left(), available.right() - width()));
        if (at.y() + height() > available.bottom())
            at.setY(globalPos.y() - CursorOffset.y() / 2 - height());
        return at;
    }

    QPointer<QWidget> m_widget;
    QRect m_rect;
    QTimer m_hideTimer;
};

// QToolTip::hideText() lets its tip stay a moment, which would show two tips at once.
void hideQToolTipAtOnce()
{
    QToolTip::hideText();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->inherits("QTipLabel"))
            window->hide();
    }
}

QPointer<MarkedTip> &theTip()
{
    static QPointer<MarkedTip> tip;
    return tip;
}

} // namespace

namespace NameToolTip {

void showText(const QPoint &globalPos, const MarkedText &text, QWidget *widget, const QRect &rect)
{
    QPointer<MarkedTip> &tip = theTip();
    if (text.marks.isEmpty()) {
        if (tip)
            tip->hide();
        QToolTip::showText(globalPos, plainToolTip(text.text), widget, rect);
        return;
    }
    hideQToolTipAtOnce();
    QWidget *const window = widget ? widget->window() : nullptr;
    if (tip && tip->parentWidget() != window)
        delete tip;
    if (!tip)
        tip = new MarkedTip(window);
    tip->show(globalPos, text, widget, rect);
}

bool isVisible()
{
    return theTip() && theTip()->isVisible();
}

MarkedText text()
{
    return theTip() ? theTip()->markedText() : MarkedText();
}

} // namespace NameToolTip
