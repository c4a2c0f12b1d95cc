#pragma once

#include <QColor>
#include <QStyle>

class QStyleOptionSlider;

// What the dialog's two styles share of a scroll bar: its geometry and its slider.
namespace scrollbarslider {

inline const QString ThemeClass = QStringLiteral("VeskScrollBar");

struct Colors
{
    QColor normal;
    QColor hover;
    QColor pressed;

    // Reads the key and its "-hover" and "-down" forms. A missing one keeps its colour.
    void reload(const QString &key);
};

// The rectangle of a part of a bar. With arrows, a square at each end is theirs.
QRect partRect(const QStyleOptionSlider &option, QStyle::SubControl part, const QWidget *bar,
               int minimumSliderLength, bool withArrows);

// The size of a bar of the given thickness whose length is that of the contents.
QSize barSize(const QStyleOptionSlider &option, const QSize &contents, int thickness);

// Paints the slider in the colour for the option's state, with ends rounded to the thickness.
void draw(QPainter *painter, const QStyleOptionSlider &option, const QRect &slider,
          const Colors &colors, int thickness);

} // namespace scrollbarslider
