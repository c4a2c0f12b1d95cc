#include "veskprogressbar.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QPainter>

#include <algorithm>

VeskProgressBar::VeskProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty(VDrawHelper::ObjectThemeClassName, "VeskProgressBar");
    setFixedHeight(VLiteStyle::dpiScaledInt(8));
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
        VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Background, 0xEBEBED));
    painter.drawRoundedRect(rect(), radius, radius);

    if (maximum() > 0 && value() > 0) {
        const int filled = std::max(width() * value() / maximum(), radius);
        painter.setBrush(VDrawHelper::getColorFromTheme(themeClass, "foreground", 0x417FF9));
        painter.drawRoundedRect(0, 0, filled, height(), radius, radius);
    }
}
