#include "namemarks.h"

#include "fittedtext.h"

#include <brulite/vdrawhelper.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>

#include <utility>

namespace {

const QString MarkThemeClass = QStringLiteral("VeskNameMark");

// One line laid out as QPainter::drawText() lays it out, with the marks' look: in a rectangle, or
// on a baseline.
class MarkedLine
{
public:
    MarkedLine(const MarkedText &text, QTextOption option, const QFont &font,
               QPaintDevice *device = nullptr)
        : m_layout(text.text, font, device)
        , m_marks(text.marks)
    {
        option.setWrapMode(QTextOption::NoWrap);
        m_layout.setTextOption(option);
        m_layout.setFormats(nameMarkFormats(text.marks));
    }

    // Aligned in the rectangle as the option aligns it.
    MarkedLine(const QRect &rect, const MarkedText &text, const QTextOption &option,
               const QFont &font)
        : MarkedLine(text, option, font)
    {
        const QTextLine line = layOut(rect.width());
        const Qt::Alignment vertical = option.alignment() & Qt::AlignVertical_Mask;
        qreal top = 0;
        if (vertical & Qt::AlignBottom)
            top = rect.height() - line.height();
        else if (vertical & Qt::AlignVCenter)
            top = (rect.height() - line.height()) / 2;
        m_origin = QPointF(rect.x(), rect.y() + top);
    }

    // From the left end of its baseline.
    MarkedLine(const QPointF &baselineStart, const MarkedText &text, const QFont &font,
               QPainter *painter)
        : MarkedLine(text, leftAligned(painter->layoutDirection()), font, painter->device())
    {
        const QTextLine line = layOut(0);
        m_origin = baselineStart - QPointF(0, line.ascent());
    }

    // Where the marks are drawn.
    QRegion marksRegion() const
    {
        const QTextLine line = m_layout.lineAt(0);
        QRegion region;
        for (const TextRun &mark : m_marks) {
            const qreal from = line.cursorToX(mark.start);
            const qreal to = line.cursorToX(mark.end());
            region += QRectF(m_origin.x() + qMin(from, to), m_origin.y() + line.y(),
                             qAbs(to - from), line.height())
                          .toAlignedRect();
        }
        return region;
    }

    void draw(QPainter *painter) const { m_layout.draw(painter, m_origin); }

private:
    // As QPainter::drawText() orders the text, whatever its first letter.
    static QTextOption leftAligned(Qt::LayoutDirection direction)
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        return option;
    }

    QTextLine layOut(qreal width)
    {
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        line.setLineWidth(width);
        m_layout.endLayout();
        return line;
    }

    QTextLayout m_layout;
    QVector<TextRun> m_marks;
    QPointF m_origin;
};

