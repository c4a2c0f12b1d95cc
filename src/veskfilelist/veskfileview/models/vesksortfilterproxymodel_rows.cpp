#include "vesksortfilterproxymodel.h"

#include "rowpass.h"
#include "rowranges.h"
#include "veskabstractlistcontentmodel.h"

#include <algorithm>

namespace {

// More rows than these that come or change at once are placed by a pass over all rows.
constexpr int MostRowsPlacedOneByOne = 64;
// More ranges of shown rows than these that go at once go in one layout change.
constexpr int MostRangesRemovedOneByOne = 64;
// Rows that go at once are many when they are more than this share of the shown rows.
constexpr int ManyRowsDivisor = 16;

} // namespace

void VeskSortFilterProxyModel::onSourceAboutToBeReset()
{
    dropPass();
    beginResetModel();
}

// A short list is ordered within the reset, and prepared rows come with their order; any other
// long list shows nothing until its order comes.
void VeskSortFilterProxyModel::endResetWithRows()
{
    m_positionsStale = false;
    if (m_adoption && m_adoption->permutation.positions.size() == sourceRowCount()) {
        m_shown = std::move(m_adoption->permutation.shown);
        m_positions = std::move(m_adoption->permutation.positions);
        m_shownOrder = m_adoption->order;
        m_shownFilter = m_adoption->filter;
        m_showsAllRows = true;
        releaseRuns(std::move(m_adoption->shownRuns));
        m_adoption.reset();
        endResetModel();
        return;
    }
    if (m_adoption)
        releaseRuns(std::move(m_adoption->shownRuns));
    m_adoption.reset();
    readSwitches();
    m_shown.clear();
    m_positions.clear();
    const bool atOnce = sourceRowCount() < SynchronousRows;
    if (atOnce) {
        RowPermutation permutation = orderRows(RowSnapshot::of(sourceItems(), m_order, m_filter));
        m_shown = std::move(permutation.shown);
        m_positions = std::move(permutation.positions);
    }
    m_shownOrder = m_order;
    m_shownFilter = m_filter;
    m_showsAllRows = atOnce;
    endResetModel();
    if (!atOnce)
        reorder();
}

void VeskSortFilterProxyModel::onSourceRowsAboutToMove(const SourceRowsAfter &after)
{
    m_sourceRowsAfter = after;
}

// New rows that this proxy has not ordered, as another proxy over the same source may have, are
// ordered as after a reset.
void VeskSortFilterProxyModel::onSourceLayoutAboutToBeChanged()
{
    if (m_sourceRowsAfter && m_adoption) {
        beginAdoptionByLayout(*m_sourceRowsAfter);
        return;
    }
    if (!m_sourceRowsAfter || !m_sourceRowsAfter->onlyTakesRowsAway()) {
        m_sourceRowsAfter.reset();
        onSourceAboutToBeReset();
        return;
    }
    markPassStale();
    beginRemovalByLayout([after = *m_sourceRowsAfter](int row) { return after.rowAfter(row); });
}

// The source still holds the rows shown; where each goes travels with the change. The worker's
// runs hold for the rows shown while these are the rows that it was handed and no source row
// came or went since, but for the source rows that changed since.
void VeskSortFilterProxyModel::beginAdoptionByLayout(const SourceRowsAfter &after)
{
    dropPass();
    ShownRowsAfter::Runs runs;
    QVector<int> askEach;
    const std::optional<QVector<int>> changed = after.rowsAnsweredAnew();
    if (changed && m_adoption->shownRuns.areOf(m_shown)) {
        runs = m_adoption->shownRuns.runs;
        for (const int sourceRow : *changed) {
            if (const int row = positionOf(sourceRow); row >= 0)
                askEach.append(row);
        }
    }
    emit rowsAboutToBeReplaced(ShownRowsAfter(
        m_adoption->permutation.shown.size(),
        [after, shown = m_shown, positions = m_adoption->permutation.positions](int row) {
            const int sourceRow = after.rowAfter(shown.value(row, -1));
            return sourceRow >= 0 ? positions.value(sourceRow, -1) : -1;
        },
        std::move(runs), std::move(askEach)));
    emit layoutAboutToBeChanged();
    m_adoptingByLayout = true;
    m_adoptedIndexes = persistentIndexList();
    m_adoptedSourceRows.clear();
    m_adoptedSourceRows.reserve(m_adoptedIndexes.size());
    for (const QModelIndex &index : std::as_const(m_adoptedIndexes)) {
        const int sourceRow = m_shown.value(index.row(), -1);
        m_adoptedSourceRows.append(sourceRow >= 0 ? after.rowAfter(sourceRow) : -1);
    }
}

