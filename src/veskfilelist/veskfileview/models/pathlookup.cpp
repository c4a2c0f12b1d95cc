/*
 * Sorts pairs of path hash and row, then finds a path by a binary search for its hash. Different
 * paths can share a hash, so each hit is checked against the path of the row itself.
 */
#include "pathlookup.h"

#include <QHash>

#include <algorithm>

PathLookup PathLookup::of(const FileInfoList &rows)
{
    PathLookup lookup;
    lookup.m_entries.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).kind & LocalMask)
            lookup.m_entries.append({qHash(rows.at(row).filePath()), row});
    }
    std::sort(lookup.m_entries.begin(), lookup.m_entries.end());
    return lookup;
}

int PathLookup::rowOf(const FileInfoList &rows, const QString &path) const
{
    const QVector<int> found = rowsOf(rows, path);
    return found.isEmpty() ? -1 : found.first();
}

// Entries of one hash are in the order of their rows.
QVector<int> PathLookup::rowsOf(const FileInfoList &rows, const QString &path) const
{
    const uint hash = qHash(path);
    QVector<int> found;
    // Row numbers start at 0, so -1 sorts before every entry of this hash and the search stops at
    // the first.
    auto entry = std::lower_bound(m_entries.cbegin(), m_entries.cend(), std::pair(hash, -1));
    for (; entry != m_entries.cend() && entry->first == hash; ++entry) {
        // The bound keeps a row number from being read past the end of a list that has become
        // shorter.
        if (entry->second < rows.size() && rows.at(entry->second).hasFilePath(path))
            found.append(entry->second);
    }
    return found;
}
