/*
 * Puts one row before another by comparing small keys made from the records. The fixed layer is
 * asked first, then the value of the sort role, and last the positions in the source list. Sorting
 * many rows by path needs rank() to turn the texts into values first. When two records are
 * compared directly and their values share no series, their texts are compared instead.
 */
#include "roworder.h"

#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/naturalorder.h"

#include <QHash>

#include <limits>

using VeskFileListUtil::naturalLessThan;

namespace {

// NoSeries marks a value that must not be compared. CommonSeries marks values that compare across
// all rows, such as sizes, times and the results of rank().
constexpr quint32 NoSeries = 0;
constexpr quint32 CommonSeries = 1;

// Keeps the order of times, with the invalid one first.
quint64 timeValue(const QDateTime &time)
{
    constexpr quint64 SignBit = quint64(1) << 63;
    // Flipping the sign bit turns signed order into unsigned order: -1 ms becomes
    // 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000, so times before 1970 stay below later
    // ones.
    return time.isValid() ? quint64(time.toMSecsSinceEpoch()) ^ SignBit : 0;
}

// Invalid times are the oldest.
qint64 accessedValue(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

RowOrder::RowOrder(int role, Qt::SortOrder order, bool oldestFirst)
    : m_role(role)
    , m_order(order)
    , m_oldestFirst(oldestFirst)
{}

RowOrder::Key RowOrder::keyOf(const FileInfo &row) const
{
    Key key{};
    key.series = CommonSeries;
    key.accessed = accessedValue(row.accessTime);
    key.group = row.group;
    key.sortable = row.sortable;
    key.folder = row.kind & FolderLikeMask;
    key.file = row.kind & FileMask;
    key.title = row.grouped;

    switch (m_role) {
    case DisplayNameRole:
        key.value = row.nameRank.rank;
        key.series = hasNameRank(row) ? row.nameRank.series : NoSeries;
        break;
    case PathRole:
        // A path has no value until rank() gives it one. Until then two records are compared by
        // their texts.
        key.series = NoSeries;
        break;
    case SizeRole:
        key.value = row.size;
        break;
    case AccessTimeRole:
        // The complement reverses the order, so an invalid time turns from the smallest value into
        // the largest and comes last in ascending order.
        key.value = m_oldestFirst ? ~timeValue(row.accessTime) : timeValue(row.accessTime);
        break;
    case ModifyTimeRole:
        key.value = timeValue(row.modifyTime);
        break;
    // The value stays 0 in the common series, so rows tie and keep their source order. KindRole
    // also ends here, but is compared by the folder and file flags.
    default:
        break;
    }
    return key;
}

const QString &RowOrder::textOf(const FileInfo &row) const
{
    return m_role == PathRole ? row.path : row.displayName;
}

bool RowOrder::precedes(const FileInfo &row, int rowPosition, const FileInfo &other,
                        int otherPosition) const
{
    const Key key = keyOf(row);
    const Key otherKey = keyOf(other);
    if (fixedPlacement(key, otherKey) != Placement::Undecided
        || (key.series == otherKey.series && key.series != NoSeries)) {
        return precedes(key, rowPosition, otherKey, otherPosition);
    }

    // Texts that were not ranked together, such as a row that was renamed or came later.
    const QString &text = textOf(row);
    const QString &otherText = textOf(other);
    const bool ascending = m_order == Qt::AscendingOrder;
    // The direction turns only the comparison of the texts. Equal ones keep the source order both
    // ways.
    if (naturalLessThan(text, otherText))
        return ascending;
    if (naturalLessThan(otherText, text))
        return !ascending;
    return rowPosition < otherPosition;
}

bool RowOrder::precedes(const Key &key, int row, const Key &otherKey, int other) const
{
    switch (placement(key, otherKey)) {
    case Placement::Before:
        return true;
    case Placement::NotBefore:
        return false;
    default:
        return row < other;
    }
}

// Rows mostly share their folder, so only the distinct paths are collated.
void RowOrder::rank(std::vector<Key> &keys, const QStringList &texts) const
{
    // Texts b, a, b give the distinct list b, a and the row entries 0, 1, 0. With ranks 1, 0 for
    // that list, the keys get the values 1, 0, 1.
    QStringList distinct;
    QHash<QString, quint32> positions;
    std::vector<quint32> textOfRow(texts.size());
    for (int row = 0; row < texts.size(); ++row) {
        auto found = positions.find(texts.at(row));
        if (found == positions.end()) {
            found = positions.insert(texts.at(row), quint32(distinct.size()));
            distinct.append(texts.at(row));
        }
        textOfRow[row] = *found;
    }

    const std::vector<quint32> ranks = VeskFileListUtil::naturalRanks(distinct);
    // One row number indexes both lists, so `texts` must hold a text for each key, in the same
    // order.
    for (size_t row = 0; row < keys.size(); ++row) {
        keys[row].value = ranks[textOfRow[row]];
        keys[row].series = CommonSeries;
    }
}

RowOrder::Placement RowOrder::placement(const Key &key, const Key &other) const
{
    const Placement fixed = fixedPlacement(key, other);
    if (fixed != Placement::Undecided)
        return fixed;
    // Descending order swaps the arguments instead of negating the result, so a tie stays a tie
    // and is still settled by the source positions.
    return m_order == Qt::AscendingOrder ? rolePlacement(key, other) : rolePlacement(other, key);
}

// Whether the fixed layer shows the row before the other.
RowOrder::Placement RowOrder::fixedPlacement(const Key &key, const Key &other) const
{
    const auto beforeIf = [](bool before) {
        return before ? Placement::Before : Placement::NotBefore;
    };

    if (key.sortable != other.sortable)
        return beforeIf(!key.sortable);
    // Two rows that cannot be sorted are settled here, so the sort role never moves them within
    // their group.
    if (!key.sortable)
        return key.group == other.group ? Placement::Equal : beforeIf(key.group < other.group);
    // Sorting by kind must be able to put files above folders, so it skips the folder and group
    // rules below.
    if (m_role == KindRole)
        return Placement::Undecided;
    if (key.folder != other.folder)
        return beforeIf(key.folder);
    if (key.group != other.group)
        return beforeIf(key.accessed > other.accessed);
    if (key.title != other.title)
        return beforeIf(key.title);
    // Titles never reach the sort role: two in one group go by access time, and equal times keep
    // the source order.
    if (key.title) {
        const bool newer = key.accessed > other.accessed;
        const bool older = other.accessed > key.accessed;
        return newer || older ? beforeIf(m_oldestFirst ? older : newer) : Placement::Equal;
    }
    return Placement::Undecided;
}

// Whether the role's value alone puts the row before the other, as in ascending order.
RowOrder::Placement RowOrder::rolePlacement(const Key &key, const Key &other) const
{
    const auto beforeIf = [](bool before, bool after) {
        return before ? Placement::Before : after ? Placement::NotBefore : Placement::Undecided;
    };

    // Ascending order puts files above folders, and two files or two folders tie.
    if (m_role == KindRole)
        return beforeIf(key.file && other.folder, other.file && key.folder);
    if (key.series != other.series || key.series == NoSeries)
        return Placement::Undecided;
    return beforeIf(key.value < other.value, other.value < key.value);
}
