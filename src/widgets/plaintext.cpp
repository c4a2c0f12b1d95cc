#include "plaintext.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// A no-break space holds its words together.
bool isBreakingSpace(QChar c)
{
    if (c.unicode() < 0x80)
        return c == ' ';
    return c.category() == QChar::Separator_Space && c != QChar::Nbsp && c != u'\u2007'
           && c != u'\u202f';
}

// How many of the first characters of the line fit the width; at least one whole character.
int fittingLength(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    int fitting = 0;
    qreal used = 0;
    while (characters.toNextBoundary() > 0) {
        const int end = characters.position();
        used += metrics.horizontalAdvance(line.mid(fitting, end - fitting));
        if (used > width && fitting > 0)
            break;
        fitting = end;
    }
    return fitting;
}

QStringList cutToWidth(QString line, const QFontMetricsF &metrics, qreal width)
{
    QStringList pieces;
    while (!line.isEmpty() && metrics.horizontalAdvance(line) > width) {
        const LineBreak at = lineBreak(line, fittingLength(line, metrics, width));
        pieces.append(line.left(at.end));
        line.remove(0, at.next);
    }
    if (!line.isEmpty() || pieces.isEmpty())
        pieces.append(line);
    return pieces;
}

} // namespace

QString plainToolTip(const QString &text)
{
    // A tool tip guesses its format, so what it would take for markup has to be real markup.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

QString oneLine(QString text)
{
    for (const char16_t breaker : {u'\n', u'\r', u'\t', u'\u2028', u'\u2029'})
        text.replace(QChar(breaker), ' ');
    return text;
}

LineBreak lineBreak(QStringView line, int fitting)
{
    const int size = int(line.size());
    if (fitting >= size)
        return {size, size};
    for (int space = fitting; space > 0; --space) {
        if (!isBreakingSpace(line.at(space)))
            continue;
        int end = space;
        while (end > 0 && isBreakingSpace(line.at(end - 1)))
            --end;
        int next = space + 1;
        while (next < size && isBreakingSpace(line.at(next)))
            ++next;
        if (end > 0)
            return {end, next};
        break;
    }
    return {fitting, fitting};
}

QString breakWideLines(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;

    QStringList pieces;
    const QStringList lines = text.split('\n');
    for (const QString &line : lines) {
        if (!line.isEmpty() || !pieces.isEmpty())
            pieces += cutToWidth(line, metrics, width);
    }
    return pieces.isEmpty() ? text : pieces.join('\n');
}
