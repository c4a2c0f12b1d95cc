#include "wheelscaler.h"

namespace {

constexpr qreal LargestFactor = 3;

QPoint scaledDelta(const QPoint &delta, qreal factor, QPointF &remainder)
{
    const QPointF exact = QPointF(delta) * factor + remainder;
    const QPoint rounded = exact.toPoint();
    remainder = exact - rounded;
    return rounded;
}

} // namespace

QWheelEvent WheelScaler::scaled(const QWheelEvent &event, qreal factor)
{
    factor = factor > 0 ? qMin(factor, LargestFactor) : 1;
    return {event.position(),
            event.globalPosition(),
            scaledDelta(event.pixelDelta(), factor, m_pixelRemainder),
            scaledDelta(event.angleDelta(), factor, m_angleRemainder),
            event.buttons(),
            event.modifiers(),
            event.phase(),
            event.inverted(),
            event.source()};
}
