// Presses, and what the pointer is over.

#include "veskfilelistview.h"

#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskfilelistviewheader.h"

#include <brulite/features.h>

#include <QAbstractProxyModel>
#include <QMouseEvent>

// While loading, the rows of the last location may still be in the model, but do not show. They
// must not be clicked unseen.
QModelIndex VeskFileListView::indexAt(const QPoint &pos) const
{
    // Press, release, double-click and hover handling look their row up through this, so while
    // loading they find no row and take their blank-area branches.
    return m_loading ? QModelIndex() : VeskListView::indexAt(pos);
}

// Works through a press in steps: one that comes right after moved rows is dropped, a right press
// may go no further than a signal, and a left press is prepared before the list acts on it.
void VeskFileListView::mousePressEvent(QMouseEvent *event)
{
    m_editorLostWhileTyping = false;
    // This press has confirmed a name, and the row that it aimed at is no longer under the pointer.
    if (m_renameMovedRows)
        return;

    if (event->button() == Qt::RightButton) {
        // During a rename, a right press neither opens a menu nor changes the selection, since it
        // never reaches the list's own handling.
        if (isRenaming())
            return;
        if (!isItemContextPress(event->pos())) {
            emit blankAreaContextPressed(event->globalPos());
            return;
        }
    } else if (event->button() == Qt::LeftButton && m_delegate) {
        // Has to run before the list's own handling, which may change the selection:
        // isOnlySelected must see how things stood before this press, so that only an item already
        // selected gets armed.
        prepareLeftPress(event->pos());
    }
    VeskListView::mousePressEvent(event);
}

void VeskFileListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The counterpart of the repaint on press, so that a hovered button stops looking pressed.
    if (event->button() == Qt::LeftButton)
        repaintHoveredPart(indexAt(event->pos()));
    m_pressPoint.reset();
    VeskListView::mouseReleaseEvent(event);
}

void VeskFileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Compares the whole set of held buttons, so a double-click with a second button down is
    // ignored as well.
    if (event->buttons() != Qt::LeftButton)
        return;

    // The first press of the pair may have armed a rename on this item, and the second one shows
    // that a rename was not meant.
    disarmRename();
    if (m_delegate) {
        m_delegate->cancelRenameClick();
        const QModelIndex index = indexAt(event->pos());
        QStyleOptionViewItem option = viewOptions();
        option.widget = this;
        // Two quick clicks on a button stay clicks on that button and do not count as a
        // double-click on the item.
        if (m_delegate->isButtonHit(event->pos(), visualRect(index), index, option))
            return;
    }
    VeskListView::mouseDoubleClickEvent(event);
}

void VeskFileListView::mouseMoveEvent(QMouseEvent *event)
{
    // Reads the state before the list handles the move, so a state that this move brings about
    // reaches the delegate only with the next one.
    if (m_delegate)
        m_delegate->setDraggingState(state() == DraggingState);
    VeskListView::mouseMoveEvent(event);
    if (!updateHoverState(event->pos()))
        clearHoverState();
}

void VeskFileListView::enterEvent(QEvent *event)
{
    setDelegateMenuIndex({});
    VeskListView::enterEvent(event);
}

void VeskFileListView::leaveEvent(QEvent *event)
{
    clearHoverState();
    VeskListView::leaveEvent(event);
}

bool VeskFileListView::isInContentArea(const QModelIndex &index, const QPoint &pos) const
{
    if (!m_delegate || !index.isValid())
        return false;
    // Takes the row without its margins and clips it to the view, so the edge between rows counts
    // as blank even though indexAt finds a row there.
    return ((visualRect(index) - m_delegate->itemAreaMargins()) & rect()).contains(pos);
}

bool VeskFileListView::isOnlySelected(const QModelIndex &index) const
{
    const QItemSelection selection = selectionModel()->selection();
    // One range is not enough: rows 3 to 5 selected together also give a size of 1, but that range
    // differs from the one made of this index alone.
    return selection.size() == 1 && selection.first() == QItemSelectionRange(index);
}

