#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextOption>

class QPainter;

namespace VeskDraw {

// Draws the text as QPainter::drawText(rect, flags, elided) does in the painter's font and pen,
// where elided is the text elided to the rectangle's width as QFontMetrics::elidedText() elides
// it. The texts drawn last keep their shapes, so that drawing one again costs no shaping.
void drawFittedText(QPainter *painter, const QRect &rect, const QString &text, int flags,
                    Qt::TextElideMode mode);
// The same with QPainter::drawText(rect, elided, option), the text elided in the elision font's
// metrics.
void drawFittedText(QPainter *painter, const QRect &rect, const QString &text,
                    const QTextOption &option, Qt::TextElideMode mode, const QFont &elisionFont);

} // namespace VeskDraw
