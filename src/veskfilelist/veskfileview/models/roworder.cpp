#include "roworder.h"

#include "common/featureswitches.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/naturalorder.h"

#include <QHash>

using VeskFileListUtil::naturalLessThan;

namespace {

constexpr quint32 NoSeries = 0;
constexpr quint32 CommonSeries = 1;

// Keeps the order of times, with the invalid one first.
quint64 timeValue(const QDateTime &time)
{
    constexpr quint64 SignBit = quint64(1) << 63;
    return time.isValid() ? quint64(time.toMSecsSinceEpoch()) ^ SignBit : 0;
}

} // namespace

void RowOrder::rowsInserted(const FileInfoList &rows, int first, int last)
{
    const int count = last - first + 1;
    if (m_keys.empty() || int(m_keys.size()) + count != rows.size()) {
        clear();
        return;
    }
    m_keys.insert(m_keys.begin() + first, count, Key{});
    rowsChanged(rows, first, last);
}

void RowOrder::rowsRemoved(int first, int last)
{
    if (last < int(m_keys.size()))
        m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
    else
        clear();
}

void RowOrder::rowsChanged(const FileInfoList &rows, int first, int last)
{
    if (int(m_keys.size()) != rows.size())
        return;
    for (int row = first; row <= last; ++row)
        m_keys[row] = keyOf(rows.at(row));
}

bool RowOrder::lessThan(const FileInfoList &rows, int left, int right, int role,
                        Qt::SortOrder order)
{
    if (role != m_role || int(m_keys.size()) != rows.size())
        makeKeys(rows, role);

    const Placement placement = order == Qt::AscendingOrder ? fixedPlacement(rows, left, right)
                                                            : fixedPlacement(rows, right, left);
    if (placement != Placement::Undecided)
        return placement == Placement::Before;
    return roleLessThan(rows, left, right);
}

void RowOrder::makeKeys(const FileInfoList &rows, int role)
{
    m_role = role;
    m_oldestFirst = isDocCenterMode();
    m_keys.clear();
    m_keys.reserve(rows.size());
    for (const FileInfo &row : rows)
        m_keys.push_back(keyOf(row));
    if (role == PathRole)
        rankPaths(rows);
}

// Rows mostly share their folder, so only the distinct paths are collated.
void RowOrder::rankPaths(const FileInfoList &rows)
{
    QStringList paths;
    QHash<QString, int> positions;
    for (int row = 0; row < rows.size(); ++row) {
        const QString &path = rows.at(row).path;
        auto found = positions.find(path);
        if (found == positions.end()) {
            found = positions.insert(path, paths.size());
            paths.append(path);
        }
        m_keys[row].value = *found;
    }

    const std::vector<quint32> ranks = VeskFileListUtil::naturalRanks(paths);
    for (Key &key : m_keys) {
        key.value = ranks[key.value];
        key.series = CommonSeries;
    }
}

RowOrder::Key RowOrder::keyOf(const FileInfo &row) const
{
    Key key{};
    key.series = CommonSeries;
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
        key.series = NoSeries;
        break;
    case SizeRole:
        key.value = row.size;
        break;
    case AccessTimeRole:
        key.value = m_oldestFirst ? ~timeValue(row.accessTime) : timeValue(row.accessTime);
        break;
    case ModifyTimeRole:
        key.value = timeValue(row.modifyTime);
        break;
    default:
        break;
    }
    return key;
}

// Whether the fixed layer shows the row before the other.
RowOrder::Placement RowOrder::fixedPlacement(const FileInfoList &rows, int row, int other) const
{
    const auto beforeIf = [](bool before) {
        return before ? Placement::Before : Placement::NotBefore;
    };
    const auto isNewer = [&rows](int a, int b) {
        return fileInfoLessByAccessTime(rows.at(a), rows.at(b));
    };
    const Key &key = m_keys[row];
    const Key &otherKey = m_keys[other];

    if (key.sortable != otherKey.sortable)
        return beforeIf(!key.sortable);
    if (!key.sortable)
        return beforeIf(key.group < otherKey.group);
    if (m_role == KindRole)
        return Placement::Undecided;
    if (key.folder != otherKey.folder)
        return beforeIf(key.folder);
    if (key.group != otherKey.group)
        return beforeIf(isNewer(row, other));
    if (key.title != otherKey.title)
        return beforeIf(key.title);
    if (key.title)
        return beforeIf(m_oldestFirst ? isNewer(other, row) : isNewer(row, other));
    return Placement::Undecided;
}

bool RowOrder::roleLessThan(const FileInfoList &rows, int left, int right) const
{
    const Key &leftKey = m_keys[left];
    const Key &rightKey = m_keys[right];

    if (m_role == KindRole)
        return leftKey.file && rightKey.folder;
    if (leftKey.series == rightKey.series && leftKey.series != NoSeries)
        return leftKey.value < rightKey.value;
    // Texts that were not ranked together, such as a row that was renamed or came later.
    const auto text = m_role == PathRole ? &FileInfo::path : &FileInfo::displayName;
    return naturalLessThan(rows.at(left).*text, rows.at(right).*text);
}
