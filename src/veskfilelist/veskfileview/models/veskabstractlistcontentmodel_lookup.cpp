// The lookup that finds rows by their path and their names, and follows the rows as they change.

#include "veskabstractlistcontentmodel.h"

#include "veskfilelist/rowidentity.h"
#include "vesksortfilterproxymodel.h"

#include <algorithm>
#include <utility>

namespace {

// Rows that come at once beyond these, without a lookup made by a worker, leave the rows to be
// searched by a pass; see PathLookup.
constexpr int MostPathsFollowedAtOnce = 10'000;

// Where no lookup follows the rows.
template <typename Matches>
QVector<int> rowsByPass(const FileInfoList &rows, const Matches &matches)
{
    QVector<int> found;
    for (int row = 0; row < rows.size(); ++row) {
        if (matches(rows.at(row)))
            found.append(row);
    }
    return found;
}

bool hasRoleValue(const FileInfo &row, int role, const QVariant &value)
{
    if (value.userType() == QMetaType::QString)
        return RowIdentity::isSameText(row, roleValue(row, role).toString(), value.toString());
    return roleValue(row, role) == value;
}

} // namespace

// The lookup follows each change of few rows; after any other it is dropped, unless the change
// itself brings one for all rows, or the rows are few enough to be looked up afresh at once.
void VeskAbstractListContentModel::watchPaths()
{
    const auto dropPaths = [this] {
        PathLookup::release(std::exchange(m_paths, {}));
        ++m_pathsGeneration;
        m_pathsFollowRows = false;
    };
    const auto startPaths = [this] { followPathsAfresh(); };
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, dropPaths);
    connect(this, &QAbstractItemModel::modelReset, this, startPaths);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, dropPaths);
    connect(this, &QAbstractItemModel::layoutChanged, this, startPaths);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { followInsertedPaths(first, last); });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_paths.rowsRemoved(first, last - first + 1);
            });
    connect(this, &QAbstractItemModel::rowsRemoved, this, startPaths);
}

// The names follow every change: rows that come bring theirs when a worker made them, and a reset
// or a layout change brings them when a worker made the rows, or when only rows went; otherwise
// they are read from the rows, which are then few.
void VeskAbstractListContentModel::watchNames()
{
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                m_names.insert(first, m_insertedNames && m_insertedNames->size() == last - first + 1
                                          ? *m_insertedNames
                                          : NameColumn::of(m_rows, first, last));
                m_insertedNames.reset();
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                if (first == 0 && last == m_names.size() - 1)
                    NameColumn::release(std::exchange(m_names, {}));
                else
                    m_names.remove(first, last - first + 1);
            });
    const auto takeNames = [this] {
        NameColumn::release(
            std::exchange(m_names, m_namesAfterChange && m_namesAfterChange->size() == m_rows.size()
                                       ? *std::exchange(m_namesAfterChange, std::nullopt)
                                       : NameColumn::of(m_rows)));
        m_namesAfterChange.reset();
    };
    connect(this, &QAbstractItemModel::modelReset, this, takeNames);
    connect(this, &QAbstractItemModel::layoutChanged, this, takeNames);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                if (first.isValid() && last.isValid())
                    followNames(first.row(), last.row());
            });
}

void VeskAbstractListContentModel::followNames(int first, int last)
{
    bool changed = false;
    for (int row = std::max(first, 0), end = std::min(last, m_names.size() - 1); row <= end; ++row)
        changed = m_names.set(row, m_rows.at(row).fileName) || changed;
    if (changed)
        emit fileNamesChanged();
}

