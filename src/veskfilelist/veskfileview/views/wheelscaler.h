#pragma once

#include <QPointF>
#include <QWheelEvent>

// Slows down or speeds up wheel scrolling. What rounding takes from one event is given to the next,
// so the tiny steps of a touchpad add up.
class WheelScaler
{
public:
    // A factor above 3 counts as 3, and one that is not positive as 1.
    QWheelEvent scaled(const QWheelEvent &event, qreal factor);

private:
    QPointF m_angleRemainder;
    QPointF m_pixelRemainder;
};
