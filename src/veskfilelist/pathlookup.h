#pragma once

#include "veskfilelist/fileinfo.h"
#include "veskfilelist/namecolumn.h"

#include <QMetaType>
#include <QVector>

#include <initializer_list>

#include <utility>
#include <vector>

// Finds the rows of local paths, and the rows of names, in a list by a binary search over hashes,
// at eight bytes a row. A local row is known by the hash of its path's last element, which for a
// listed file is the hash of its name, so that no path is made to hash it; a cloud row by the hash
// of its name folded to one case. A row whose display name hashes otherwise also has an entry for
// it. It is made of runs: one for the list it was made for (in one pass, on a worker for a long
// list), one for each batch appended to it and one for each row put in or changed in its middle.
// A row that comes or goes in the middle is noted, and each row that a run names is moved past
// those noted after the run was made; every row found is checked against the list.
//
// Each run also keeps the path of each local row that it names, as the row had it then, in texts
// shared with the row. So a copy tells, on any thread and while the list changes, which path each
// of the list's rows had when the copy was made: the row's newest run names it.
//
// Made for a whole list, it also brings the list's file names (NameColumn), made beside it, for the
// list's owner to take; they follow nothing and are not asked here.
class PathLookup final
{
public:
    // A row that no run names, in rowsIn().
    static constexpr int Unnamed = -2;

    // What the lookup had been through at some moment; see RowsSince.
    struct Mark
    {
        int runs = 0;
        int moves = 0;
    };
    // For many rows, what became of them since a mark: made once, then asked of each row.
    class RowsSince;

    PathLookup() = default;
    static PathLookup of(const FileInfoList &rows);
    // For rows first to last of `rows`.
    static PathLookup of(const FileInfoList &rows, int first, int last);
    // For the same rows, put after this many others; before any move is noted.
    void shift(int rows);

    bool isEmpty() const { return m_runs.isEmpty(); }
    // Whether this was made for a whole list of `rows` rows, with its names.
    bool hasNamesOf(int rows) const { return rows > 0 && m_names.size() == rows; }
    NameColumn takeNames() { return std::exchange(m_names, {}); }
    // Drops what may be the last copy of a lookup: a long one on a worker of the application's
    // pool, since each of its rows holds texts.
    static void release(PathLookup lookup);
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

    // The row of `rows`, which `paths` follows, with the local path that each of the `count` rows
    // of the list that this follows has now; -1 where there is none, or for a row that is not
    // local, and Unnamed for a row that no run names. Reads nothing of the list that this follows,
    // so a copy may be asked on any thread while that list changes. Fastest where both lists have
    // their rows in much the same order.
    QVector<int> rowsIn(const FileInfoList &rows, const PathLookup &paths, int count) const;

    Mark mark() const { return {int(m_runs.size()), int(m_moves.size())}; }
    // Only while this has neither forgotten nor been replaced since the mark.
    RowsSince since(const Mark &mark) const;

    // What the list went through; the rows that came must then be added().
    void add(PathLookup &&other);
    void rowsInserted(int first, int count) { note(first, count); }
    void rowsRemoved(int first, int count) { note(first, -count); }

private:
    // The path of a local row: `name` in `folder`, as a listed row derives it, or `name` itself.
    // Null for a row that is not local.
    struct KeptPath
    {
        QString name;
        QString folder;
        bool derived = false;
    };
    struct Run
    {
        QVector<std::pair<uint, int>> entries; // the hash of a row's path and the row, in order
        QVector<KeptPath> keptPaths;           // of the rows named, in their order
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
    // Of each row, its path in the newest run that names it; null for one that none names.
    std::vector<const KeptPath *> keptPathsOf(int count) const;
    int rowWith(const FileInfoList &rows, const KeptPath &kept, int guess) const;

    QVector<Run> m_runs;
    QVector<Move> m_moves;
    bool m_forgotten = false;
    NameColumn m_names;
};

class PathLookup::RowsSince
{
public:
    // The row that `row` was at the mark; -1 for a row that came since in the middle, and one past
    // the rows then for a row that came after them.
    int rowAtMark(int row) const;
    // Whether the row came or took another path since the mark.
    bool hasChanged(int row) const;
    // Whether rows came or went since the mark, so that rows are not where they were.
    bool hasMoves() const { return !m_moves.isEmpty(); }
    // Those that hasChanged(), in increasing order.
    const QVector<int> &changedRows() const { return m_changed; }

private:
    friend class PathLookup;
    QVector<Move> m_moves;  // since the mark, last first
    QVector<int> m_changed; // rows named by runs made since the mark, as they are now, sorted
};

Q_DECLARE_METATYPE(PathLookup)
