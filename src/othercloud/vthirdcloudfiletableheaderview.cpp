/*
 * Draws the header of the file table itself: a hairline down the right edge of each section, then
 * the model's title in bold, cut with an ellipsis where the column is too narrow.
 */
#include "vthirdcloudfiletableheaderview.h"

#include "widgets/dpiscaling.h"

#include <QPainter>

namespace {

constexpr QRgb LineColor = 0xf3f4f5;
constexpr QRgb TextColor = 0x4c607a;
constexpr int TextIndent = 6;

} // namespace

VThirdCloudFileTableHeaderView::VThirdCloudFileTableHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(false);
    // Fixed stops the user from dragging, while the view's own setColumnWidth() calls still take
    // effect.
    setSectionResizeMode(Fixed);
}

void VThirdCloudFileTableHeaderView::paintSection(QPainter *painter, const QRect &rect,
                                                  int logicalIndex) const
{
    painter->setPen(QColor(LineColor));
    painter->drawLine(rect.topRight(), rect.bottomRight());

    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QColor(TextColor));
    const QRect area = rect.adjusted(dpiScaledInt(TextIndent), 0, 0, 0);
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    // Elided to the width left after the indent, so the ellipsis stays inside the section.
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(title, Qt::ElideRight, area.width()));
}
