/*
 * Composes a shadow from eight gradient fills, four radial corners and four linear sides. They
 * share the stops of shadowStops() and the same reach, so neighbouring pieces meet at equal
 * strength. Each gradient starts at the core, which is the body inset by its radius.
 */
#include "shadow.h"

#include <QPainter>

namespace brulite {

namespace {

// From the centre of the corner's rounding outwards: even up to the body's edge, then fading.
QGradientStops shadowStops(int radius, int width, const QColor &color)
{
    constexpr int Steps = 8;
    QGradientStops stops;
    for (int step = 0; step <= Steps; ++step) {
        const qreal distance = qreal(step) / Steps;
        QColor faded = color;
        // The strength falls from 1 at the body's edge to 0 at the rim; halfway it is 0.25 * 0.75
        // = 0.1875.
        faded.setAlphaF(color.alphaF() * (1 - distance) * (1 - distance) * (1 - distance / 2));
        // With radius 4 and width 12 the fade starts at 4/16 = 0.25 and is halfway at 10/16 =
        // 0.625.
        stops.append({(radius + distance * width) / (radius + width), faded});
    }
    return stops;
}

} // namespace

void drawShadow(QPainter *painter, const QRect &body, int radius, int width, const QColor &color)
{
    // This also keeps a zero radius and width from dividing by zero in the stops.
    if (width <= 0)
        return;
    const QGradientStops stops = shadowStops(radius, width, color);
    const QRectF core = body.adjusted(radius, radius, -radius, -radius);
    const qreal reach = radius + width;

    const auto fill = [&](QGradient &&gradient, const QPointF &from, const QPointF &to) {
        gradient.setStops(stops);
        // Pieces that extend up or left have negative sizes until they are normalized.
        painter->fillRect(QRectF(from, to).normalized(), gradient);
    };
    const auto corner = [&](const QPointF &centre, const QPointF &outward) {
        fill(QRadialGradient(centre, reach), centre, centre + reach * outward);
    };
    const auto side = [&](const QPointF &from, const QPointF &to, const QPointF &outward) {
        fill(QLinearGradient(from, from + reach * outward), from, to + reach * outward);
    };

    // Antialiasing would leave seams between the eight pieces.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    corner(core.topLeft(), {-1, -1});
    corner(core.topRight(), {1, -1});
    corner(core.bottomLeft(), {-1, 1});
    corner(core.bottomRight(), {1, 1});
    side(core.topLeft(), core.topRight(), {0, -1});
    side(core.bottomLeft(), core.bottomRight(), {0, 1});
    side(core.topLeft(), core.bottomLeft(), {-1, 0});
    side(core.topRight(), core.bottomRight(), {1, 0});
    painter->restore();
}

} // namespace brulite
