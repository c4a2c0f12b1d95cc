#include <brulite/vliteshadowborder.h>

#include "scaledint.h"
#include "shadow.h"
#include "translucency.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// How far into a window without a shadow its edge can be grabbed.
constexpr int PlainGripWidth = 5;
// How far along an edge a corner can be grabbed.
constexpr int CornerGripLength = 24;

QColor themeColor(const QString &key)
{
    return VDrawHelper::getColorFromTheme(QStringLiteral("VLiteShadowBorder"), key);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

VLiteShadowBorder::VLiteShadowBorder(QWidget *window, bool resizable, int shadowWidth)
    : QWidget(window)
    , m_resizable(resizable)
    , m_translucent(translucency::isSupported())
    , m_shadowWidth(shadowWidth)
    , m_radius(brulite::scaledInt(
          VDrawHelper::getHintFromTheme("VLiteShadowBorder", VDrawHelper::Prop_BorderRadius)))
{
    setMouseTracking(resizable);
    setAttribute(Qt::WA_TransparentForMouseEvents, !resizable);
    if (m_translucent)
        window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(this);
    followWindow();
}

void VLiteShadowBorder::setRadius(int radius)
{
    m_radius = radius;
    followWindow();
}

bool VLiteShadowBorder::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        followWindow();
        break;
    case QEvent::ChildPolished:
        raise();
        break;
    case QEvent::Paint:
        // Qt gives a translucent window no background.
        QPainter(parentWidget())
            .fillRect(parentWidget()->rect(), parentWidget()->palette().window());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void VLiteShadowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect body = parentWidget()->contentsRect();
    QPainterPath outside;
    outside.addRect(rect());
    outside.addPath(VDrawHelper::getBoundPath(body, m_translucent ? m_radius : 0));
    if (!m_translucent) {
        painter.fillPath(outside, themeColor(QStringLiteral("frame")));
        return;
    }

    // Whatever the window and its children painted is cut to the rounded body; the hairline and
    // the shadow then go beneath it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    const int line = brulite::scaledInt(1);
    painter.fillPath(
        VDrawHelper::getBoundPath(body.adjusted(-line, -line, line, line), m_radius + line),
        themeColor(VDrawHelper::Prop_Border));
    brulite::drawShadow(&painter, body, m_radius, m_shadowWidth,
                        themeColor(VDrawHelper::Prop_Shadow));
}

void VLiteShadowBorder::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the compositor may place a Wayland window.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window()->windowHandle()->startSystemResize(edgesAt(event->pos()));
        return;
    }
    m_draggedEdges = edgesAt(event->pos());
    m_pressPos = event->globalPos();
    m_pressGeometry = parentWidget()->geometry();
}

void VLiteShadowBorder::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggedEdges)
        resizeWindow(event->globalPos() - m_pressPos);
    else
        setCursor(cursorFor(edgesAt(event->pos())));
}

void VLiteShadowBorder::mouseReleaseEvent(QMouseEvent *)
{
    m_draggedEdges = {};
}

bool VLiteShadowBorder::fillsScreen() const
{
    return parentWidget()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void VLiteShadowBorder::followWindow()
{
    const int frame = m_translucent ? m_shadowWidth : brulite::scaledInt(1);
    parentWidget()->setContentsMargins(fillsScreen() ? QMargins() : QMargins() + frame);
    setVisible(!fillsScreen());
    setGeometry(parentWidget()->rect());
    raise();

    // The mask leaves the body, but for its corners, to the window's other children.
    const int edge = m_translucent ? frame : brulite::scaledInt(PlainGripWidth);
    const int corner = m_translucent ? m_radius : 0;
    const QRect body = rect() - (QMargins() + edge);
    setMask(QRegion(rect()) - body.adjusted(corner, 0, -corner, 0)
            - body.adjusted(0, corner, 0, -corner));
}

Qt::Edges VLiteShadowBorder::edgesAt(const QPoint &pos) const
{
    const int reach = brulite::scaledInt(CornerGripLength);
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, pos.x() < reach);
    edges.setFlag(Qt::RightEdge, pos.x() >= width() - reach);
    edges.setFlag(Qt::TopEdge, pos.y() < reach);
    edges.setFlag(Qt::BottomEdge, pos.y() >= height() - reach);
    return edges;
}

void VLiteShadowBorder::resizeWindow(const QPoint &delta)
{
    const bool left = m_draggedEdges & Qt::LeftEdge;
    const bool top = m_draggedEdges & Qt::TopEdge;
    const QSize growth((m_draggedEdges.testFlag(Qt::RightEdge) - left) * delta.x(),
                       (m_draggedEdges.testFlag(Qt::BottomEdge) - top) * delta.y());

    QWidget *window = parentWidget();
    QRect geometry = m_pressGeometry;
    geometry.setSize((geometry.size() + growth)
                         .expandedTo(window->minimumSize())
                         .boundedTo(window->maximumSize()));
    if (left)
        geometry.moveRight(m_pressGeometry.right());
    if (top)
        geometry.moveBottom(m_pressGeometry.bottom());
    window->setGeometry(geometry);
}
