/*
 * Orders records, either by comparing times, positions and keys, or by collating display names
 * once and storing integer ranks in the records. Each ranking run draws its own series number,
 * since ranks are comparable only within one series. Records made earlier can join a later series:
 * makeSortedByName() reports their ranks, and takeRanks() writes such ranks into records.
 */
#include "fileinfoorder.h"

#include "util/naturalorder.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>

namespace {

quint32 newSeries()
{
    // Incremented before use, so the first series is 1 and 0 is left to mean unranked in
    // hasNameRank().
    static std::atomic<quint32> last = 0;
    return ++last;
}

} // namespace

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
    // Text that is no unsigned number, such as the default "-1", converts to 0 and so goes before
    // a key of 5.
    const qulonglong aOrder = a.details->orderKey.toULongLong();
    const qulonglong bOrder = b.details->orderKey.toULongLong();
    if (aOrder != bOrder)
        return aOrder < bOrder;
    return fileInfoLessByRecentPos(a, b);
}

void rankByName(FileInfoList &items)
{
    const quint32 series = newSeries();
    QStringList names;
    names.reserve(items.size());
    for (const FileInfo &item : std::as_const(items))
        names.append(item.displayName);

    const std::vector<quint32> ranks = VeskFileListUtil::naturalRanks(names);
    for (int i = 0; i < items.size(); ++i)
        items[i].setNameRank({names.at(i), series, ranks[i]});
}

void takeRanks(FileInfoList &items, const BatchRanks &ranks)
{
    if (ranks.ranks.isEmpty())
        return;
    // The rank is stored with the item's own displayName, not the equal text from the hash,
    // because hasNameRank() tests for shared data.
    for (FileInfo &item : items) {
        const auto found = ranks.ranks.constFind(item.fileName);
        if (found != ranks.ranks.cend() && found->displayName == item.displayName)
            item.setNameRank({item.displayName, ranks.series, found->rank});
    }
}

FileInfoList makeSortedByName(const QStringList &displayNames,
                              const std::function<FileInfo(int, const QString &)> &makeItem,
                              int threads, int rankedOnly,
                              const std::function<void(int, quint32, quint32)> &ranked)
{
    const quint32 series = newSeries();
    const std::vector<quint32> ranks = VeskFileListUtil::naturalRanks(displayNames);
    std::vector<int> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ranks[a] < ranks[b]; });
    // Ranks 5, 2, 9 give the order 1, 0, 2. With rankedOnly 1, ranked() is told 5 for name 0, and
    // the order shrinks to 1, 2.
    if (rankedOnly > 0) {
        for (int i = 0; i < std::min(rankedOnly, int(ranks.size())); ++i)
            ranked(i, series, ranks[i]);
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [rankedOnly](int i) { return i < rankedOnly; }),
                    order.end());
    }

    // Only now, on this thread, so that the records take the memory that the collation just freed.
    const int count = int(order.size());
    FileInfoList items;
    items.reserve(count);
    std::fill_n(std::back_inserter(items), count, FileInfo());

    const auto policy = threads > 1 ? std::launch::async : std::launch::deferred;
    // begin() is taken once, before a thread starts; the stretches then write to separate rows.
    const auto fill = [&, makeItem, rows = items.begin()](int first, int end) {
        for (int row = first; row < end; ++row) {
            const int i = order[row];
            const QString &name = displayNames.at(i);
            rows[row] = makeItem(i, name);
            rows[row].setNameRank({name, series, ranks[i]});
        }
    };
    // The added 1 covers the remainder and keeps the step above zero: 10 rows on 4 threads go as
    // 3, 3, 3, 1. Needs threads of at least 1.
    const int stretch = count / threads + 1;
    std::vector<std::future<void>> stretches;
    for (int first = 0; first < count; first += stretch)
        stretches.push_back(std::async(policy, fill, first, std::min(first + stretch, count)));
    // A deferred stretch runs here, on the calling thread; an exception from makeItem is rethrown
    // here.
    for (std::future<void> &filled : stretches)
        filled.get();
    return items;
}
