#include "plaintext.h"

#include <QFontMetrics>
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
    return markedName(name).text;
}

MarkedText markedName(const QString &name)
{
    if (!anyCodePoint(name, [](char32_t code, int) { return needsMark(code); }))
        return {name, {}};

    MarkedText marked;
    QString &shown = marked.text;
    shown.reserve(name.size());
    anyCodePoint(name, [&](char32_t code, int start) {
        const int markStart = int(shown.size());
        const QChar picture = code <= 0xffff ? pictureOf(QChar(char16_t(code))) : QChar();
        if (!picture.isNull())
            shown += picture;
        else if (isHiddenFormat(code))
            shown += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QChar('0')).toUpper();
        else
            shown += name.mid(start, code > 0xffff ? 2 : 1);
        if (needsMark(code))
            marked.marks.append({markStart, int(shown.size()) - markStart});
        return false;
    });
    return marked;
}

MarkedText MarkedText::mid(int start, int length) const
{
    const int end = length < 0 ? int(text.size()) : qMin(int(text.size()), start + length);
    MarkedText part{text.mid(start, end - start), {}};
    for (const TextRun &mark : marks) {
        const int from = qMax(mark.start, start);
        const int to = qMin(mark.end(), end);
        if (from < to)
            part.marks.append({from - start, to - from});
    }
    return part;
}

namespace {

// How many characters two texts share at their start, and how many more at their end.
struct SameEnds
{
    int start = 0;
    int end = 0;
};

SameEnds sameEnds(const QString &one, const QString &other)
{
    const int most = int(qMin(one.size(), other.size()));
    SameEnds same;
    while (same.start < most && one.at(same.start) == other.at(same.start))
        ++same.start;
    while (same.end < most - same.start
           && one.at(one.size() - 1 - same.end) == other.at(other.size() - 1 - same.end))
        ++same.end;
    return same;
}

} // namespace

MarkedText MarkedText::elided(const QFontMetrics &metrics, Qt::TextElideMode mode, int width) const
{
    const QString shown = metrics.elidedText(text, mode, width);
    if (shown == text)
        return *this;
    if (marks.isEmpty())
        return {shown, {}};

    // The ellipsis stands between what is kept of the start and of the end.
    const SameEnds kept = sameEnds(text, shown);
    const int moved = int(shown.size() - text.size());
    MarkedText elided{shown, {}};
    for (const TextRun &mark : marks) {
        if (mark.start < kept.start)
            elided.marks.append({mark.start, qMin(mark.end(), kept.start) - mark.start});
        const int endStart = int(text.size()) - kept.end;
        if (mark.end() > endStart) {
            const int from = qMax(mark.start, endStart);
            elided.marks.append({from + moved, mark.end() - from});
        }
    }
    return elided;
}

QVector<TextRun> editedNameMarks(const QString &name, const QString &edited)
{
    const MarkedText shown = markedName(name);
    if (shown.text == edited)
        return shown.marks;
    const SameEnds same = sameEnds(shown.text, edited);
    const int endStart = int(shown.text.size()) - same.end;
    const int moved = int(edited.size() - shown.text.size());
    QVector<TextRun> marks;
    for (const TextRun &mark : shown.marks) {
        if (mark.end() <= same.start)
            marks.append(mark);
        else if (mark.start >= endStart)
            marks.append({mark.start + moved, mark.length});
    }
    return marks;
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

    const auto [same, sameAtEnd] = sameEnds(shown, edited);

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
