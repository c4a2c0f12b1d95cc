/*
 * Adapts QListView by stepping in before its event handlers and by reading and writing its private
 * state. Moves, hovers and tool tips are first tested against the overlay's strip, so that the
 * items beneath do not react. A rubber band is fed to the base class with a clamped cursor
 * position but drawn from the real one. Cursor keys go to QListView, and a search by geometry
 * replaces its answer when the item found has no size. The native scroll bar stays in charge even
 * when hidden, and the overlay copies its steps after each geometry update.
 */
#include "vesklistview.h"

#include "vesklistviewscrollbar.h"

#include <brulite/vdrawhelper.h>

#include <QMouseEvent>
#include <QPainter>
#include <private/qlistview_p.h>

namespace {

// Along the axis on which the two overlap; otherwise the Manhattan distance of their centres.
int distanceBetween(const QRect &a, const QRect &b)
{
    // The upper end is excluded. Two rows of 100 by 20 at (0, 0) and (0, 40) share their columns,
    // so the distance is that of their centres' heights, 40. With the second at (120, 40) they
    // share neither rows nor columns, and the result is 120 + 40 = 160.
    const auto within = [](int value, int from, int to) { return value >= from && value < to; };
    const QPoint delta = a.center() - b.center();
    if (within(a.center().x(), b.left(), b.right()) || within(b.center().x(), a.left(), a.right()))
        return qAbs(delta.y());
    if (within(a.center().y(), b.top(), b.bottom()) || within(b.center().y(), a.top(), a.bottom()))
        return qAbs(delta.x());
    return delta.manhattanLength();
}

} // namespace

VeskListView::VeskListView(QWidget *parent)
    : QListView(parent)
{
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
}

VeskListView::~VeskListView()
{
    // A selection model set from outside can outlive the view, and would keep its items selected.
    // Its current index is left alone. Either pointer can be null here.
    if (selectionModel() && selectionModel()->model())
        selectionModel()->clearSelection();
}

void VeskListView::setOverlayScrollBar(bool enabled, int offset, bool keepDragOffset)
{
    m_overlayOffset = offset;
    // Switched off, the native bar is only hidden: its range and value go on moving the view.
    setVerticalScrollBarPolicy(enabled ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The member is null before the bar's destructor runs, so nothing called meanwhile finds a
    // dying overlay. An existing overlay is kept and only mirrors the native bar again;
    // keepDragOffset is read just when one is created.
    if (!enabled)
        delete std::exchange(m_overlayBar, nullptr);
    else if (m_overlayBar)
        m_overlayBar->mirrorNativeBar();
    else
        m_overlayBar = new VeskListViewScrollBar(verticalScrollBar(), keepDragOffset, this);
}

QModelIndexList VeskListView::selectedIndexes() const
{
    if (!selectionModel())
        return {};
    // The selection model can be set apart from the model, so each index is checked against the
    // view's own. The rest keep their order.
    QModelIndexList indexes = selectionModel()->selectedIndexes();
    const auto isForeign = [this](const QModelIndex &index) { return !isOwnIndex(index); };
    indexes.erase(std::remove_if(indexes.begin(), indexes.end(), isForeign), indexes.end());
    return indexes;
}

SelectedIndexes VeskListView::selectionIndexes() const
{
    return selectionModel() ? SelectedIndexes(selectionModel()->selection(), model())
                            : SelectedIndexes();
}

bool VeskListView::isIndexSelected(const QModelIndex &index) const
{
    return isOwnIndex(index) && selectionModel() && selectionModel()->isSelected(index);
}

void VeskListView::selectIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags flags)
{
    if (isOwnIndex(index) && selectionModel())
        selectionModel()->select(index, flags);
}

bool VeskListView::isHoverIndex(const QModelIndex &index) const
{
    // Without the validity test, an invalid index would equal the empty hover index and count as
    // hovered.
    return index.isValid() && qtState()->hover == index;
}

