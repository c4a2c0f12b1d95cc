#pragma once

#include "fileinfo.h"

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
// rankByName(), then puts the list in that order. The last step of a worker that builds a long
// list: it leaves the GUI thread next to nothing to do.
void sortByName(FileInfoList &items);
// Whether nameRank still describes displayName.
inline bool hasNameRank(const FileInfo &info)
{
    return info.nameRank.series != 0 && info.nameRank.name.isSharedWith(info.displayName);
}
