#pragma once

#include "veskfilelist/fileinfo.h"

#include <QVector>

#include <utility>

// Finds the rows of local paths in the list that it was made for, by a binary search over the
// paths' hashes: made in one pass, on a worker for a long list, at eight bytes a row, and good for
// that list only until a row of it comes or goes.
class PathLookup final
{
public:
    PathLookup() = default;
    static PathLookup of(const FileInfoList &rows);

    // The first row of `rows`, the list that this was made for, with this local path; else -1.
    int rowOf(const FileInfoList &rows, const QString &path) const;
    // All of them, in increasing order.
    QVector<int> rowsOf(const FileInfoList &rows, const QString &path) const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QVector<std::pair<uint, int>> m_entries; // the hash of a row's path and the row, in order
};