void VeskListView::clearDropIndicatorRect()
{
    // Only the stored rectangle is emptied; no repaint is asked for.
    if (qtState()->hover.isValid())
        qtState()->dropIndicatorRect = {};
}

void VeskListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Listeners hear of the change before the base class updates the view for it.
    emit currentSelectionChanged(current, previous);
    QListView::currentChanged(current, previous);
}

void VeskListView::verticalScrollbarValueChanged(int value)
{
    // This is true for any position outside the content area, not just over the bar, and false
    // when there is no overlay.
    if (!isOverOverlay(viewport()->mapFromGlobal(QCursor::pos()))) {
        QListView::verticalScrollbarValueChanged(value);
        return;
    }
    // As the base class, but without hovering the row that scrolls under the bar.
    if (model() && value == verticalScrollBar()->maximum() && model()->canFetchMore(rootIndex()))
        model()->fetchMore(rootIndex());
}

void VeskListView::updateGeometries()
{
    // The base class computes the native bar's steps here, so the overlay can copy them only
    // afterwards.
    QListView::updateGeometries();
    if (m_overlayBar)
        m_overlayBar->resetSteps();
}

QRect VeskListView::contentAreaRect() const
{
    // QRect::right() is the last column inside: with the overlay at x = 288, the area ends at 287.
    QRect area = viewport()->rect();
    if (m_overlayBar)
        area.setRight(m_overlayBar->x() - 1);
    return area;
}

QColor VeskListView::themeBackgroundColor() const
{
    // Only the most derived class name of each widget is tried, not its base classes. A theme
    // class without a valid background passes the question on to the parent. Going through rgb()
    // drops the alpha, so the colour is opaque.
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        const QString themeClass = QLatin1String(widget->metaObject()->className());
        if (!VDrawHelper::hasThemeClass(themeClass))
            continue;
        const QColor color =
            VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Background, QColor());
        if (color.isValid())
            return color.rgb();
    }
    return Qt::white;
}

QModelIndex VeskListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const bool downwards = action == MoveDown || action == MoveNext;
    const bool upwards = action == MoveUp || action == MovePrevious;
    // With a selection but no current item, a move down makes the last selected index current
    // instead of starting from the top. That is the last in the order of the selection's ranges,
    // not necessarily the lowest row. Moves up skip this and go to the base class.
    if (!currentIndex().isValid() && selectionModel()) {
        if (action == MoveEnd || action == MovePageDown)
            return moveCursorFromFirstRow(action, modifiers);
        const QModelIndexList selected =
            downwards ? selectionModel()->selection().indexes() : QModelIndexList();
        if (!selected.isEmpty() && selected.last().isValid())
            return selected.last();
    }

    // Only the four single steps are corrected, and only if Qt's choice has an empty rectangle. If
    // the search has no starting point either, Qt's choice stands.
    const QModelIndex next = QListView::moveCursor(action, modifiers);
    if (!next.isValid() || !(downwards || upwards) || !visualRect(next).isEmpty())
        return next;
    const QModelIndex visible = nextVisibleItem(downwards);
    return visible.isValid() ? visible : next;
}

// Without a current row Qt takes every key to the first row. End and Page Down go on from there.
QModelIndex VeskListView::moveCursorFromFirstRow(CursorAction action,
                                                 Qt::KeyboardModifiers modifiers)
{
    const QModelIndex first = QListView::moveCursor(MoveHome, modifiers);
    if (!first.isValid())
        return first;
    QItemSelectionModel *selection = selectionModel();
    // The first row becomes current only for the calculation. With the signals blocked, neither
    // listeners nor the view notice, and NoUpdate leaves the selection as it is.
    const QSignalBlocker unannounced(selection);
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    // The current index is valid now, so this call does not come back here.
    const QModelIndex next = moveCursor(action, modifiers);
    selection->clearCurrentIndex();
    return next;
}

