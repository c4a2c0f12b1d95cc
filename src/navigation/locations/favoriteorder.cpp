/*
 * Keeps pinned records in one list in which cloud records, sorted by their own order, are mixed
 * with local ones placed by position. add() rebuilds the list with merge() and puts the announced
 * pins on top; remove() takes records out of it. renumber() then numbers the list and derives
 * m_local and m_cloud from it again, since the next merge() starts from these two. A key has to be
 * announced before its record is added or removed, and each announcement is used up once.
 */
#include "favoriteorder.h"

#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/cloudpaths.h"

#include <QHash>

#include <algorithm>

namespace {

bool isLocal(const FileInfo &record)
{
    return record.kind & LocalMask;
}

using Identity = QPair<bool, QString>;
using RecordsByIdentity = QHash<Identity, const FileInfo *>;

Identity identityOf(const FileInfo &record)
{
    // The flag keeps a local path and a cloud id with equal text apart. A cloud record is
    // identified by its favoriteId here, while announcements use keyOf().
    return {isLocal(record), isLocal(record) ? record.filePath() : record.details->favoriteId};
}

// Of several with one identity, the last.
RecordsByIdentity byIdentity(const FileInfoList &records)
{
    // The values point into the caller's list, which has to stay unchanged while the result is in
    // use.
    RecordsByIdentity result;
    for (const FileInfo &record : records) {
        if (record.kind & (LocalMask | CloudMask))
            result.insert(identityOf(record), &record);
    }
    return result;
}

void drop(FileInfoList &list, const RecordsByIdentity &records)
{
    const auto isDropped = [&](const FileInfo &item) { return records.contains(identityOf(item)); };
    list.erase(std::remove_if(list.begin(), list.end(), isDropped), list.end());
}

} // namespace

QString FavoriteOrder::keyOf(const FileInfo &record)
{
    if (isLocal(record))
        return record.filePath();
    const QString &fileId = record.details->favoriteFileId;
    const QString &groupId = record.details->groupId;
    return fileId.isEmpty() || groupId.isEmpty() ? QString()
                                                 : VeskFileListUtil::joinHashKey(fileId, groupId);
}

int FavoriteOrder::localFolderCount() const
{
    return int(std::count_if(m_local.cbegin(), m_local.cend(),
                             [](const FileInfo &record) { return record.kind & LocalFolderKind; }));
}

bool FavoriteOrder::add(const FileInfoList &records)
{
    const RecordsByIdentity latest = byIdentity(records);
    // The old records go first, so that a record with a new place does not appear twice.
    drop(m_local, latest);
    drop(m_cloud, latest);

    FileInfoList justPinned;
    for (const FileInfo &record : records) {
        // Compares addresses: an earlier duplicate finds the later record, and a record of neither
        // kind finds another or null, so both are skipped.
        if (latest.value(identityOf(record)) != &record)
            continue;
        if (m_pinnedKeys.remove(keyOf(record)))
            justPinned.append(record);
        else
            (isLocal(record) ? m_local : m_cloud).append(record);
    }

    // Has to come before the pins are put on top, because it replaces the whole of m_ordered.
    // Without new pins the positions stay as they were given, so nothing needs storing.
    merge();
    if (justPinned.isEmpty())
        return false;
    m_ordered = justPinned + m_ordered;
    renumber();
    return true;
}

bool FavoriteOrder::remove(const FileInfoList &records)
{
    const RecordsByIdentity removed = byIdentity(records);
    bool removedElsewhere = false;
    for (const FileInfo *record : removed) {
        // One record without an announcement is enough for true. The loop goes on all the same, to
        // use up the other announcements.
        if (!m_unpinnedKeys.remove(keyOf(*record)))
            removedElsewhere = true;
    }
    drop(m_ordered, removed);
    renumber();
    return removedElsewhere;
}

void FavoriteOrder::clear()
{
    m_ordered.clear();
    m_local.clear();
    m_cloud.clear();
}

bool FavoriteOrder::isOutdatedBy(const FileInfoList &records) const
{
    // Records not known here do not count as a change. The order key is compared for cloud records
    // only.
    const RecordsByIdentity known = byIdentity(m_ordered);
    return std::any_of(records.cbegin(), records.cend(), [&](const FileInfo &record) {
        const FileInfo *old = known.value(identityOf(record));
        return old
               && (old->recentPos != record.recentPos
                   || (!isLocal(record) && old->details->orderKey != record.details->orderKey));
    });
}

void FavoriteOrder::merge()
{
    std::stable_sort(m_local.begin(), m_local.end(), fileInfoLessByRecentPos);
    std::stable_sort(m_cloud.begin(), m_cloud.end(), fileInfoLessByOrder);

    // Several records may claim the top; each beyond the first pushes the others down.
    m_ordered = m_cloud;
    int atTop = 0;
    for (const FileInfo &record : qAsConst(m_local)) {
        // With cloud records C0, C1, C2 and local positions 0, 0, 3, the first two go to 0 and 1
        // and the third to 3 + 1 = 4: L, L, C0, C1, L, C2. A position beyond the end is bound to
        // the end.
        const qint64 index =
            record.recentPos == 0 ? atTop++ : qint64(record.recentPos) + qMax(0, atTop - 1);
        m_ordered.insert(int(qBound<qint64>(0, index, m_ordered.size())), record);
    }
}

void FavoriteOrder::renumber()
{
    m_local.clear();
    m_cloud.clear();
    int position = 0;
    for (FileInfo &record : m_ordered) {
        // Numbers run over both kinds without gaps, so that a local record's number is its index
        // in the whole list.
        record.recentPos = position++;
        (isLocal(record) ? m_local : m_cloud).append(record);
    }
}