void VeskFileListView::prepareLeftPress(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    // A press on blank space drops the current item and leaves no press point and no armed rename
    // behind.
    if (!index.isValid()) {
        setCurrentIndex({});
        return;
    }

    if (isInContentArea(index, pos))
        m_pressPoint = pos;
    repaintHoveredPart(index);
    if (isOnlySelected(index)) {
        m_renameArmedIndex = index;
        model()->setData(index, true, RenameFlagRole);
    }
}

bool VeskFileListView::isItemContextPress(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    // Elsewhere than in the recent list, the row must also be selected or hovered; otherwise the
    // press counts as one on the blank area.
    return m_proxy && isInContentArea(index, pos)
           && (isRecentListShown() || isIndexSelected(index) || isHoverIndex(index));
}

// A hovered button looks pressed while the mouse button is down.
void VeskFileListView::repaintHoveredPart(const QModelIndex &index)
{
    if (sourceModel() && index.data(HoverStateRole).toInt() != NoPart)
        sourceModel()->notifyItemChanged(m_proxy->mapToSource(index));
}

void VeskFileListView::disarmRename()
{
    // The member is emptied before the model is told, so whatever reacts to the data change
    // already finds nothing armed.
    if (const QModelIndex armed = std::exchange(m_renameArmedIndex, QModelIndex()); armed.isValid())
        model()->setData(armed, false, RenameFlagRole);
}

// Returns false if there is no row, model, delegate or header section to work with, and the caller
// then clears the old hover state.
bool VeskFileListView::updateHoverState(const QPoint &pos)
{
    VeskAbstractListContentModel *source = sourceModel();
    const QModelIndex index = indexAt(pos);
    if (!m_delegate || !source || !index.isValid() || !m_header || m_header->count() == 0)
        return false;

    // The hovered index is kept in terms of the source model, so the view's index is mapped before
    // comparing. The old row is cleared first because clearHoverState also empties m_hoverIndex.
    if (const QModelIndex sourceIndex = m_proxy->mapToSource(index); sourceIndex != m_hoverIndex) {
        clearHoverState();
        m_hoverIndex = sourceIndex;
    }
    const int part = partAt(index, pos);
    updateCursor(index, part);
    source->setHoverState(m_hoverIndex, part);
    source->setHoverPart(m_hoverIndex, NoHoveredMark);
    return true;
}

// The first match wins where areas overlap: the more button, then the badge, then the pin button.
// In a group row only the title counts. Relies on updateHoverState having checked the delegate and
// the header.
int VeskFileListView::partAt(const QModelIndex &index, const QPoint &pos) const
{
    const QRect rect = visualRect(index);
    if (index.data(IsGroupedRole).toBool()) {
        return m_delegate->calcGroupTitleRects(rect, index).title.contains(pos) ? GroupTitlePart
                                                                                : NoPart;
    }

    // The buttons sit in the last header section, whatever the column set: section 3 of four
    // columns, section 4 of five.
    const auto buttons =
        m_delegate->calcButtonRects(m_header->cellRect(rect, m_header->count() - 1));
    if (buttons.more.contains(pos) && !isRecentListShown())
        return MoreButtonPart;
    if (m_delegate->calcItemRects(rect, index).badge.contains(pos))
        return StateBadgePart;
    return buttons.pin.contains(pos) ? PinButtonPart : NoPart;
}

void VeskFileListView::clearHoverState()
{
    const QModelIndex left = std::exchange(m_hoverIndex, QModelIndex());
    if (VeskAbstractListContentModel *source = sourceModel()) {
        source->setHoverState(left, NoPart);
        source->setHoverPart(left, NoHoveredMark);
    }
    updateCursor({}, NoPart);
}

void VeskFileListView::updateCursor(const QModelIndex &index, int part)
{
    const bool clickable =
        part == MoreButtonPart
        || (part == StateBadgePart && brulite::isSupported(brulite::ClickableBadgeFeature)
            && !VeskFileListUtil::isSharedWithMeItem(index));
    const Qt::CursorShape shape = clickable ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Runs on each mouse move, so the cursor is set only when its shape really changes.
    if (cursor().shape() != shape)
        setCursor(shape);
}
