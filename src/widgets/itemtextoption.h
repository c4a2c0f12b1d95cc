#pragma once

#include <QTextOption>

class QStyleOptionViewItem;

// How a delegate aligns and wraps an item's text: left or right, and centred in height unless the
// item asks for the top or the bottom.
QTextOption itemTextOption(const QStyleOptionViewItem &option);
