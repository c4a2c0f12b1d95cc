#include "veskabstractlistcontentmodel.h"

#include "rowranges.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/rowidentity.h"
#include "vesksortfilterproxymodel.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFont>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace {

// Rows that come at once beyond these, without a lookup made by a worker, leave the rows to be
// searched by a pass; see PathLookup.
constexpr int MostPathsFollowedAtOnce = 10'000;

// A proxy pays for all its rows with every gap that a removal leaves in it, and any row may leave
// a gap of its own. Beyond this many rows one reset is cheaper.
constexpr int MostRowsRemovedInPlace = 64;

using Comparator = bool (*)(const FileInfo &, const FileInfo &);

Comparator comparatorOf(int sortMode)
{
    switch (sortMode) {
    case VeskAbstractListContentModel::ByAccessTime:
        return fileInfoLessByAccessTime;
    case VeskAbstractListContentModel::ByRecentPos:
        return fileInfoLessByRecentPos;
    default:
        return fileInfoLessFolderPinnedTime;
    }
}

bool hasRoleValue(const FileInfo &row, int role, const QVariant &value)
{
    if (value.userType() == QMetaType::QString)
        return RowIdentity::isSameText(row, roleValue(row, role).toString(), value.toString());
    return roleValue(row, role) == value;
}

// Some hundred milliseconds for a million rows, spent where no one waits: by a worker of the
// application's pool, which the application waits for before it ends. All that a record holds is
// shared by atomic counts or is a raster image, so any thread may drop the last of it; the icons
// themselves are made by workers too. A short list goes at once.
void releaseRows(FileInfoList &rows)
{
    constexpr int ManyRows = 10'000;
    if (rows.size() < ManyRows) {
        rows.clear();
        return;
    }
    QThreadPool::globalInstance()->start(
        [doomed = std::exchange(rows, {})]() mutable { doomed = {}; });
}

} // namespace

VeskAbstractListContentModel::VeskAbstractListContentModel(
    QObject *parent, provider::VeskViewConfigProvider *provider, int sortMode)
    : QAbstractListModel(parent)
    , m_sortMode(sortMode)
    , m_viewConfigProvider(provider)
{
    watchPlainRows();
}

// Subclasses change m_rows directly, but always within a reset, an insertion or a removal; only
// setData() and updateItem() change a row in place.
void VeskAbstractListContentModel::watchPlainRows()
{
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_plainRows.reset(); });
    watchPaths();
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                m_plainRows.inserted(first, last,
                                     std::exchange(m_insertedOtherRows, PlainRows::Unknown));
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_plainRows.aboutToBeRemoved(first, last);
            });
}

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

VeskAbstractListContentModel::~VeskAbstractListContentModel()
{
    dropPendingItems();
    PathLookup::release(std::exchange(m_paths, {}));
    if (m_rows.isEmpty())
        return;
    beginRemoveRows({}, 0, m_rows.size() - 1);
    releaseRows(m_rows);
    endRemoveRows();
}

QModelIndex VeskAbstractListContentModel::index(int row, int column,
                                                const QModelIndex &parent) const
{
    const bool exists = !parent.isValid() && column == 0 && row >= 0 && row < rowCount();
    return exists ? createIndex(row, column) : QModelIndex();
}

int VeskAbstractListContentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int VeskAbstractListContentModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant VeskAbstractListContentModel::data(const QModelIndex &index, int role) const
{
    if (!isOwnRow(index))
        return {};
    if (role == Qt::FontRole)
        return QApplication::font();
    if (role == ThumbnailRole)
        emit thumbnailWanted(index.row());
    return roleValue(m_rows.at(index.row()), role);
}

bool VeskAbstractListContentModel::setData(const QModelIndex &index, const QVariant &value,
                                           int role)
{
    if (!isOwnRow(index))
        return false;
    FileInfo &row = m_rows[index.row()];
    const bool wasPlain = isPlainRow(row);
    const RoleWrite write = setRoleValue(row, role, value);
    m_plainRows.changed(wasPlain, isPlainRow(row));
    const bool rekeyed = role == FileNameRole || role == DisplayNameRole || role == PathRole
                         || role == FilePathRole || role == KindRole;
    if (rekeyed && m_pathsFollowRows && write != RoleWrite::Refused) {
        m_paths.add(PathLookup::of(m_rows, index.row(), index.row()));
        followPathsAfresh();
    }
    if (write == RoleWrite::Stored && !m_silent)
        notifyItemChanged(index);
    return write == RoleWrite::Stored || write == RoleWrite::StoredQuietly;
}

