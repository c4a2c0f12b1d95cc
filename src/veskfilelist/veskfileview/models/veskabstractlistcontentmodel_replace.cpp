// New rows in the place of those shown, by the rule of RowReplacement, and rows that go.

#include "veskabstractlistcontentmodel.h"

#include "rowranges.h"
#include "rowreplacement.h"
#include "vesksortfilterproxymodel.h"

#include <algorithm>
#include <utility>

namespace {

// A proxy pays for all its rows with every gap that a removal leaves in it, and any row may leave
// a gap of its own. Beyond this many rows one reset is cheaper.
constexpr int MostRowsRemovedInPlace = 64;

} // namespace

void VeskAbstractListContentModel::replaceItems(const FileInfoList &items,
                                                std::function<void()> installed,
                                                RowsPreparer prepare)
{
    dropPendingItems();
    FileInfoList ranked = items.isEmpty() ? FileInfoList() : rankedByName(items);
    const int fixed = std::min(fixedRowCount(), rowCount());
    if (m_orderingProxy && VeskSortFilterProxyModel::ordersOnWorker(fixed + ranked.size())) {
        FileInfoList rows = fixed == 0 ? std::move(ranked) : m_rows.mid(0, fixed) + ranked;
        m_replaced = Replaced{m_pathsGeneration, m_paths.mark(), int(m_rows.size())};
        // The proxy holds what it calls back with; it drops the call when this model goes.
        m_orderingProxy->prepareRows(
            std::move(rows), hasPathLookup() ? m_paths : PathLookup(),
            [this, installed = std::move(installed)](FileInfoList rows, int otherRows,
                                                     PathLookup paths, QVector<int> rowsAfter) {
                installRows(std::move(rows), otherRows, std::move(paths), rowsAfter);
                installed();
            },
            std::move(prepare));
        return;
    }
    clearItems();
    if (prepare && !ranked.isEmpty())
        ranked = prepare(std::move(ranked));
    if (!ranked.isEmpty())
        appendRankedByReset(std::move(ranked));
    installed();
}

void VeskAbstractListContentModel::prepareItemsAgain(RowsPreparer prepare)
{
    if (m_orderingProxy)
        m_orderingProxy->prepareRowsAgain(std::move(prepare));
}

bool VeskAbstractListContentModel::mergesAtOnce(int items) const
{
    return !VeskSortFilterProxyModel::ordersOnWorker(rowCount() + items);
}

void VeskAbstractListContentModel::mergeItems(const FileInfoList &items)
{
    dropPendingItems();
    const RowReplacement replacement =
        RowReplacement::of(m_rows, std::min(fixedRowCount(), rowCount()), items);
    takeChangedRecords(replacement.changes(), items);
    if (!replacement.goneRows().isEmpty())
        removeItems(replacement.goneRows());
    appendBatch(replacement.cameRows(items));
}

// In one dataChanged() over them all.
void VeskAbstractListContentModel::takeChangedRecords(
    const QVector<RowReplacement::Change> &changes, const FileInfoList &items)
{
    if (changes.isEmpty())
        return;
    for (const auto &[row, item] : changes) {
        m_plainRows.changed(isPlainRow(m_rows.at(row)), isPlainRow(items.at(item)));
        m_rows[row] = items.at(item);
    }
    const int first = changes.first().row;
    const int last = changes.last().row;
    if (m_pathsFollowRows) {
        m_paths.add(PathLookup::of(m_rows, first, last));
        followPathsAfresh();
    }
    emit dataChanged(index(first), index(last));
}

void VeskAbstractListContentModel::setOrderingProxy(VeskSortFilterProxyModel *proxy)
{
    m_orderingProxy = proxy;
}

void VeskAbstractListContentModel::dropPendingItems()
{
    if (m_orderingProxy)
        m_orderingProxy->dropPreparedRows();
}

// As clearItems() and appendItemsByReset() would leave them.
void VeskAbstractListContentModel::installRows(FileInfoList rows, int otherRows, PathLookup paths,
                                               const QVector<int> &rowsAfter)
{
    if (m_orderingProxy && m_orderingProxy->rowCount() > 0 && !rows.isEmpty()) {
        installByLayoutChange(std::move(rows), std::move(paths), rowsAfter);
    } else {
        beginResetModel();
        releaseRows(m_rows);
        m_rows = std::move(rows);
        if (paths.hasNamesOf(m_rows.size()))
            m_namesAfterChange = paths.takeNames();
        // Before the reset is told: what its receivers look up is then found without a pass.
        followAllPaths(std::move(paths));
        endResetModel();
    }
    // After the reset, which leaves them to be counted.
    m_plainRows.reset(otherRows);
    announceRefresh();
}

