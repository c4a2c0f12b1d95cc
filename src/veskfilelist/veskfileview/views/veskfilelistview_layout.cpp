// When the rows are laid out, and what is found where. Whatever Qt does here for every row is done
// only when it must be.

#include "veskfilelistview.h"
#include "widgets/dpiscaling.h"

#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskitemrenamingeditor.h"

#include <QElapsedTimer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <private/qlistview_p.h>

namespace {

// At 100 %, when the delegate has set none.
constexpr int ScrollStep = 20;

// More rows than are worth looking at one by one.
constexpr int ManyRows = 256;

// A large folder is laid out over several turns of the event loop, from its first row on. Tiles
// differ in height with their names, so each is measured; rows of one size are only counted, yet
// Qt still visits each. How many rows fit in a step depends on the names, the font and the
// machine, so each step is timed and the next one sized to take about this long.
constexpr qint64 StepNanoseconds = 8'000'000;
// The first step's size, before any is timed, and the most of any step; and the fewest.
constexpr int FirstTilesInOneStep = 5'000;
constexpr int FirstPlainRowsInOneStep = 50'000;
constexpr int FewestRowsInOneStep = 500;

QElapsedTimer startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

} // namespace

bool VeskFileListView::visibleIndexRange(QModelIndex &first, QModelIndex &last) const
{
    if (!m_proxy)
        return false;
    const QRect inner = rect() - (m_delegate ? m_delegate->visibleAreaMargins() : QMargins());
    first = indexAtEither(rect().topLeft(), inner.topLeft());
    last = first.isValid() ? lastVisibleIndex(inner) : QModelIndex();
    return last.isValid();
}

void VeskFileListView::scheduleLayout()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void VeskFileListView::doItemsLayout()
{
    m_onlyPlainRows = m_delegate && sourceModel() && sourceModel()->hasOnlyPlainRows();
    setUniformItemSizes(m_onlyPlainRows && viewMode() == ListMode);
    setBatchSize(rowsInOneStep());
    setLayoutMode(model() && model()->rowCount() > batchSize() ? Batched : SinglePass);
    m_laidOutWidth = width();
    const QElapsedTimer clock = startedClock();
    VeskListView::doItemsLayout();
    if (isLayingOutInSteps())
        learnFromStep(clock.nsecsElapsed());
    followLaidOutRows();
}

int &VeskFileListView::rowsInOneStep()
{
    const bool tiles = viewMode() == IconMode;
    int &rows = tiles ? m_tilesInOneStep : m_plainRowsInOneStep;
    if (rows == 0)
        rows = tiles ? FirstTilesInOneStep : FirstPlainRowsInOneStep;
    return rows;
}

// Sizes the next step by what this one took: smaller on a slow machine or with long names, and
// never above the first size, since a step that went quickly, as when its rows were measured
// before, says little of the next.
void VeskFileListView::learnFromStep(qint64 nanoseconds)
{
    const int most = viewMode() == IconMode ? FirstTilesInOneStep : FirstPlainRowsInOneStep;
    const qint64 rows = batchSize() * StepNanoseconds / std::max<qint64>(nanoseconds, 1);
    rowsInOneStep() = int(std::clamp<qint64>(rows, FewestRowsInOneStep, most));
    setBatchSize(rowsInOneStep());
}

bool VeskFileListView::isLayingOutInSteps() const
{
    return qtState()->batchLayoutTimer.isActive();
}

bool VeskFileListView::isStillToBeLaidOut(const QModelIndex &index) const
{
    return isLayingOutInSteps() && index.row() >= qtState()->batchStartRow();
}

// What waits for its row to be laid out.
void VeskFileListView::followLaidOutRows()
{
    if (isRenaming() && !isStillToBeLaidOut(m_renamedIndex))
        followRenamedItem();
    if (m_pendingScroll && !isStillToBeLaidOut(m_pendingScroll->index)) {
        const auto [index, hint] = *std::exchange(m_pendingScroll, std::nullopt);
        if (index.isValid())
            scrollTo(index, hint);
    }
}

void VeskFileListView::stopLayingOut()
{
    qtState()->batchLayoutTimer.stop();
}

void VeskFileListView::timerEvent(QTimerEvent *event)
{
    const bool layingOut = isLayingOutInSteps();
    const bool isStep = layingOut && event->timerId() == qtState()->batchLayoutTimer.timerId();
    // The step's timer goes on firing, once a turn.
    if (isStep && std::exchange(m_paintedSinceStep, false) && !std::exchange(m_stepWaited, true))
        return;
    if (isStep)
        m_stepWaited = false;
    const QElapsedTimer clock = startedClock();
    VeskListView::timerEvent(event);
    if (isStep)
        learnFromStep(clock.nsecsElapsed());
    if (layingOut && !isLayingOutInSteps())
        followLaidOutRows();
}

