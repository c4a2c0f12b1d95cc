// The rows, their roles, and the changes of few rows at a time. The lookup of the rows is in
// veskabstractlistcontentmodel_lookup.cpp, their replacement by new rows and their removal in
// veskabstractlistcontentmodel_replace.cpp.

#include "veskabstractlistcontentmodel.h"

#include "common/backgroundpool.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/rowidentity.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFont>

#include <algorithm>
#include <utility>

namespace {

using Comparator = bool (*)(const FileInfo &, const FileInfo &);

// sortItems() and sortedPosition() both take their order from here, since a binary search finds
// the right place only in rows sorted by the same comparison. A mode without a case of its own
// falls to the folder and pinned time order.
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

// Whether the lookup finds the new record where it found the old one: a new thumbnail, time or
// size leaves it as it is.
bool isKnownAlike(const FileInfo &row, const FileInfo &changed)
{
    return row.fileName == changed.fileName && row.displayName == changed.displayName
           && row.kind == changed.kind && row.filePath() == changed.filePath();
}

} // namespace

VeskAbstractListContentModel::VeskAbstractListContentModel(
    QObject *parent, provider::VeskViewConfigProvider *provider, int sortMode)
    : QAbstractListModel(parent)
    , m_sortMode(sortMode)
    , m_viewConfigProvider(provider)
{
    // Connected before the constructor returns, so these slots run ahead of those that outside
    // listeners connect to the same signals later, and the model's own bookkeeping is up to date
    // when they ask.
    watchPlainRows();
}

// Subclasses change m_rows directly, but always within a reset, an insertion or a removal; only
// setData() and updateItem() change a row in place.
void VeskAbstractListContentModel::watchPlainRows()
{
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_plainRows.reset(); });
    watchPaths();
    watchNames();
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // The exchange uses the count up for this one insertion. Unless appendBatch() sets
                // it again, the next insertion finds Unknown and not the count of an older batch.
                m_plainRows.inserted(first, last,
                                     std::exchange(m_insertedOtherRows, PlainRows::Unknown));
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                // Told before the removal, while the records that go can still be read.
                m_plainRows.aboutToBeRemoved(first, last);
            });
}

VeskAbstractListContentModel::~VeskAbstractListContentModel()
{
    dropPendingItems();
    PathLookup::release(std::exchange(m_paths, {}));
    NameColumn::release(std::exchange(m_names, {}));
    // With no rows, the removal below would be announced as rows 0 to -1, which is no valid range.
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
    // The record is read after the signal, so what a directly connected slot stores in it is
    // already in this answer.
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
    // Taken before the write, which changes the record in place; afterwards the old state could no
    // longer be told.
    const bool wasPlain = isPlainRow(row);
    const RoleWrite write = setRoleValue(row, role, value);
    m_plainRows.changed(wasPlain, isPlainRow(row));
    // The roles that make up what the row is looked up by. Other writes, such as a hover state,
    // leave the lookup alone and stay cheap.
    const bool rekeyed = role == FileNameRole || role == DisplayNameRole || role == PathRole
                         || role == FilePathRole || role == KindRole;
    if (rekeyed && m_pathsFollowRows && write != RoleWrite::Refused) {
        m_paths.add(PathLookup::of(m_rows, index.row(), index.row()));
        followPathsAfresh();
    }
    // Also in a silent update, which tells no one.
    if (role == FileNameRole && write != RoleWrite::Refused)
        followNames(index.row(), index.row());
    // A quiet write returns true as well but emits nothing, so true does not mean that dataChanged
    // was sent.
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

// The rows must already lie in m_rows at this place: the call only announces them. For row 2 and
// count 3, rows 2 to 4 are set aside, erased, announced and put back.
bool VeskAbstractListContentModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // Compared by subtraction, as row + count could overflow.
    if (parent.isValid() || row < 0 || count <= 0 || count > m_rows.size() - row)
        return false;

    // Whoever hears that rows are about to come must not find them there already.
    const FileInfoList inserted = m_rows.mid(row, count);
    const auto first = m_rows.begin() + row;
    m_rows.erase(first, first + count);
    beginInsertRows({}, row, row + count - 1);
    // `row` moves up with each record, which keeps their order.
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

    // A count that reaches past the end is cut: of 10 rows, 5 from row 8 on removes rows 8 and 9.
    // A count above the number of rows is refused before this.
    const int end = std::min(row + count, rows);
    beginRemoveRows({}, row, end - 1);
    // Compared with the records held, not the rows shown, so a subclass that shows fewer keeps the
    // records it does not show.
    if (end - row == m_rows.size()) {
        releaseRows(m_rows); // without detaching first
    } else {
        const auto first = m_rows.begin();
        m_rows.erase(first + row, first + end);
    }
    endRemoveRows();
    return true;
}

// Goes down through any stack of proxies to the model. The pointer is into m_rows and holds only
// until the rows next change; an index of another kind of model, or an invalid one, gives null.
const FileInfo *VeskAbstractListContentModel::itemOf(const QModelIndex &index)
{
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return itemOf(proxy->mapToSource(index));
    const auto *model = qobject_cast<const VeskAbstractListContentModel *>(index.model());
    return model && model->isOwnRow(index) ? &model->m_rows.at(index.row()) : nullptr;
}

