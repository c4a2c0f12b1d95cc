// Dragging out of the list and dropping onto it. Neither moves or removes a file here.

#include "veskfilelistview.h"
#include "widgets/dpiscaling.h"

#include "dragimage.h"
#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <QAbstractProxyModel>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// At 100 %: the pointer holds the drag image this far above its bottom edge, at the middle.
constexpr int HotSpotRise = 20;

} // namespace

// Walks the indexes once and keeps the proxy index, source index and URL of each row that has a
// path and the drag flag. Without a source model the caller's list stays as it was; otherwise it
// is overwritten, even when the result is null.
QMimeData *VeskFileListView::dragData(QModelIndexList &indexes) const
{
    const VeskAbstractListContentModel *source = sourceModel();
    if (!source)
        return nullptr;

    QModelIndexList draggable;
    QModelIndexList sourceIndexes;
    QList<QUrl> urls;
    for (const QModelIndex &index : std::as_const(indexes)) {
        const QModelIndex sourceIndex = m_proxy->mapToSource(index);
        const QString path = sourceIndex.data(FilePathRole).toString();
        if (path.isEmpty() || !(source->flags(sourceIndex) & Qt::ItemIsDragEnabled))
            continue;
        draggable.append(index);
        sourceIndexes.append(sourceIndex);
        // Prepending turns the order round: rows a, b, c give the URLs c, b, a, while both index
        // lists stay a, b, c.
        urls.prepend(QUrl::fromLocalFile(path));
    }
    indexes = draggable;

    QMimeData *data = indexes.isEmpty() ? nullptr : source->mimeData(sourceIndexes);
    // Replaces whatever URLs the model put in; its other formats stay.
    if (data)
        data->setUrls(urls);
    return data;
}

QPixmap VeskFileListView::dragPixmap(const QModelIndexList &indexes) const
{
    if (!m_delegate || indexes.isEmpty())
        return {};
    return dragImage(indexes, *m_delegate, viewOptions(), devicePixelRatioF());
}

// Everything that can refuse the drag comes before the QDrag is made, so an early return has
// nothing to free.
void VeskFileListView::startDrag(Qt::DropActions supportedActions)
{
    if (!m_pressPoint || m_updatePending || isRenaming())
        return;
    QModelIndexList indexes = selectedIndexes();
    QMimeData *data = dragData(indexes);
    if (!data)
        return;

    const QPixmap image = dragPixmap(indexes);
    // The hot spot is in logical pixels: a 400 x 300 image at ratio 2 counts as 200 x 150, which
    // at 100 % puts it at (100, 130).
    const QSize size = image.size() / image.devicePixelRatio();
    auto *drag = new QDrag(this);
    // From here on the drag owns the data.
    drag->setMimeData(data);
    drag->setPixmap(image);
    drag->setHotSpot({size.width() / 2, size.height() - dpiScaledInt(HotSpotRise)});
    m_pressPoint.reset(); // the drag swallows the release
    drag->exec(supportedActions, Qt::IgnoreAction);
}

void VeskFileListView::dragEnterEvent(QDragEnterEvent *event)
{
    VeskListView::dragEnterEvent(event);
    // Comes after the base class, which may have refused the event, so that URLs get in whatever
    // it decided.
    if (event->mimeData()->hasUrls()) {
        setState(DraggingState);
        event->accept();
    }
}

void VeskFileListView::dropEvent(QDropEvent *event)
{
    const Qt::DropAction action = event->dropAction();
    bool taken = false;
    if ((action == Qt::CopyAction || action == Qt::MoveAction) && m_delegate && sourceModel()
        && !event->mimeData()->urls().isEmpty()) {
        QModelIndex folder = indexAt(event->pos());
        // Anywhere but on the content of a local folder, the index is cleared and the model gets
        // row and column -1. A folder in the third row is passed as row 2, with no parent either
        // way.
        if (!isInContentArea(folder, event->pos())
            || folder.data(KindRole).toInt() != LocalFolderKind)
            folder = {};
        taken = m_proxy->dropMimeData(event->mimeData(), action, folder.row(), folder.column(), {});
    }

    // Told of a move, the dragging program would delete its files.
    event->setDropAction(taken ? Qt::DropAction(sourceModel()->dropStatus()) : Qt::IgnoreAction);
    event->setAccepted(event->dropAction() != Qt::IgnoreAction);

    // QListView's own handler is not called, so the drag state it would clear is cleared here,
    // whether or not the drop was taken.
    m_pressPoint.reset();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void VeskFileListView::enableDragAndDrop()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    // Drag events arrive at the viewport, which has a flag of its own.
    viewport()->setAcceptDrops(true);
}