QStringList VeskAbstractListContentModel::mimeTypes() const
{
    QStringList types = QAbstractListModel::mimeTypes();
    if (const QString own = dragMimeType(); !own.isEmpty())
        types.append(own);
    return types;
}

bool VeskAbstractListContentModel::dropMimeData(const QMimeData *, Qt::DropAction, int, int,
                                                const QModelIndex &)
{
    return false;
}

bool VeskAbstractListContentModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || count > m_rows.size() - row)
        return false;

    // Whoever hears that rows are about to come must not find them there already.
    const FileInfoList inserted = m_rows.mid(row, count);
    const auto first = m_rows.begin() + row;
    m_rows.erase(first, first + count);
    beginInsertRows({}, row, row + count - 1);
    for (const FileInfo &item : inserted)
        m_rows.insert(row++, item);
    endInsertRows();
    return true;
}

bool VeskAbstractListContentModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const int rows = rowCount(parent);
    if (parent.isValid() || row < 0 || row >= rows || count <= 0 || count > rows)
        return false;

    const int end = std::min(row + count, rows);
    beginRemoveRows({}, row, end - 1);
    if (end - row == m_rows.size()) {
        releaseRows(m_rows); // without detaching first
    } else {
        const auto first = m_rows.begin();
        m_rows.erase(first + row, first + end);
    }
    endRemoveRows();
    return true;
}

const FileInfo *VeskAbstractListContentModel::itemOf(const QModelIndex &index)
{
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return itemOf(proxy->mapToSource(index));
    const auto *model = qobject_cast<const VeskAbstractListContentModel *>(index.model());
    return model && model->isOwnRow(index) ? &model->m_rows.at(index.row()) : nullptr;
}

namespace {

FileInfoList rankedByName(FileInfoList ranked)
{
    // Read without a detach, which would copy every row.
    if (ranked.constFirst().nameRank.series == 0 || ranked.constLast().nameRank.series == 0)
        rankByName(ranked);
    return ranked;
}

} // namespace

void VeskAbstractListContentModel::appendItems(const FileInfoList &items, bool sort)
{
    if (items.isEmpty())
        return;

    FileInfoList ranked = rankedByName(items);

    const int first = rowCount();
    beginInsertRows({}, first, first + ranked.size() - 1);
    if (m_rows.isEmpty())
        m_rows = std::move(ranked);
    else
        m_rows += ranked;
    endInsertRows();

    if (sort)
        sortItems();
    refreshContent();
}

void VeskAbstractListContentModel::appendItemsByReset(const FileInfoList &items)
{
    if (items.isEmpty())
        return;
    appendRankedByReset(rankedByName(items));
}

// A long batch is not copied row by row: the few rows that are there go in front of it, and the
// list takes its place.
void VeskAbstractListContentModel::appendBatch(FileInfoList items, int otherRows,
                                               std::optional<PathLookup> paths)
{
    if (items.isEmpty())
        return;
    FileInfoList ranked = rankedByName(std::move(items));
    const int first = m_rows.size();
    m_insertedOtherRows = otherRows;
    if (paths) {
        paths->shift(first);
        m_insertedPaths = std::move(paths);
    }
    beginInsertRows({}, first, first + ranked.size() - 1);
    if (ranked.size() > first) {
        for (int row = first - 1; row >= 0; --row)
            ranked.prepend(m_rows.at(row));
        m_rows.swap(ranked);
        releaseRows(ranked);
    } else {
        m_rows += ranked;
    }
    endInsertRows();
    m_insertedPaths.reset();
}

void VeskAbstractListContentModel::takeRanks(const BatchRanks &ranks)
{
    ::takeRanks(m_rows, ranks);
}

void VeskAbstractListContentModel::appendRankedByReset(FileInfoList ranked)
{
    beginResetModel();
    if (m_rows.isEmpty())
        m_rows = std::move(ranked);
    else
        m_rows += ranked;
    endResetModel();
    announceRefresh();
}

void VeskAbstractListContentModel::replaceItems(const FileInfoList &items,
                                                std::function<void()> installed)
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
            });
        return;
    }
    clearItems();
    if (!ranked.isEmpty())
        appendRankedByReset(std::move(ranked));
    installed();
}

bool VeskAbstractListContentModel::mergesAtOnce(int items) const
{
    return !VeskSortFilterProxyModel::ordersOnWorker(rowCount() + items);
}