bool VeskListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Returning true ends the handling, or the base class would hover the item beneath the
        // bar.
        if (isOverOverlay(static_cast<QHoverEvent *>(event)->pos())) {
            clearHover();
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (isOverOverlay(static_cast<QHelpEvent *>(event)->pos()))
            return true;
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void VeskListView::mouseMoveEvent(QMouseEvent *event)
{
    // Tested first, so that a rubber band dragged across the overlay goes on selecting.
    if (isRubberBanding())
        dragRubberBand(event);
    else if (event->buttons() == Qt::NoButton && isOverOverlay(event->pos()))
        clearHover(); // Qt hovers on plain moves too, not only on hover events.
    else
        QListView::mouseMoveEvent(event);
}

void VeskListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The next rubber band is again limited by the viewport alone until it meets an item.
    m_lastBandedItem = {};
    QListView::mouseReleaseEvent(event);
}

void VeskListView::paintEvent(QPaintEvent *event)
{
    // A viewport that fills its own background needs none of this. Otherwise, while a bar takes
    // room, the part of the view outside the viewport is remembered: for a view of 300 by 200 with
    // a bar 10 wide, the strip from x = 290. The first paint after the viewport covers the whole
    // view fills that strip, before the items are drawn over it.
    if (!viewport()->autoFillBackground()) {
        if (rect() != viewport()->geometry())
            m_uncoveredRegion = QRegion(rect()) - viewport()->geometry();
        else if (!m_uncoveredRegion.isEmpty())
            fillUncoveredRegion();
    }
    QListView::paintEvent(event);
}

void VeskListView::resizeEvent(QResizeEvent *event)
{
    if (m_overlayBar) {
        // The bar keeps half its width free at the right: in a view 300 wide with no offset, a bar
        // of 10 stands at 300 - 5 - 10 = 285 and ends at 294.
        const int barWidth = m_overlayBar->sizeHint().width();
        m_overlayBar->setGeometry(width() + m_overlayOffset - barWidth / 2 - barWidth, 0, barWidth,
                                  height());
        m_overlayBar->setVisible(m_overlayBar->maximum() > 0);
    }
    QListView::resizeEvent(event);
}

QListViewPrivate *VeskListView::qtState() const
{
    // The cast holds because QListView's constructor creates this private object. Its layout comes
    // from a private header, so the code must be built against the very Qt it runs with.
    return static_cast<QListViewPrivate *>(d_ptr.data());
}

bool VeskListView::isOwnIndex(const QModelIndex &index) const
{
    // An invalid index has no model, and would match a view without one if it were not refused
    // first.
    return index.isValid() && index.model() == model();
}

bool VeskListView::isOverOverlay(const QPoint &pos) const
{
    return m_overlayBar && !contentAreaRect().contains(pos);
}

void VeskListView::clearHover()
{
    // The hover is emptied first, then the item that had it is repainted without its highlight.
    update(std::exchange(qtState()->hover, QPersistentModelIndex()));
}

bool VeskListView::isRubberBanding() const
{
    return state() == DragSelectingState && isSelectionRectVisible()
           && selectionMode() != SingleSelection && selectionMode() != NoSelection;
}

