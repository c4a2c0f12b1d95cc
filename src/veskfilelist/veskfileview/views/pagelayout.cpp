/*
 * Lays the page out in up to two attempts: the picture with the lines below it, then, without a
 * picture or when the last line would end below the area, the lines alone. Heights are measured
 * with the flags for drawing, so a wrapped text gets all its rows.
 */
#include "pagelayout.h"

#include <brulite/vuiopt.h>

#include <QFontMetrics>

namespace {

// The lines one below the other from the top, each with its share of the line height's leading.
QVector<QRect> stackedLines(const QRect &area, int top, const QStringList &texts,
                            const QFontMetrics &font, int lineHeight)
{
    // A line height of 20 with a font 14 high leaves 6: 3 go above the first line and 6 between
    // two lines.
    const int leading = qMax(0, lineHeight - font.height());
    QVector<QRect> lines;
    int y = top + leading / 2;
    for (const QString &text : texts) {
        const int height =
            font.boundingRect(QRect(0, 0, area.width(), 0), PageLineFlags, text).height();
        lines.append(QRect(area.left(), y, area.width(), height));
        y += height + leading;
    }
    return lines;
}

QRect iconBoxIn(const QRect &area, const PageMetrics &metrics)
{
    QRect box =
        vuiopt::calcCenterRect(area, metrics.iconSize).translated(0, -metrics.lineHeight / 2);
    // With a least top of 10, a picture 60 high and lines of 20, this applies up to an area height
    // of 90.
    if (area.height() <= metrics.leastTop + metrics.iconSize.height() + metrics.lineHeight)
        box.moveTop(area.top() + metrics.leastTop);
    return box;
}

} // namespace

PageLayout layOutPage(const QRect &area, const QStringList &texts, const QFontMetrics &font,
                      const PageMetrics &metrics)
{
    if (!metrics.iconSize.isEmpty()) {
        const QRect icon = iconBoxIn(area, metrics);
        const QVector<QRect> lines = stackedLines(area, icon.bottom() + metrics.iconTextGap, texts,
                                                  font, metrics.lineHeight);
        if (lines.isEmpty() || lines.last().bottom() <= area.bottom())
            return {icon, lines};
    }
    QVector<QRect> lines = stackedLines(area, area.top(), texts, font, metrics.lineHeight);
    if (!lines.isEmpty()) {
        // With 40 pixels left below, the lines move down by 20. Lines too high for the area stay
        // at its top, so that only their end runs over.
        const int offset = qMax(0, (area.bottom() - lines.last().bottom()) / 2);
        for (QRect &line : lines)
            line.translate(0, offset);
    }
    return {{}, lines};
}
