#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>

class QFontMetrics;

// Where the page that stands for the rows puts its picture and its lines. Picture and lines are
// centred together when the page is high enough, else the picture keeps to a top margin. A page too
// low for both leaves the picture out, so that what it says is never cut off.
struct PageLayout
{
    QRect icon; // null when there is no picture, or no room for it
    QVector<QRect> lines;
};

// How each line is drawn into its rectangle.
constexpr int PageLineFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The sizes are in pixels as drawn. A line that is too long for the page wraps.
struct PageMetrics
{
    QSize iconSize; // empty for a page without a picture
    int lineHeight = 0;
    int leastTop = 0; // the picture's top when the page is too low to centre it
    int iconTextGap = 0;
};

PageLayout layOutPage(const QRect &area, const QStringList &texts, const QFontMetrics &font,
                      const PageMetrics &metrics);
