#include "plaintext.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

QStringList cutToWidth(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return {line};

    QStringList pieces(QString{});
    qreal pieceWidth = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    for (int start = 0; characters.toNextBoundary() > 0; start = characters.position()) {
        const QString character = line.mid(start, characters.position() - start);
        const qreal advance = metrics.horizontalAdvance(character);
        pieceWidth += advance;
        if (pieceWidth > width && !pieces.last().isEmpty()) {
            pieces.append(QString());
            pieceWidth = advance;
        }
        pieces.last() += character;
    }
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
