/*
 * Turns a view item's alignment and wrap feature into the option for its text.
 */
#include "itemtextoption.h"

#include <QStyleOptionViewItem>

QTextOption itemTextOption(const QStyleOptionViewItem &option)
{
    const Qt::Alignment wanted = option.displayAlignment;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (wanted & Qt::AlignTop)
        vertical = Qt::AlignTop;
    else if (wanted & Qt::AlignBottom)
        vertical = Qt::AlignBottom;

    // AlignHCenter, or no horizontal flag at all, ends up as left.
    QTextOption textOption(vertical | (wanted & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft));
    // A word too wide for the line is broken inside.
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText
                               ? QTextOption::WrapAtWordBoundaryOrAnywhere
                               : QTextOption::NoWrap);
    return textOption;
}
