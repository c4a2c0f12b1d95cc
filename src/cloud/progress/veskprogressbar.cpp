/*
 * Paints the bar without the widget style: a full-width track, then the filled part over it, both
 * in theme colours.
 */
#include "veskprogressbar.h"

#include "widgets/dpiscaling.h"

#include <brulite/vdrawhelper.h>

#include <QPainter>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int Height = 8;
// For a theme that has none.
constexpr QRgb TrackColor = 0xebebed;
constexpr QRgb FillColor = 0x417ff9;

} // namespace

VeskProgressBar::VeskProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty(VDrawHelper::ObjectThemeClassName, "VeskProgressBar");
    setFixedHeight(dpiScaledInt(Height));
    setRange(0, Complete);
}

void VeskProgressBar::paintEvent(QPaintEvent *)
{
    const QString themeClass = VDrawHelper::getObjectThemeClassName(this);
    const int radius = height() / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Background, TrackColor));
    painter.drawRoundedRect(rect(), radius, radius);

    // Nothing is filled at 0, nor at the -1 that QProgressBar holds before its first value. A
    // maximum of 0 would divide by zero.
    if (maximum() > 0 && value() > 0) {
        // Not narrower than the radius: at width 300, height 8 and value 1, 3 pixels become 4.
        const int filled = std::max(width() * value() / maximum(), radius);
        painter.setBrush(VDrawHelper::getColorFromTheme(themeClass, "foreground", FillColor));
        painter.drawRoundedRect(0, 0, filled, height(), radius, radius);
    }
}
