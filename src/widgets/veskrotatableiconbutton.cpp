/*
 * Spins the icon with a timer that advances the angle, while a separate clock decides when the
 * time is up, so late ticks don't prolong the rotation. Mouse presses are noted in event() before
 * the base class sees them, and the click that follows uses that note to pick its signal.
 */
#include "veskrotatableiconbutton.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double FullTurn = 3600;
constexpr int TickMs = 16;

} // namespace

VeskRotatableIconButton::VeskRotatableIconButton(QWidget *parent)
    : VeskIconButton(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &VeskRotatableIconButton::onTimeTicked);
    connect(this, &QAbstractButton::clicked, this, &VeskRotatableIconButton::onClicked);
}

void VeskRotatableIconButton::startRotation(const Rotation &rotation)
{
    m_rotation = rotation;
    if (rotation.disableButton)
        setEnabled(false);
    m_clock.start();
    m_timer.start();
}

void VeskRotatableIconButton::stopRotation()
{
    // This comes before the timer check, so a stop after the end still enables the button. The
    // check itself keeps rotationEnded() to one for each rotation.
    if (m_rotation.disableButton)
        setEnabled(true);
    if (!m_timer.isActive())
        return;

    m_clock.invalidate();
    m_timer.stop();
    if (!m_rotation.keepAngle)
        m_angle = 0;
    update();
    // Emitted last, when the state is settled, so that a slot can start the next rotation.
    emit rotationEnded();
}

void VeskRotatableIconButton::onTimeTicked()
{
    // fmod keeps the sign: anticlockwise, -3550 with a step of 100 becomes -3650 and then -50.
    m_angle = std::fmod(m_angle + (m_rotation.clockwise ? 1 : -1) * m_rotation.step, FullTurn);
    repaint();
    if (!m_clock.isValid() || m_clock.elapsed() >= m_rotation.durationMs)
        stopRotation();
}

void VeskRotatableIconButton::onClicked()
{
    if (m_routing == ClickRouting::None)
        return;
    if (m_routing == ClickRouting::ByArea ? m_pressedOnIcon : m_routing == ClickRouting::AlwaysIcon)
        emit iconAreaClicked();
    else
        emit textAreaClicked();
}

bool VeskRotatableIconButton::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressedOnIcon = isInIconArea(static_cast<QMouseEvent *>(event)->pos());
    } else if (event->type() == QEvent::ToolTip) {
        if (isInIconArea(static_cast<QHelpEvent *>(event)->pos()))
            emit iconAreaToolTip();
        else
            emit textAreaToolTip();
    }
    return VeskIconButton::event(event);
}

void VeskRotatableIconButton::drawIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                                       const QRect &rect) const
{
    // QRect::center() is in whole pixels, (7, 7) for 16 by 16 at the origin. The icon would wobble
    // around it; QRectF gives (8, 8).
    const QPointF centre = QRectF(rect).center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->rotate(360 * m_angle / FullTurn);
    painter->translate(-centre);
    VeskIconButton::drawIcon(painter, option, rect);
    painter->restore();
}

bool VeskRotatableIconButton::isInIconArea(const QPoint &pos) const
{
    // With a left margin of 4 and an icon 16 wide, x up to 19 is the icon.
    return text().isEmpty() || pos.x() < contentsMargins().left() + iconSize().width();
}
