#pragma once

#include "plaintext.h"

#include <QObject>
#include <QSyntaxHighlighter>
#include <QTextLayout>

#include <functional>

class QLineEdit;
class QPainter;

// How the marks of a shown name are drawn: in a colour of their own, on a box of their own, so that
// a name that spells a mark with its own characters is never drawn like the mark. A mark takes no
// more room than its text, so a marked name is measured, elided and wrapped as a plain one.

// The marks' look, from the theme.
QTextCharFormat nameMarkFormat();
QVector<QTextLayout::FormatRange> nameMarkFormats(const QVector<TextRun> &marks);

namespace VeskDraw {

// Draws the text as drawFittedText() draws a plain one, elided as it elides it, with its marks in
// their look; a text without marks is drawn by drawFittedText() itself.
void drawMarkedText(QPainter *painter, const QRect &rect, const MarkedText &text,
                    const QTextOption &option, Qt::TextElideMode mode, const QFont &elisionFont);
void drawMarkedText(QPainter *painter, const QRect &rect, const MarkedText &text, int flags,
                    Qt::TextElideMode mode);

// Draws the text on one line in the font and the painter's pen and direction, its baseline starting
// at the point, with its marks in their look.
void drawMarkedLine(QPainter *painter, const QPointF &baselineStart, const MarkedText &text,
                    const QFont &font);

// Draws a text that another drawing puts in the rectangle, in the font and as the flags align it,
// with its marks in their look: the drawing draws everything else.
void drawMarksOver(QPainter *painter, const QRect &rect, const MarkedText &text, int flags,
                   const QFont &font, const std::function<void()> &drawPlain);

} // namespace VeskDraw

// Shows the marks of the name in a line edit that shows shownName(name). The line edit is its
// parent.
class LineEditMarks final : public QObject
{
    Q_OBJECT

public:
    // What the line edit's text stands for once the user has edited it.
    enum class Edits {
        KeepName,   // the name, as editedName() tells it: the marks that the edit left stay
        AreLiteral, // the text as it is: no mark stays
    };
    LineEditMarks(QLineEdit *edit, Edits edits);

    // The name whose shownName() the line edit shows from now on, until the user edits it.
    void setName(const QString &name);

private:
    void apply();

    QLineEdit *const m_edit;
    const Edits m_edits;
    QString m_name;
    bool m_marked = false; // whether the line edit shows marks
};

// The same for a text document that shows shownName(name), as the rename editor's does.
class DocumentMarks final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit DocumentMarks(QTextDocument *document);

    void setName(const QString &name);

protected:
    void highlightBlock(const QString &text) override;

private:
    QString m_name;
};