namespace {

// What a listing reads of an entry; a row that has all of it the same keeps its record, and with
// it its thumbnail and its hover.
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

// A cloud record holds more than a listing can be compared by (its state, its owners), so the
// listed one always stands.
bool readsAlike(const FileInfo &row, const FileInfo &listed)
{
    return (row.kind & LocalMask) && row.kind == listed.kind && row.size == listed.size
           && row.modifyTime == listed.modifyTime && row.accessTime == listed.accessTime
           && row.displayName == listed.displayName && row.isLink == listed.isLink
           && row.linkTarget == listed.linkTarget;
}

// Whether the lookup finds the new record where it found the old one: a new thumbnail, time or
// size leaves it as it is.
bool isKnownAlike(const FileInfo &row, const FileInfo &changed)
{
    return row.fileName == changed.fileName && row.displayName == changed.displayName
           && row.kind == changed.kind && row.filePath() == changed.filePath();
}

} // namespace

void VeskAbstractListContentModel::mergeItems(const FileInfoList &items)
{
    dropPendingItems();
    QHash<QString, int> listed;
    listed.reserve(items.size());
    for (int item = 0; item < items.size(); ++item) {
        if (const QString identity = RowIdentity::keyOf(items.at(item)); !identity.isEmpty())
            listed.insert(identity, item);
    }

    QVector<bool> kept(items.size(), false);
    QVector<int> gone;
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = std::min(fixedRowCount(), rowCount()); row < m_rows.size(); ++row) {
        const QString identity = RowIdentity::keyOf(m_rows.at(row));
        const int item = identity.isEmpty() ? -1 : listed.value(identity, -1);
        if (item < 0 || kept.at(item)) {
            gone.append(row);
            continue;
        }
        kept[item] = true;
        if (readsAlike(m_rows.at(row), items.at(item)))
            continue;
        m_plainRows.changed(isPlainRow(m_rows.at(row)), isPlainRow(items.at(item)));
        m_rows[row] = items.at(item);
        firstChanged = firstChanged < 0 ? row : firstChanged;
        lastChanged = row;
    }
    if (firstChanged >= 0 && m_pathsFollowRows) {
        m_paths.add(PathLookup::of(m_rows, firstChanged, lastChanged));
        followPathsAfresh();
    }
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged));
    if (!gone.isEmpty())
        removeItems(gone);
    FileInfoList added;
    for (int item = 0; item < items.size(); ++item) {
        if (!kept.at(item))
            added.append(items.at(item));
    }
    appendBatch(std::move(added));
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
        endResetModel();
        followAllPaths(std::move(paths));
    }
    // After the reset, which leaves them to be counted.
    m_plainRows.reset(otherRows);
    announceRefresh();
}

// The proxy that watches moves its own persistent indexes, asking rowAfterInstall().
void VeskAbstractListContentModel::installByLayoutChange(FileInfoList rows, PathLookup paths,
                                                         const QVector<int> &rowsAfter)
{
    m_installing = {&rows, &paths, &rowsAfter, std::nullopt};
    const std::optional<Replaced> replaced = std::exchange(m_replaced, std::nullopt);
    if (replaced && replaced->generation == m_pathsGeneration && hasPathLookup()
        && replaced->rows == rowsAfter.size())
        m_installing.since = m_paths.since(replaced->mark);
    emit layoutAboutToBeChanged();
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from) {
        const int row = rowAfterInstall(index.row());
        to.append(row >= 0 ? createIndex(row, index.column()) : QModelIndex());
    }
    m_installing = {};
    releaseRows(m_rows);
    m_rows = std::move(rows);
    changePersistentIndexList(from, to);
    emit layoutChanged();
    followAllPaths(std::move(paths));
}

void VeskAbstractListContentModel::followAllPaths(PathLookup paths)
{
    PathLookup::release(std::exchange(m_paths, std::move(paths)));
    ++m_pathsGeneration;
    m_pathsFollowRows = true;
}

// The worker's answer for the rows as they were when it started, which needs no look at a record.
// A row that came since, or that it could not tell, is looked up; so is one that took another path
// since, as in a rename, which is else where its old path is: the source's replay of the rename
// gives that row its new path.
int VeskAbstractListContentModel::rowAfterInstall(int row) const
{
    const Installing &installing = m_installing;
    if (!installing.rows || row < 0 || row >= m_rows.size())
        return -1;
    int before = PathLookup::Unnamed;
    if (installing.since) {
        before = installing.rowsAfter->value(installing.since->rowAtMark(row), PathLookup::Unnamed);
        if (before != PathLookup::Unnamed && !installing.since->hasChanged(row))
            return before;
    }
    const int found = rowOfPathAfterInstall(row);
    return found < 0 && before >= 0 ? before : found;
}