// The selection stops at the right edge of the last item passed; the band on screen does not.
void VeskListView::dragRubberBand(QMouseEvent *event)
{
    // Over empty space there is no item, and the last one passed stays the limit. If its right
    // edge is 199, a cursor at x = 250 selects as if at 199; before any item was met, a viewport
    // 300 wide allows up to 299.
    if (const QRect item = visualRect(indexAt(event->pos())); item.isValid())
        m_lastBandedItem = item;
    const QRect area = viewport()->rect();
    const int rightLimit = (m_lastBandedItem.isValid() ? m_lastBandedItem : area).right();
    const QPoint clamped(qBound(area.left(), event->x(), rightLimit), event->y());
    QMouseEvent clampedEvent(QEvent::MouseMove, clamped, event->button(), event->buttons(),
                             event->modifiers());
    // QListView's own handler is passed over because it would draw the band to the clamped
    // position.
    QAbstractItemView::mouseMoveEvent(&clampedEvent); // NOLINT(bugprone-parent-virtual-call)

    // The band is kept in contents coordinates: scrolled down by 100, a cursor at y = 60 gives
    // 160. The old band is repainted along with the new one, so that a shrinking band leaves no
    // trace.
    const QPoint offset(horizontalOffset(), verticalOffset());
    const QRect band = QRect(qtState()->pressedPosition, event->pos() + offset).normalized();
    viewport()->update(band.united(qtState()->elasticBand).translated(-offset));
    qtState()->elasticBand = band;
}

// The nearest item above or below the current one that takes up room; the current one if there is
// none, and an invalid index if the current one takes up no room itself.
QModelIndex VeskListView::nextVisibleItem(bool downwards) const
{
    const QModelIndex current = currentIndex();
    const QRect target = rectForIndex(current);
    if (target.isEmpty())
        return {};

    // The probe moves by its own height, which cannot be 0 here, so the loop ends at an edge of
    // the contents at the latest. From a row at y = 40 that is 20 high, it looks at 60, then 80,
    // and so on.
    QRect probe(target.topLeft(), gridSize().isEmpty() ? target.size() : gridSize());
    const int step = downwards ? probe.height() : -probe.height();
    // A probe can still touch the current item when items are larger than the grid. Disabled items
    // are passed over too.
    const auto isUnfit = [&](const QModelIndex &index) {
        return index == current || !(index.flags() & Qt::ItemIsEnabled)
               || !visualRect(index).isValid();
    };
    for (;;) {
        probe.translate(0, step);
        if (probe.bottom() <= 0 || probe.top() >= contentsSize().height())
            return current;

        QRect area = probe;
        area.setTop(qMax(area.top(), 0));
        area.setBottom(qMin(area.bottom(), contentsSize().height()));
        // The view's own intersectingSet() needs a function that Qt does not export.
        const QCommonListViewBase *layout = qtState()->commonListView;
        QVector<QModelIndex> items =
            layout->intersectingSet(isRightToLeft() ? qtState()->flipX(area) : area);
        items.erase(std::remove_if(items.begin(), items.end(), isUnfit), items.end());
        if (!items.isEmpty())
            return closestItem(visualRect(current), items);
    }
}

QModelIndex VeskListView::closestItem(const QRect &target,
                                      const QVector<QModelIndex> &candidates) const
{
    // The candidates must not be empty, since the result is dereferenced. Of several at the same
    // distance, the first wins.
    return *std::min_element(
        candidates.cbegin(), candidates.cend(), [&](const QModelIndex &a, const QModelIndex &b) {
            return distanceBetween(target, visualRect(a)) < distanceBetween(target, visualRect(b));
        });
}

void VeskListView::fillUncoveredRegion()
{
    // The view may have been resized since, so a bar's strip moves to where the bar would be now.
    QRegion strips;
    // Taking the region out makes this a single fill. A strip is known by its thickness: with a
    // bar 10 wide and a view grown from 300 to 400, the strip at x = 290 moves to 390.
    for (QRect strip : std::exchange(m_uncoveredRegion, QRegion())) {
        if (strip.width() == verticalScrollBar()->width())
            strip = QRect(width() - strip.width(), 0, strip.width(), height());
        else if (strip.height() == horizontalScrollBar()->height())
            strip = QRect(0, height() - strip.height(), width(), strip.height());
        strips += strip;
    }
    QPainterPath path;
    path.addRegion(strips);
    // View coordinates fit the viewport because paintEvent() calls this only when both cover the
    // same area. The temporary painter ends here, before the base class opens its own on the same
    // viewport.
    QPainter(viewport()).fillPath(path, themeBackgroundColor());
}
