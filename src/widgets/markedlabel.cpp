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
    qreal height = 0;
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
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), QFlag(int(alignment())));

    QString shown = m_text.text;
    shown.replace('\n', QChar::LineSeparator);
    QTextLayout layout(shown, font());
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(nameMarkFormats(m_text.marks));
    const qreal height = layOut(layout, area.width());

    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = area.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(area);
    layout.draw(&painter, QPointF(area.x(), area.y() + top));
}
