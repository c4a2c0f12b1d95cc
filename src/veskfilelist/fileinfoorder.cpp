#include "fileinfoorder.h"

#include "util/naturalorder.h"

#include <algorithm>
#include <atomic>
#include <utility>

bool fileInfoLessByAccessTime(const FileInfo &a, const FileInfo &b)
{
    return a.accessTime > b.accessTime;
}

bool fileInfoLessByRecentPos(const FileInfo &a, const FileInfo &b)
{
    if (a.recentPos != b.recentPos)
        return a.recentPos < b.recentPos;
    return fileInfoLessByAccessTime(a, b);
}

bool fileInfoLessFolderPinnedTime(const FileInfo &a, const FileInfo &b)
{
    const bool aIsFolder = a.kind & FolderLikeMask;
    const bool bIsFolder = b.kind & FolderLikeMask;
    if (aIsFolder != bIsFolder)
        return aIsFolder;
    if (a.fixed != b.fixed)
        return a.fixed;
    if (a.fixed)
        return a.details->fixedTime > b.details->fixedTime;
    return fileInfoLessByAccessTime(a, b);
}

bool fileInfoLessByOrder(const FileInfo &a, const FileInfo &b)
{
    const qulonglong aOrder = a.details->orderKey.toULongLong();
    const qulonglong bOrder = b.details->orderKey.toULongLong();
    if (aOrder != bOrder)
        return aOrder < bOrder;
    return fileInfoLessByRecentPos(a, b);
}

void rankByName(FileInfoList &items)
{
    static std::atomic<quint32> lastSeries = 0;
    const quint32 series = ++lastSeries;

    QStringList names;
    names.reserve(items.size());
    for (const FileInfo &item : std::as_const(items))
        names.append(item.displayName);

    const std::vector<quint32> ranks = VeskFileListUtil::naturalRanks(names);
    for (int i = 0; i < items.size(); ++i)
        items[i].nameRank = {names.at(i), series, ranks[i]};
}

void sortByName(FileInfoList &items)
{
    rankByName(items);

    std::vector<std::pair<quint32, int>> rankedRows;
    rankedRows.reserve(items.size());
    for (int row = 0; row < items.size(); ++row)
        rankedRows.emplace_back(items.at(row).nameRank.rank, row);
    std::sort(rankedRows.begin(), rankedRows.end());

    // Swaps along each cycle of the permutation, which moves the list's pointers and no record.
    for (int start = 0; start < items.size(); ++start) {
        int row = start;
        while (rankedRows[row].second != start) {
            const int from = std::exchange(rankedRows[row].second, row);
            items.swapItemsAt(row, from);
            row = from;
        }
        rankedRows[row].second = row;
    }
}