// A long batch that brings no lookup of its own would cost a pass over it here.
void VeskAbstractListContentModel::followInsertedPaths(int first, int last)
{
    if (!m_pathsFollowRows)
        return;
    const int count = last - first + 1;
    const bool appended = last == m_rows.size() - 1;
    if (!appended)
        m_paths.rowsInserted(first, count);
    if (m_insertedPaths) {
        m_paths.add(*std::exchange(m_insertedPaths, std::nullopt));
    } else if (count <= MostPathsFollowedAtOnce) {
        m_paths.add(PathLookup::of(m_rows, first, last));
        followPathsAfresh();
    } else {
        PathLookup::release(std::exchange(m_paths, {}));
        ++m_pathsGeneration;
        m_pathsFollowRows = false;
        followPathsAfresh();
    }
}

// A list that is ordered at once is looked up as fast; a longer one brings a worker's lookup.
void VeskAbstractListContentModel::followPathsAfresh()
{
    if (!hasPathLookup() && !VeskSortFilterProxyModel::ordersOnWorker(m_rows.size()))
        followAllPaths(PathLookup::of(m_rows));
}

bool VeskAbstractListContentModel::hasPathLookup() const
{
    return m_pathsFollowRows && !m_paths.hasForgotten();
}

void VeskAbstractListContentModel::followAllPaths(PathLookup paths)
{
    PathLookup::release(std::exchange(m_paths, std::move(paths)));
    ++m_pathsGeneration;
    m_pathsFollowRows = true;
}

QVector<int> VeskAbstractListContentModel::rowsOfPath(const QString &path) const
{
    if (hasPathLookup())
        return m_paths.rowsOf(m_rows, path);
    return rowsByPass(m_rows, [&path](const FileInfo &row) {
        return (row.kind & LocalMask) && row.hasFilePath(path);
    });
}

QVector<int> VeskAbstractListContentModel::rowsNamed(const QString &name) const
{
    if (hasPathLookup())
        return m_paths.rowsNamed(m_rows, name);
    return rowsByPass(m_rows, [&name](const FileInfo &row) {
        return RowIdentity::isSameText(row, row.fileName, name);
    });
}

QVector<int> VeskAbstractListContentModel::rowsShownAs(const QString &displayName) const
{
    if (hasPathLookup())
        return m_paths.rowsShownAs(m_rows, displayName);
    return rowsByPass(m_rows, [&displayName](const FileInfo &row) {
        return RowIdentity::isSameText(row, row.displayName, displayName);
    });
}

QModelIndex VeskAbstractListContentModel::indexNamed(const QString &name) const
{
    const QVector<int> rows = rowsNamed(name);
    const auto shown = std::lower_bound(rows.cbegin(), rows.cend(), fixedRowCount());
    return shown != rows.cend() && *shown < rowCount() ? index(*shown) : QModelIndex();
}

bool VeskAbstractListContentModel::showsFileName(const QString &name) const
{
    return isAnyShown(rowsNamed(name));
}

bool VeskAbstractListContentModel::showsDisplayName(const QString &displayName) const
{
    return isAnyShown(rowsShownAs(displayName));
}

// Past the fixed rows, as indexOfRoleValue() looks.
bool VeskAbstractListContentModel::isAnyShown(const QVector<int> &rows) const
{
    const int first = fixedRowCount();
    const int end = rowCount();
    return std::any_of(rows.cbegin(), rows.cend(),
                       [first, end](int row) { return row >= first && row < end; });
}

int VeskAbstractListContentModel::rowOfItem(const FileInfo &item) const
{
    const QString itemPath = item.kind & LocalMask ? item.filePath() : QString();
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const FileInfo &row) {
        return RowIdentity::isOf(row, item, itemPath);
    });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

QModelIndex VeskAbstractListContentModel::indexOfRoleValue(int role, const QVariant &value) const
{
    for (int row = fixedRowCount(), rows = rowCount(); row < rows; ++row) {
        if (hasRoleValue(m_rows.at(row), role, value))
            return index(row);
    }
    return {};
}

bool VeskAbstractListContentModel::containsRoleValue(int role, const QVariant &value) const
{
    return indexOfRoleValue(role, value).isValid();
}
