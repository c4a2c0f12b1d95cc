#include "plaintext.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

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

// The Unicode block of control pictures has one for each of the C0 controls, and for delete.
QChar pictureOf(QChar character)
{
    constexpr char16_t LastControl = 0x1f;
    constexpr char16_t Delete = 0x7f;
    constexpr char16_t FirstPicture = 0x2400;
    constexpr char16_t DeletePicture = 0x2421;
    if (character.unicode() <= LastControl)
        return QChar(char16_t(FirstPicture + character.unicode()));
    return character.unicode() == Delete ? QChar(DeletePicture) : QChar();
}

// Those that reorder the text around them, and the separators that break a line.
bool isHiddenFormat(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069)
           || code == 0x200e || code == 0x200f || code == 0x061c || code == 0x2028 || code == 0x2029
           || (code >= 0x80 && code <= 0x9f);
}

} // namespace

QString plainToolTip(const QString &text)
{
    // A tool tip guesses its format, so what it would take for markup has to be real markup.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

QString shownName(const QString &name)
{
    // Nearly every name has nothing to show, and is drawn as it is, without a copy.
    const auto needsMark = [](QChar character) {
        return !pictureOf(character).isNull() || isHiddenFormat(character);
    };
    if (std::none_of(name.begin(), name.end(), needsMark))
        return name;

    QString shown;
    shown.reserve(name.size());
    for (const QChar character : name) {
        if (const QChar picture = pictureOf(character); !picture.isNull())
            shown += picture;
        else if (isHiddenFormat(character))
            shown += QStringLiteral("<U+%1>").arg(character.unicode(), 4, 16, QChar('0')).toUpper();
        else
            shown += character;
    }
    return shown;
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