// A reload shifts most rows by as many as came or went before them, so a row is first looked for
// where the row asked for before it went.
int VeskAbstractListContentModel::rowOfPathAfterInstall(int row) const
{
    const FileInfo &before = m_rows.at(row);
    if (!(before.kind & LocalMask))
        return -1;
    const FileInfoList &rows = *m_installing.rows;
    const int guess = row + m_installing.shift;
    const int found =
        guess >= 0 && guess < rows.size() && PathLookup::haveSamePath(rows.at(guess), before)
            ? guess
            : m_installing.paths->rowOf(rows, before);
    if (found >= 0)
        m_installing.shift = found - row;
    return found;
}

void VeskAbstractListContentModel::insertItemSorted(const FileInfo &item, bool refresh)
{
    const int row = std::min(sortedPosition(item), rowCount());
    beginInsertRows({}, row, row);
    m_rows.insert(row, item);
    endInsertRows();

    if (refresh)
        refreshContent();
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

bool VeskAbstractListContentModel::removeItem(const FileInfo &item)
{
    return removeRow(rowOfItem(item));
}

bool VeskAbstractListContentModel::containsItem(const FileInfo &item) const
{
    return rowOfItem(item) >= 0;
}

bool VeskAbstractListContentModel::updateItem(const FileInfo &item, const QModelIndex &index)
{
    if (!isOwnRow(index))
        return false;
    m_plainRows.changed(isPlainRow(m_rows.at(index.row())), isPlainRow(item));
    const bool rekeyed = !isKnownAlike(m_rows.at(index.row()), item);
    m_rows[index.row()] = item;
    if (m_pathsFollowRows && rekeyed) {
        m_paths.add(PathLookup::of(m_rows, index.row(), index.row()));
        followPathsAfresh();
    }
    notifyItemChanged(index);
    return true;
}

bool VeskAbstractListContentModel::updateItemWhere(const FileInfo &item, int role,
                                                   const QVariant &value)
{
    return updateItem(item, indexOfRoleValue(role, value));
}

void VeskAbstractListContentModel::removeLastItem()
{
    removeRow(rowCount() - 1);
}

void VeskAbstractListContentModel::clearItems()
{
    // A subclass may hold more rows than it shows. Nobody was told of those.
    if (const int shown = rowCount(); shown < m_rows.size()) {
        const auto first = m_rows.begin();
        m_rows.erase(first + shown, m_rows.end());
    }
    removeRows(fixedRowCount(), rowCount() - fixedRowCount());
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

    m_orderingProxy->sourceRowsAboutToGo(rowNow);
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
    endResetModel();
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

QPointer<provider::VeskViewConfigProvider> VeskAbstractListContentModel::viewConfigProvider() const
{
    return m_viewConfigProvider;
}

void VeskAbstractListContentModel::setHoverState(const QModelIndex &index, int state)
{
    setData(index, state, HoverStateRole);
}

void VeskAbstractListContentModel::setHoverPart(const QModelIndex &index, int part)
{
    setData(index, part, HoverPartRole);
}

void VeskAbstractListContentModel::setThumbnail(const QModelIndex &index, const QPixmap &thumbnail)
{
    if (!isOwnRow(index))
        return;
    m_rows[index.row()].details.edit().thumbnail = thumbnail;
    emit dataChanged(index, index, {ThumbnailRole});
}

void VeskAbstractListContentModel::notifyItemChanged(const QModelIndex &index)
{
    if (isOwnRow(index))
        emit dataChanged(index, index);
}

void VeskAbstractListContentModel::sortItems()
{
    if (const int fixed = fixedRowCount(); fixed < m_rows.size()) {
        const auto first = m_rows.begin();
        std::stable_sort(first + fixed, m_rows.end(), comparatorOf(m_sortMode));
    }
}

void VeskAbstractListContentModel::refreshContent()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    endResetModel();
    announceRefresh();
}

void VeskAbstractListContentModel::announceRefresh()
{
    if (!m_silent) {
        QMetaObject::invokeMethod(this, &VeskAbstractListContentModel::contentRefreshed,
                                  Qt::QueuedConnection);
    }
}

int VeskAbstractListContentModel::sortedPosition(const FileInfo &item) const
{
    const auto first = m_rows.cbegin() + std::min(fixedRowCount(), m_rows.size());
    return int(std::lower_bound(first, m_rows.cend(), item, comparatorOf(m_sortMode))
               - m_rows.cbegin());
}

bool VeskAbstractListContentModel::isOwnRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < m_rows.size();
}

int VeskAbstractListContentModel::rowOfItem(const FileInfo &item) const
{
    const QString itemPath = item.kind & LocalMask ? item.filePath() : QString();
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const FileInfo &row) {
        return RowIdentity::isOf(row, item, itemPath);
    });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}
