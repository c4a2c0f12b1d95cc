#include "markedlabel.h"

#include "namemarks.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

namespace {

// Lays the lines out as QPainter::drawText() does for a label's plain text: a line break ends a
// line, a word that does not fit goes to the next, and a line starts on a whole pixel.
qreal layOut(QTextLayout &layout, qreal width)
{
    const qreal leading = QFontMetricsF(layout.font()).leading();
    // The leading goes between lines, not above the first, even where it is negative.
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Draws the text as QLabel draws a plain one, in its contents, with the marks in their look.
void drawLabelText(QPainter *painter, const QLabel *label, const MarkedText &text)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), QFlag(int(label->alignment())));
    // The indent, on the sides that the text is aligned to; a framed label without one has half an
    // "x" from its frame.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }

    QString shown = text.text;
    shown.replace('\n', QChar::LineSeparator);
    QTextLayout layout(shown, label->font());
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(nameMarkFormats(text.marks));
    const qreal height = layOut(layout, area.width());

    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = area.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    painter->setPen(label->palette().color(
        label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole()));
    painter->setClipRect(area);
    layout.draw(painter, QPointF(area.x(), area.y() + top));
}

} // namespace

MarkedLabel::MarkedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void MarkedLabel::setMarkedText(const MarkedText &text)
{
    m_text = text;
    setText(text.text);
}

void MarkedLabel::paintEvent(QPaintEvent *event)
{
    if (m_text.marks.isEmpty() || text() != m_text.text)
        return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    drawLabelText(&painter, this, m_text);
}

LabelMarks::LabelMarks(QLabel *label, const MarkedText &text)
    : QObject(label)
    , m_label(label)
    , m_text(text)
{
    label->installEventFilter(this);
    label->update();
}

bool LabelMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label || event->type() != QEvent::Paint || m_text.marks.isEmpty()
        || m_label->text() != m_text.text || m_label->textFormat() != Qt::PlainText
        || m_label->frameShape() != QFrame::NoFrame || m_label->indent() > 0) {
        return false;
    }
    QPainter painter(m_label);
    drawLabelText(&painter, m_label, m_text);
    return true;
}