// A permutation that is not of these rows cannot be, since the source installs exactly the rows
// that it was worked out for; were it, the rows are ordered as after a reset, with no index kept.
void VeskSortFilterProxyModel::endAdoptionByLayout()
{
    m_adoptingByLayout = false;
    m_sourceRowsAfter.reset();
    const QModelIndexList from = std::exchange(m_adoptedIndexes, {});
    const QVector<int> sourceRows = std::exchange(m_adoptedSourceRows, {});
    const bool fits = m_adoption->permutation.positions.size() == sourceRowCount();
    if (!fits) {
        qWarning("A prepared order does not fit the rows that it was worked out for");
        m_adoption = Adoption{
            orderRows(RowSnapshot::of(sourceItems(), m_order, m_filter)), m_order, m_filter, {}};
    }
    m_shown = std::move(m_adoption->permutation.shown);
    m_positions = std::move(m_adoption->permutation.positions);
    m_positionsStale = false;
    m_shownOrder = m_adoption->order;
    m_shownFilter = m_adoption->filter;
    m_showsAllRows = true;
    releaseRuns(std::move(m_adoption->shownRuns));
    m_adoption.reset();
    QModelIndexList to;
    to.reserve(from.size());
    for (int i = 0; i < from.size(); ++i) {
        const int row = fits && sourceRows.at(i) >= 0 ? positionOf(sourceRows.at(i)) : -1;
        to.append(row >= 0 ? index(row, from.at(i).column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    emit layoutChanged();
    emit rowsReplaced();
}

void VeskSortFilterProxyModel::onSourceLayoutChanged()
{
    if (m_adoptingByLayout) {
        endAdoptionByLayout();
        return;
    }
    const std::optional<SourceRowsAfter> after = std::exchange(m_sourceRowsAfter, std::nullopt);
    if (!after) {
        endResetWithRows();
        return;
    }
    endRemovalByLayout([&after](int row) { return after->rowAfter(row); });
    if (hasFilteredGroups(0, sourceRowCount() - 1))
        reorder();
}

void VeskSortFilterProxyModel::onRowsInserted(int first, int last)
{
    markPassStale();
    shiftSourceRows(first, last - first + 1);
    if (m_shown.isEmpty() && isOrdering())
        return;
    if (last - first + 1 > MostRowsPlacedOneByOne || hasFilteredGroups(first, last)) {
        reorder();
        return;
    }
    for (int row = first; row <= last; ++row) {
        if (accepts(row))
            insertRow(row);
    }
}

void VeskSortFilterProxyModel::onRowsAboutToBeRemoved(int first, int last)
{
    markPassStale();
    m_removingGroups = hasFilteredGroups(first, last);
    const RowRanges ranges = rangesLastFirst(shownRowsOf(first, last));
    if (ranges.size() > MostRangesRemovedOneByOne) {
        beginRemovalByLayout(sourceRowAfterRemoval(first, last));
        return;
    }
    for (const auto &[firstShown, lastShown] : ranges)
        removeShownRows(firstShown, lastShown);
}

// Where a source row goes as rows first to last go; -1 for one of them.
std::function<int(int)> VeskSortFilterProxyModel::sourceRowAfterRemoval(int first, int last)
{
    return [first, last](int row) {
        return row < first ? row : row > last ? row - (last - first + 1) : -1;
    };
}

// Rows that go in many places at once go in one layout change. Those that stay keep their order,
// so that whoever keeps a large selection carries it through as ranges; they are found, with
// where they now are in the source, in one pass over the shown rows.
void VeskSortFilterProxyModel::beginRemovalByLayout(const std::function<int(int)> &sourceRowNow)
{
    RowRanges gone;
    m_shownAfterRemoval.clear();
    m_shownAfterRemoval.reserve(m_shown.size());
    for (int row = 0; row < m_shown.size(); ++row) {
        if (const int now = sourceRowNow(m_shown.at(row)); now >= 0)
            m_shownAfterRemoval.append(now);
        else
            appendRow(gone, row);
    }
    m_removingByLayout = true;
    emit rowsAboutToBeRearranged(ShownRowsAfter::ofRemoval(m_shown.size(), gone));
    emit layoutAboutToBeChanged();
}

void VeskSortFilterProxyModel::endRemovalByLayout(const std::function<int(int)> &sourceRowNow)
{
    m_removingByLayout = false;
    const QVector<int> before = std::exchange(m_shown, std::exchange(m_shownAfterRemoval, {}));
    m_positionsStale = true;
    movePersistentIndexes(before, sourceRowNow);
    emit layoutChanged();
    emit rowsRearranged();
}

void VeskSortFilterProxyModel::onRowsRemoved(int first, int last)
{
    if (m_removingByLayout)
        endRemovalByLayout(sourceRowAfterRemoval(first, last));
    else
        shiftSourceRows(last + 1, -(last - first + 1));
    if (std::exchange(m_removingGroups, false))
        reorder();
}

void VeskSortFilterProxyModel::onRowsChanged(int first, int last, const QVector<int> &roles)
{
    first = std::max(first, 0);
    last = std::min(last, sourceRowCount() - 1);
    if (first > last)
        return;
    rowsChangedUnderPass(first, last);
    if (m_shown.isEmpty() && isOrdering())
        return;
    if (last - first + 1 > MostRowsPlacedOneByOne || hasFilteredGroups(first, last)) {
        forwardChange(first, last, roles);
        reorder();
        return;
    }
    for (int row = first; row <= last; ++row) {
        const int shown = positionOf(row);
        const bool accepted = accepts(row);
        if (shown < 0 && accepted)
            insertRow(row);
        else if (shown >= 0 && !accepted)
            removeShownRows(shown, shown);
        else if (shown >= 0 && !isInPlace(shown))
            moveRow(shown);
    }
    forwardChange(first, last, roles);
}

// In increasing order. Many rows, such as all of them as a folder is left, are found by one pass
// over the shown rows rather than by a sort.
QVector<int> VeskSortFilterProxyModel::shownRowsOf(int first, int last) const
{
    QVector<int> rows;
    if (last - first + 1 > m_shown.size() / ManyRowsDivisor) {
        for (int row = 0; row < m_shown.size(); ++row) {
            if (m_shown.at(row) >= first && m_shown.at(row) <= last)
                rows.append(row);
        }
        return rows;
    }
    for (int row = first; row <= last; ++row) {
        if (const int shown = positionOf(row); shown >= 0)
            rows.append(shown);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VeskSortFilterProxyModel::insertRow(int sourceRow)
{
    const int row = insertionRow(sourceRow);
    beginInsertRows({}, row, row);
    m_shown.insert(row, sourceRow);
    m_positionsStale = true;
    endInsertRows();
}

void VeskSortFilterProxyModel::removeShownRows(int first, int last)
{
    beginRemoveRows({}, first, last);
    m_shown.remove(first, last - first + 1);
    m_positionsStale = true;
    endRemoveRows();
}

// A row whose record changed so that it belongs elsewhere, such as one that was renamed. Its new
// place is known before the layout change, so that a large selection can be carried over it.
void VeskSortFilterProxyModel::moveRow(int row)
{
    QVector<int> after = m_shown;
    const int sourceRow = after.takeAt(row);
    const int to = insertionRow(after, sourceRow);
    after.insert(to, sourceRow);

    emit rowsAboutToBeRearranged(ShownRowsAfter::ofMove(m_shown.size(), row, to));
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QVector<int> before = std::exchange(m_shown, std::move(after));
    m_positionsStale = true;
    movePersistentIndexes(before, [](int sourceRow) { return sourceRow; });
    emit layoutChanged({}, VerticalSortHint);
    emit rowsRearranged();
}

void VeskSortFilterProxyModel::shiftSourceRows(int from, int by)
{
    for (int &row : m_shown) {
        if (row >= from)
            row += by;
    }
    m_positionsStale = true;
}

void VeskSortFilterProxyModel::forwardChange(int first, int last, const QVector<int> &roles)
{
    int top = -1;
    int bottom = -1;
    for (int row = first; row <= last; ++row) {
        const int shown = positionOf(row);
        if (shown >= 0) {
            top = top < 0 ? shown : std::min(top, shown);
            bottom = std::max(bottom, shown);
        }
    }
    if (top >= 0)
        emit dataChanged(index(top, 0), index(bottom, columnCount() - 1), roles);
}

int VeskSortFilterProxyModel::insertionRow(const QVector<int> &shown, int sourceRow) const
{
    const FileInfoList &items = sourceItems();
    const FileInfo &item = items.at(sourceRow);
    return int(std::partition_point(shown.cbegin(), shown.cend(),
                                    [&](int other) {
                                        return m_shownOrder.precedes(items.at(other), other, item,
                                                                     sourceRow);
                                    })
               - shown.cbegin());
}

bool VeskSortFilterProxyModel::isInPlace(int row) const
{
    const FileInfoList &items = sourceItems();
    const int sourceRow = m_shown.at(row);
    const auto precedes = [&](int a, int b) {
        return m_shownOrder.precedes(items.at(a), a, items.at(b), b);
    };
    return (row == 0 || precedes(m_shown.at(row - 1), sourceRow))
           && (row + 1 == m_shown.size() || precedes(sourceRow, m_shown.at(row + 1)));
}

// A title's row may come or go with any row of its group.
bool VeskSortFilterProxyModel::hasFilteredGroups(int first, int last) const
{
    if (m_filter.passesAll())
        return false;
    if (last - first + 1 > MostRowsPlacedOneByOne)
        return m_source->groupCount() > 0;
    const FileInfoList &items = sourceItems();
    return std::any_of(items.begin() + first, items.begin() + last + 1,
                       [](const FileInfo &item) { return item.grouped || item.group != -1; });
}

void VeskSortFilterProxyModel::movePersistentIndexes(const QVector<int> &shownBefore,
                                                     const std::function<int(int)> &sourceRowNow)
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int sourceRow = sourceRowNow(shownBefore.value(index.row(), -1));
        const int row = sourceRow >= 0 ? positionOf(sourceRow) : -1;
        to.append(row >= 0 ? this->index(row, index.column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
}
