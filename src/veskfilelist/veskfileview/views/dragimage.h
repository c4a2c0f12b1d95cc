#pragma once

#include <QModelIndex>
#include <QPixmap>

class QStyleOptionViewItem;
class VeskAbstractFileModeDelegate;

// What follows the pointer during a drag: a translucent card with the first items' thumbnails or
// icons in a stack, as the delegate draws them, and their number if there are several.
QPixmap dragImage(const QModelIndexList &indexes, VeskAbstractFileModeDelegate &delegate,
                  const QStyleOptionViewItem &viewOptions, qreal devicePixelRatio);
