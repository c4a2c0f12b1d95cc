#pragma once

#include "fileinfo.h"

#include <QHash>
#include <QStringList>

#include <functional>

// Orders of records. Each comparator is true when a goes before b.

// The later access first.
bool fileInfoLessByAccessTime(const FileInfo &a, const FileInfo &b);
// The smaller recentPos first, then the later access.
bool fileInfoLessByRecentPos(const FileInfo &a, const FileInfo &b);
// Folders first, then pinned rows (the later pinned first), then the later access.
bool fileInfoLessFolderPinnedTime(const FileInfo &a, const FileInfo &b);
// The smaller orderKey first, then as fileInfoLessByRecentPos.
bool fileInfoLessByOrder(const FileInfo &a, const FileInfo &b);

// Collates the display names once and notes each one's place in FileInfo::nameRank, after which
// sorting these records by name compares integers. The list keeps its order. Any thread.
void rankByName(FileInfoList &items);
// How a worker builds a long list, leaving the GUI thread next to nothing to do. It calls
// makeItem(i, name) for each display name, in name order, so the records come ranked and lie in
// memory in the order in which they will be filtered, laid out and freed. `name` is
// displayNames[i]: the record keeps its rank only if it takes that for its displayName, which
// costs it no copy of the text.
//
// Most of the time goes into touching fresh memory, which several threads do faster. Each of them
// takes a stretch of the list and calls a copy of makeItem of its own.
//
// The first `rankedOnly` names are ranked with the others but make no record: `ranked(i, series,
// rank)` is told the rank of each of them instead, so that records made of them before can join
// these.
FileInfoList makeSortedByName(const QStringList &displayNames,
                              const std::function<FileInfo(int, const QString &)> &makeItem,
                              int threads = 1, int rankedOnly = 0,
                              const std::function<void(int, quint32, quint32)> &ranked = {});
// The ranks by name that some records took in a series of other records, so that they can join
// those and be ordered with them by ranks alone. By file name.
struct BatchRanks
{
    struct Rank
    {
        QString displayName; // that was ranked
        quint32 rank;
    };
    quint32 series = 0;
    QHash<QString, Rank> ranks;
};
// Each record that the ranks name, and whose display name is still the one ranked, takes its rank.
void takeRanks(FileInfoList &items, const BatchRanks &ranks);

// Whether nameRank still describes displayName.
inline bool hasNameRank(const FileInfo &info)
{
    return info.nameRank.series != 0 && info.nameRank.name.isSharedWith(info.displayName);
}
