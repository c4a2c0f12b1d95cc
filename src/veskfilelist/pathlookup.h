#pragma once

#include "veskfilelist/fileinfo.h"

#include <QVector>

#include <initializer_list>

#include <utility>

// Finds the rows of local paths, and the rows of names, in a list by a binary search over hashes,
// at eight bytes a row. A local row is known by the hash of its path's last element, which for a
// listed file is the hash of its name, so that no path is made to hash it; a cloud row by the hash
// of its name folded to one case. A row whose display name hashes otherwise also has an entry for
// it. It is made of runs: one for the list it was made for (in one pass, on a worker for a long
// list), one for each batch appended to it and one for each row put in or changed in its middle.
// A row that comes or goes in the middle is noted, and each row that a run names is moved past
// those noted after the run was made; every row found is checked against the list.
class PathLookup final
{
public:
    PathLookup() = default;
    static PathLookup of(const FileInfoList &rows);
    // For rows first to last of `rows`.
    static PathLookup of(const FileInfoList &rows, int first, int last);
    // For the same rows, put after this many others; before any move is noted.
    void shift(int rows);

    bool isEmpty() const { return m_runs.isEmpty(); }
    // Past so many changes that a look-up would no longer be cheap, it forgets all and finds
    // nothing: its owner searches the rows then.
    bool hasForgotten() const { return m_forgotten; }
    // The rows of `rows`, the list that this follows, with this local path, in increasing order.
    QVector<int> rowsOf(const FileInfoList &rows, const QString &path) const;
    int rowOf(const FileInfoList &rows, const QString &path) const;
    // The row of `rows` with the local path of `row`, a row of another list.
    int rowOf(const FileInfoList &rows, const FileInfo &row) const;
    // Whether two local rows have one path; without making it for listed rows.
    static bool haveSamePath(const FileInfo &candidate, const FileInfo &row);
    // The rows of any kind whose file name, or whose display name, is `name`, in increasing order:
    // exactly in a local row, ignoring case in a cloud one.
    QVector<int> rowsNamed(const FileInfoList &rows, const QString &name) const;
    QVector<int> rowsShownAs(const FileInfoList &rows, const QString &displayName) const;

    // What the list went through; the rows that came must then be added().
    void add(PathLookup &&other);
    void rowsInserted(int first, int count) { note(first, count); }
    void rowsRemoved(int first, int count) { note(first, -count); }

private:
    struct Run
    {
        QVector<std::pair<uint, int>> entries; // the hash of a row's path and the row, in order
        int offset = 0;                        // of the rows named
        int moves = 0;                         // noted before the run was made
    };
    struct Move
    {
        int first;
        int count; // below 0 for rows that went
    };

    template <typename Matches>
    QVector<int> rowsWhere(const FileInfoList &rows, std::initializer_list<uint> hashes,
                           const Matches &matches) const;
    void note(int first, int count);
    void forget();
    int rowNow(const Run &run, int row) const;

    QVector<Run> m_runs;
    QVector<Move> m_moves;
    bool m_forgotten = false;
};