QTextOption optionOf(int flags)
{
    QTextOption option(Qt::Alignment(flags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    if (flags & Qt::TextForceRightToLeft)
        option.setTextDirection(Qt::RightToLeft);
    else if (flags & Qt::TextForceLeftToRight)
        option.setTextDirection(Qt::LeftToRight);
    return option;
}

void drawLaidOut(QPainter *painter, const QRect &rect, const MarkedText &text,
                 const QTextOption &option)
{
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    MarkedLine(rect, text, option, painter->font()).draw(painter);
    painter->restore();
}

} // namespace

// The dotted line keeps a mark apart where its box is hard to see, as on a selected row. It has no
// colour of its own, so it takes that of the text: under a selection, which draws over the mark's
// colour and box, it is drawn in the selected text's colour and stays in sight.
QTextCharFormat nameMarkFormat()
{
    QTextCharFormat format;
    format.setForeground(VDrawHelper::getColorFromTheme(MarkThemeClass, VDrawHelper::Prop_Text));
    format.setBackground(
        VDrawHelper::getColorFromTheme(MarkThemeClass, VDrawHelper::Prop_Background));
    format.setUnderlineStyle(QTextCharFormat::DotLine);
    return format;
}

QVector<QTextLayout::FormatRange> nameMarkFormats(const QVector<TextRun> &marks)
{
    QVector<QTextLayout::FormatRange> formats;
    if (marks.isEmpty())
        return formats;
    const QTextCharFormat format = nameMarkFormat();
    for (const TextRun &mark : marks)
        formats.append({mark.start, mark.length, format});
    return formats;
}

namespace VeskDraw {

void drawMarkedText(QPainter *painter, const QRect &rect, const MarkedText &text,
                    const QTextOption &option, Qt::TextElideMode mode, const QFont &elisionFont)
{
    if (text.marks.isEmpty())
        return drawFittedText(painter, rect, text.text, option, mode, elisionFont);
    const MarkedText shown =
        mode == Qt::ElideNone ? text : text.elided(QFontMetrics(elisionFont), mode, rect.width());
    drawLaidOut(painter, rect, shown, option);
}

void drawMarkedText(QPainter *painter, const QRect &rect, const MarkedText &text, int flags,
                    Qt::TextElideMode mode)
{
    if (text.marks.isEmpty())
        return drawFittedText(painter, rect, text.text, flags, mode);
    const MarkedText shown =
        mode == Qt::ElideNone ? text : text.elided(painter->fontMetrics(), mode, rect.width());
    drawLaidOut(painter, rect, shown, optionOf(flags));
}

void drawMarkedLine(QPainter *painter, const QPointF &baselineStart, const MarkedText &text,
                    const QFont &font)
{
    MarkedLine(baselineStart, text, font, painter).draw(painter);
}

void drawMarksOver(QPainter *painter, const QRect &rect, const MarkedText &text, int flags,
                   const QFont &font, const std::function<void()> &drawPlain)
{
    if (text.marks.isEmpty())
        return drawPlain();
    const MarkedLine line(rect, text, optionOf(flags), font);
    const QRegion marks = line.marksRegion();

    painter->save();
    painter->setClipRegion(QRegion(rect) - marks, Qt::IntersectClip);
    drawPlain();
    painter->restore();

    painter->save();
    painter->setClipRegion(marks & rect, Qt::IntersectClip);
    painter->setFont(font);
    line.draw(painter);
    painter->restore();
}

} // namespace VeskDraw

LineEditMarks::LineEditMarks(QLineEdit *edit, Edits edits)
    : QObject(edit)
    , m_edit(edit)
    , m_edits(edits)
{
    connect(edit, &QLineEdit::textChanged, this, &LineEditMarks::apply);
}

void LineEditMarks::setName(const QString &name)
{
    m_name = name;
    apply();
}

// A line edit takes formats only with an input method's text, where they lie relative to the
// cursor; an event with no text to compose sets them and changes nothing else. They stay where
// they are as the text changes, so they are set again each time; a text that has no marks and had
// none is left alone, so that nearly every edit, and an input method's own, goes by untouched. A
// read-only line edit takes no input method's event, so it is writable for that moment.
void LineEditMarks::apply()
{
    const QString text = m_edit->text();
    const QVector<TextRun> marks = m_edits == Edits::KeepName  ? editedNameMarks(m_name, text)
                                   : text == shownName(m_name) ? markedName(m_name).marks
                                                               : QVector<TextRun>();
    if (marks.isEmpty() && !std::exchange(m_marked, false))
        return;
    m_marked = !marks.isEmpty();
    QList<QInputMethodEvent::Attribute> attributes;
    const int cursor = m_edit->cursorPosition();
    for (const QTextLayout::FormatRange &range : nameMarkFormats(marks)) {
        attributes.append({QInputMethodEvent::TextFormat, range.start - cursor, range.length,
                           QVariant(range.format)});
    }
    QInputMethodEvent event(QString(), attributes);
    const bool readOnly = m_edit->isReadOnly();
    if (readOnly)
        m_edit->setReadOnly(false);
    QCoreApplication::sendEvent(m_edit, &event);
    if (readOnly)
        m_edit->setReadOnly(true);
}

DocumentMarks::DocumentMarks(QTextDocument *document)
    : QSyntaxHighlighter(document)
{}

void DocumentMarks::setName(const QString &name)
{
    m_name = name;
    rehighlight();
}

void DocumentMarks::highlightBlock(const QString &text)
{
    const int offset = currentBlock().position();
    const QVector<TextRun> marks = editedNameMarks(m_name, document()->toRawText());
    const QTextCharFormat format = nameMarkFormat();
    for (const TextRun &mark : marks) {
        const int from = qMax(mark.start - offset, 0);
        const int to = qMin(mark.end() - offset, int(text.size()));
        if (from < to)
            setFormat(from, to - from, format);
    }
}