// Whoever watches is handed where each row goes, as a value: the proxy moves its own persistent
// indexes by it.
void VeskAbstractListContentModel::installByLayoutChange(FileInfoList rows, PathLookup paths,
                                                         const QVector<int> &rowsAfter)
{
    std::optional<PathLookup::RowsSince> since;
    const std::optional<Replaced> replaced = std::exchange(m_replaced, std::nullopt);
    if (replaced && replaced->generation == m_pathsGeneration && hasPathLookup()
        && replaced->rows == rowsAfter.size())
        since = m_paths.since(replaced->mark);
    QModelIndexList from;
    QModelIndexList to;
    {
        const SourceRowsAfter after(m_rows, rows, paths, rowsAfter, std::move(since));
        emit rowsAboutToMove(after);
        emit layoutAboutToBeChanged();
        from = persistentIndexList();
        to.reserve(from.size());
        for (const QModelIndex &index : std::as_const(from)) {
            const int row = after.rowAfter(index.row());
            to.append(row >= 0 ? createIndex(row, index.column()) : QModelIndex());
        }
    }
    releaseRows(m_rows);
    m_rows = std::move(rows);
    if (paths.hasNamesOf(m_rows.size()))
        m_namesAfterChange = paths.takeNames();
    changePersistentIndexList(from, to);
    // Before the change is told: the selection's receivers look up rows as it is restored.
    followAllPaths(std::move(paths));
    emit layoutChanged();
}

bool VeskAbstractListContentModel::removeItems(QVector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() || rows.first() < 0 || rows.last() >= rowCount())
        return false;

    if (rows.size() == rowCount())
        return removeRows(0, rows.size());
    if (rows.size() <= MostRowsRemovedInPlace)
        removeAsRanges(rows);
    else if (m_orderingProxy)
        removeInOneLayoutChange(rows);
    else
        removeByReset(rows);
    return true;
}

// The proxy that watches takes the rows out of its order as they are, in one layout change of its
// own, so that the rows that stay keep their place on screen, and the current row its index. The
// lookup goes on following the rows that stay, unless they went in more ranges than it notes.
void VeskAbstractListContentModel::removeInOneLayoutChange(const QVector<int> &sortedRows)
{
    std::optional<PathLookup> paths;
    if (hasPathLookup()) {
        paths = m_paths;
        for (const auto &[first, last] : rangesLastFirst(sortedRows))
            paths->rowsRemoved(first, last - first + 1);
    }
    QVector<int> rowNow(m_rows.size());
    int kept = 0;
    int otherRowsRemoved = 0;
    auto nextRemoved = sortedRows.cbegin();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (nextRemoved != sortedRows.cend() && *nextRemoved == row) {
            ++nextRemoved;
            rowNow[row] = -1;
            otherRowsRemoved += isPlainRow(m_rows.at(row)) ? 0 : 1;
        } else {
            rowNow[row] = kept++;
        }
    }

    NameColumn names = m_names;
    names.removeSorted(sortedRows);
    emit rowsAboutToMove(SourceRowsAfter(rowNow));
    emit layoutAboutToBeChanged();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (rowNow.at(row) >= 0)
            m_rows.swapItemsAt(rowNow.at(row), row);
    }
    m_rows.erase(m_rows.begin() + kept, m_rows.end());
    m_plainRows.removed(otherRowsRemoved);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int row = rowNow.value(index.row(), -1);
        to.append(row >= 0 ? createIndex(row, index.column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    m_namesAfterChange = std::move(names);
    emit layoutChanged();
    if (paths && !paths->hasForgotten())
        followAllPaths(std::move(*paths));
}

void VeskAbstractListContentModel::removeAsRanges(const QVector<int> &sortedRows)
{
    for (const auto &[first, last] : rangesLastFirst(sortedRows))
        removeRows(first, last - first + 1);
}

void VeskAbstractListContentModel::removeByReset(const QVector<int> &sortedRows)
{
    NameColumn names = m_names;
    names.removeSorted(sortedRows);
    beginResetModel();
    int kept = 0;
    auto nextRemoved = sortedRows.cbegin();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (nextRemoved != sortedRows.cend() && *nextRemoved == row)
            ++nextRemoved;
        else
            m_rows.swapItemsAt(kept++, row);
    }
    m_rows.erase(m_rows.begin() + kept, m_rows.end());
    m_namesAfterChange = std::move(names);
    endResetModel();
}