// Until its row is laid out, a row has no place to scroll to.
void VeskFileListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    executeDelayedItemsLayout();
    if (isStillToBeLaidOut(index)) {
        m_pendingScroll = PendingScroll{index, hint};
        return;
    }
    m_pendingScroll.reset();
    VeskListView::scrollTo(index, hint);
}

// Not QListView's, which lays out all rows again for any change.
void VeskFileListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, // NOLINT(bugprone-parent-virtual-call)
                                   roles);
    if (qtState()->delayedPendingLayout)
        return;

    bool inPlace = bottomRight.row() - topLeft.row() < ManyRows;
    for (int row = topLeft.row(); inPlace && row <= bottomRight.row(); ++row)
        inPlace = hasLaidOutSize(topLeft.siblingAtRow(row));
    if (!inPlace)
        scheduleLayout();
}

// Until the last step the rows laid out so far may be fewer than the user had scrolled past.
void VeskFileListView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    const int value = bar->value();
    VeskListView::updateGeometries();
    if (isLayingOutInSteps() && bar->maximum() < value) {
        bar->setMaximum(value);
        bar->setValue(value);
    }
    if (verticalScrollBar()->singleStep() == 0)
        verticalScrollBar()->setSingleStep(dpiScaledInt(ScrollStep));
}

void VeskFileListView::resizeEvent(QResizeEvent *event)
{
    if (isRenaming() && !m_enlarging)
        m_renameEditor->hide();

    if (needsLayoutAfterResize())
        scheduleLayout();
    const QScopedValueRollback noLayoutOfQtsOwn(qtState()->resizeMode, Fixed);
    VeskListView::resizeEvent(event);
}

// From one item to another by Shift is a range of rows. Among tiles Qt would collect it tile by
// tile, in no order, and merge the pieces in quadratic time.
void VeskFileListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (state() != DragSelectingState && m_onlyPlainRows) {
        const QModelIndex from = indexAt(rect.topLeft());
        const QModelIndex to = indexAt(rect.bottomRight());
        if (from.isValid() && to.isValid()) {
            selectionModel()->select(
                from < to ? QItemSelection(from, to) : QItemSelection(to, from), command);
            return;
        }
    }
    VeskListView::setSelection(rect, command);
}

QRegion VeskFileListView::visualRegionForSelection(const QItemSelection &selection) const
{
    int rows = 0;
    for (const QItemSelectionRange &range : selection)
        rows += range.height();
    return rows > ManyRows ? viewport()->rect() : VeskListView::visualRegionForSelection(selection);
}

// A row that a layout in steps has yet to reach will be measured when it gets there.
bool VeskFileListView::hasLaidOutSize(const QModelIndex &index) const
{
    if (isStillToBeLaidOut(index))
        return true;
    const QSize hint = itemDelegate()->sizeHint(viewOptions(), index);
    const QRect rect = rectForIndex(index);
    if (viewMode() == IconMode)
        return hint == rect.size();

    // In a list Qt keeps only where each row starts.
    const QModelIndex next = index.siblingAtRow(index.row() + 1);
    const int end = next.isValid() ? rectForIndex(next).top() : contentsSize().height();
    return hint.height() == end - rect.top();
}

// Only the width matters, and to plain tiles only how many of them fit side by side.
bool VeskFileListView::needsLayoutAfterResize() const
{
    if (qtState()->delayedPendingLayout || state() == ExpandingState || !model())
        return false;
    if (m_laidOutWidth == width())
        return false;
    const int tileWidth = rectForIndex(model()->index(0, 0)).width();
    if (viewMode() == ListMode || !m_onlyPlainRows || tileWidth <= 0)
        return true;

    const int room = qtState()->layoutBounds.right();
    return room / tileWidth != (room + width() - m_laidOutWidth) / tileWidth;
}

QModelIndex VeskFileListView::indexAtEither(const QPoint &pos, const QPoint &fallback) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index : indexAt(fallback);
}

QModelIndex VeskFileListView::lastVisibleIndex(const QRect &inner) const
{
    QModelIndex last = indexAtEither(rect().bottomRight(), inner.bottomRight());
    if (last.isValid())
        return last;

    last = indexAtEither(rect().bottomLeft(), inner.bottomLeft());
    if (!last.isValid()) {
        const QModelIndex lastRow = model()->index(model()->rowCount() - 1, 0);
        return visualRect(lastRow).bottom() < rect().bottom() ? lastRow : QModelIndex();
    }
    while (visualRect(last.siblingAtRow(last.row() + 1)).intersects(rect()))
        last = last.siblingAtRow(last.row() + 1);
    return last;
}
