#pragma once

class QColor;
class QPainter;
class QRect;

namespace brulite {

// Paints a shadow that fades out over the given width around a body with rounded corners. It
// reaches under the body's corners, so the body belongs on top of it.
void drawShadow(QPainter *painter, const QRect &body, int radius, int width, const QColor &color);

} // namespace brulite
