#pragma once

#include <QString>
#include <QVector>

class QFontMetrics;
class QFontMetricsF;

// For texts that hold file names, which may look like markup and need not have a space to break at.

// What to give QToolTip or QWidget::setToolTip so that the text shows as it is.
QString plainToolTip(const QString &text);

// What to give a button's or a menu entry's setText so that every "&" shows as itself and none
// marks a mnemonic.
QString plainButtonText(const QString &text);

// A name as it is drawn, on one line: every character that would break the line, hide itself or
// turn the order of the others around is shown as a visible mark, so that no name can pass for
// another. Control characters become their pictures, "\n" "␊"; the direction controls, the
// line and paragraph separators and the invisible format characters (U+200B, U+FEFF, U+00AD, the
// tags) their code point, U+202E "<U+202E>". A name may hold those very characters itself, so the
// marks are drawn apart from them (namemarks.h): markedName() says where they lie. For drawing
// only: a name that is used, handed back or compared stays as it is.
QString shownName(const QString &name);

// A stretch of a text: where it starts and how many characters it has.
struct TextRun
{
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
    bool operator==(const TextRun &other) const
    {
        return start == other.start && length == other.length;
    }
};

// A text as it is drawn, with where the marks lie in it.
struct MarkedText
{
    QString text;
    QVector<TextRun> marks;

    // Of the marks, what lies within the part.
    MarkedText mid(int start, int length = -1) const;
    MarkedText left(int length) const { return mid(0, length); }
    // As QFontMetrics::elidedText() elides the text; a mark that the ellipsis cuts into keeps the
    // part that is still drawn.
    MarkedText elided(const QFontMetrics &metrics, Qt::TextElideMode mode, int width) const;
};

// shownName(name), with its marks.
MarkedText markedName(const QString &name);

// Where the marks lie in an editor's text that showed shownName(name) before the user's edit: those
// that the edit left as they were at the start and at the end, as editedName() counts them. What
// the user typed is never a mark, even where it spells one.
QVector<TextRun> editedNameMarks(const QString &name, const QString &edited);

// The name that an editor which shows shownName(name) holds after the user's edit. What the edit
// left as it was at the start and at the end is the name's own, marks included; what lies between
// counts as typed, also the rest of a mark that the edit cut into: the name is what the user sees.
QString editedName(const QString &name, const QString &edited);

// Where a line that is too wide for its box breaks, given how many of its first characters fit.
// The first piece ends at the last space that fits, and the spaces there give way to the break; a
// piece that holds no space, such as a long path, ends after the characters that fit.
struct LineBreak
{
    int end = 0;  // of the first piece
    int next = 0; // where the rest begins
};
LineBreak lineBreak(QStringView line, int fitting);

// The text with every line that is wider than the width broken into pieces that fit, as
// lineBreak() says. It never cuts inside a character.
QString breakWideLines(const QString &text, const QFontMetricsF &metrics, qreal width);