// The list must not be empty. Only its two ends are looked at, so a list must be ranked as a whole
// or not at all: an unranked record between two ranked ones goes unnoticed.
FileInfoList VeskAbstractListContentModel::rankedByName(FileInfoList ranked)
{
    // Read without a detach, which would copy every row.
    if (ranked.constFirst().nameRank.series == 0 || ranked.constLast().nameRank.series == 0)
        rankByName(ranked);
    return ranked;
}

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

    // The sort tells no one by itself; the reset in refreshContent() is what makes views read the
    // new order.
    if (sort)
        sortItems();
    else
        m_namesAfterChange = m_names;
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
    // What is known of the batch is left in members before beginInsertRows(), for the slots that
    // hear of the insertion, as the signal itself carries only row numbers.
    if (items.isEmpty())
        return;
    FileInfoList ranked = rankedByName(std::move(items));
    const int first = m_rows.size();
    m_insertedOtherRows = otherRows;
    if (paths && paths->hasNamesOf(ranked.size()))
        m_insertedNames = paths->takeNames();
    if (paths) {
        // The lookup counts from the batch's own first row: with 200 rows already there, its row 0
        // becomes 200.
        paths->shift(first);
        m_insertedPaths = std::move(paths);
    }
    beginInsertRows({}, first, first + ranked.size() - 1);
    if (ranked.size() > first) {
        // From the last row to the first, since each goes in front of the one before. With 50 rows
        // there and 5,000 coming, 50 records are copied instead of 5,000.
        for (int row = first - 1; row >= 0; --row)
            ranked.prepend(m_rows.at(row));
        m_rows.swap(ranked);
        // After the swap, `ranked` holds the list that was shown before.
        releaseRows(ranked);
    } else {
        m_rows += ranked;
    }
    endInsertRows();
    // Whatever the slots did not take is dropped, so that a later insertion cannot pick up this
    // batch's paths or names.
    m_insertedPaths.reset();
    m_insertedNames.reset();
}

void VeskAbstractListContentModel::takeRanks(const BatchRanks &ranks)
{
    ::takeRanks(m_rows, ranks);
}

// Expects records that are already ranked, as from rankedByName(). One reset covers the change,
// where appendItems() announces an insertion and then a reset.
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

void VeskAbstractListContentModel::insertItemSorted(const FileInfo &item, bool refresh)
{
    // The position is found among all records held, which can be more than a subclass shows; the
    // cut keeps the announced row within those shown.
    const int row = std::min(sortedPosition(item), rowCount());
    beginInsertRows({}, row, row);
    m_rows.insert(row, item);
    endInsertRows();

    if (refresh)
        refreshContent();
}

bool VeskAbstractListContentModel::removeItem(const FileInfo &item)
{
    // A row of -1, for an item that is not here, is refused by removeRows().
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
    // Both comparisons need the old record, so they come before the assignment.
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
    // In an empty list this asks for row -1, which removeRows() refuses.
    removeRow(rowCount() - 1);
}

void VeskAbstractListContentModel::clearItems()
{
    // A subclass may hold more rows than it shows. Nobody was told of those.
    if (const int shown = rowCount(); shown < m_rows.size()) {
        // With 50 records, 20 shown and 1 fixed, the last 30 are erased in silence, and then rows
        // 1 to 19 are removed with the usual signals.
        const auto first = m_rows.begin();
        m_rows.erase(first + shown, m_rows.end());
    }
    removeRows(fixedRowCount(), rowCount() - fixedRowCount());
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
    // Written without setData(), as a thumbnail changes neither the lookup nor the count of plain
    // rows. Naming its role lets listeners pass over the change if they use other roles.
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
    // The fixed rows at the top stay out of the sort, and rows that compare equal keep their
    // order. Emits nothing, so the caller has to announce the new order.
    if (const int fixed = fixedRowCount(); fixed < m_rows.size()) {
        const auto first = m_rows.begin();
        std::stable_sort(first + fixed, m_rows.end(), comparatorOf(m_sortMode));
    }
}

void VeskAbstractListContentModel::refreshContent()
{
    if (m_rows.isEmpty())
        return;
    // Nothing changes between the two calls. The reset makes views read every row again, and it
    // invalidates persistent indexes, so selections and current rows kept by them are lost.
    beginResetModel();
    endResetModel();
    announceRefresh();
}

void VeskAbstractListContentModel::announceRefresh()
{
    if (!m_silent) {
        // Queued, so that receivers run from the event loop once the change under way has
        // finished. Whether the model is silent is decided now, not at delivery.
        QMetaObject::invokeMethod(this, &VeskAbstractListContentModel::contentRefreshed,
                                  Qt::QueuedConnection);
    }
}

int VeskAbstractListContentModel::sortedPosition(const FileInfo &item) const
{
    // The search starts after the fixed rows, but the result counts from row 0: with 1 fixed row
    // and 3 that sort before the item, it is 4. Among equals the item goes first. The rows
    // searched must be in sorted order.
    const auto first = m_rows.cbegin() + std::min(fixedRowCount(), m_rows.size());
    return int(std::lower_bound(first, m_rows.cend(), item, comparatorOf(m_sortMode))
               - m_rows.cbegin());
}

bool VeskAbstractListContentModel::isOwnRow(const QModelIndex &index) const
{
    // The row is checked too, as an index kept from before a removal may point past the end.
    return index.isValid() && index.model() == this && index.row() < m_rows.size();
}

// Some hundred milliseconds for a million rows, spent where no one waits: by a worker of the
// application's pool, which the application waits for before it ends. All that a record holds is
// shared by atomic counts or is a raster image, so any thread may drop the last of it; the icons
// themselves are made by workers too. A short list goes at once.
void VeskAbstractListContentModel::releaseRows(FileInfoList &rows)
{
    constexpr int ManyRows = 10'000;
    if (rows.size() < ManyRows) {
        rows.clear();
        return;
    }
    // The caller's list is empty as soon as this returns. The records are dropped while the job
    // runs, by the assignment, which is why the lambda is mutable.
    BackgroundPool::start([doomed = std::exchange(rows, {})]() mutable { doomed = {}; });
}
