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

// Those that reorder the text around them, the separators that break a line, and the format
// characters that show nothing, such as U+200B, U+2060, U+FEFF, U+00AD and the tags: with them
// "a" U+200B "b" would pass for "ab". The two joiners stay, since the scripts that need them draw
// them as a different shape of the letters around them.
bool isHiddenFormat(char32_t code)
{
    if (code < 0x80)
        return false;
    if (code <= 0x9f || code == 0x2028 || code == 0x2029)
        return true;
    return QChar::category(code) == QChar::Other_Format && code != 0x200c && code != 0x200d;
}

} // namespace

QString plainToolTip(const QString &text)
{
    // A tool tip guesses its format, so what it would take for markup has to be real markup.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

QString plainButtonText(const QString &text)
{
    return QString(text).replace('&', QLatin1String("&&"));
}

namespace {

// Calls the function with each code point of the text and where it starts, until it says true.
template <typename Function>
bool anyCodePoint(const QString &text, Function function)
{
    for (int i = 0, size = int(text.size()); i < size; ++i) {
        const int start = i;
        char32_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < size && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(char16_t(code), text.at(++i).unicode());
        if (function(code, start))
            return true;
    }
    return false;
}

bool needsMark(char32_t code)
{
    return (code <= 0xffff && !pictureOf(QChar(char16_t(code))).isNull()) || isHiddenFormat(code);
}

} // namespace

QString shownName(const QString &name)
{
    // Nearly every name has nothing to show, and is drawn as it is, without a copy.
    if (!anyCodePoint(name, [](char32_t code, int) { return needsMark(code); }))
        return name;

    QString shown;
    shown.reserve(name.size());
    anyCodePoint(name, [&](char32_t code, int start) {
        const QChar picture = code <= 0xffff ? pictureOf(QChar(char16_t(code))) : QChar();
        if (!picture.isNull())
            shown += picture;
        else if (isHiddenFormat(code))
            shown += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QChar('0')).toUpper();
        else
            shown += name.mid(start, code > 0xffff ? 2 : 1);
        return false;
    });
    return shown;
}

QString editedName(const QString &name, const QString &edited)
{
    // Where each code point of the name starts, in the name and in what is shown of it.
    struct Unit
    {
        int nameStart, shownStart;
    };
    QVector<Unit> units;
    QString shown;
    anyCodePoint(name, [&](char32_t, int start) {
        const int size = start + 1 < name.size() && name.at(start + 1).isLowSurrogate() ? 2 : 1;
        units.append({start, int(shown.size())});
        shown += shownName(name.mid(start, size));
        return false;
    });
    if (shown == edited)
        return name;
    units.append({int(name.size()), int(shown.size())});

    const int most = int(qMin(shown.size(), edited.size()));
    int same = 0;
    while (same < most && shown.at(same) == edited.at(same))
        ++same;
    int sameAtEnd = 0;
    while (sameAtEnd < most - same
           && shown.at(shown.size() - 1 - sameAtEnd) == edited.at(edited.size() - 1 - sameAtEnd))
        ++sameAtEnd;

    // The whole units in the part that is the same at the start, and in the one at the end.
    int first = 0;
    while (first + 1 < units.size() && units.at(first + 1).shownStart <= same)
        ++first;
    int last = int(units.size()) - 1;
    while (last > first && units.at(last - 1).shownStart >= shown.size() - sameAtEnd)
        --last;
    const int typedStart = units.at(first).shownStart;
    const int typedEnd = int(edited.size() - (shown.size() - units.at(last).shownStart));
    return name.left(units.at(first).nameStart) + edited.mid(typedStart, typedEnd - typedStart)
           + name.mid(units.at(last).nameStart);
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
