#include "pathlookup.h"

#include <QHash>

#include <algorithm>

namespace {

// Beyond these a look-up is no longer cheap; the lookup then forgets all, and its owner searches
// the rows.
constexpr int MostRuns = 256;
constexpr int MostMoves = 256;

} // namespace

PathLookup PathLookup::of(const FileInfoList &rows)
{
    return of(rows, 0, rows.size() - 1);
}

void PathLookup::shift(int rows)
{
    for (Run &run : m_runs)
        run.offset += rows;
}

PathLookup PathLookup::of(const FileInfoList &rows, int first, int last)
{
    PathLookup lookup;
    if (first > last)
        return lookup;
    Run run;
    run.offset = first;
    run.entries.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) {
        if (rows.at(row).kind & LocalMask)
            run.entries.append({qHash(rows.at(row).filePath()), row - first});
    }
    std::sort(run.entries.begin(), run.entries.end());
    lookup.m_runs.append(std::move(run));
    return lookup;
}

void PathLookup::add(PathLookup &&other)
{
    for (Run &run : other.m_runs) {
        run.moves = m_moves.size();
        m_runs.append(std::move(run));
    }
    if (m_runs.size() > MostRuns)
        *this = {};
}

void PathLookup::note(int first, int count)
{
    if (isEmpty())
        return;
    m_moves.append({first, count});
    if (m_moves.size() > MostMoves)
        *this = {};
}

// -1 for a row that went.
int PathLookup::rowNow(const Run &run, int row) const
{
    for (int move = run.moves; move < m_moves.size() && row >= 0; ++move) {
        const auto [first, count] = m_moves.at(move);
        if (row < first)
            continue;
        if (count < 0 && row < first - count)
            row = -1;
        else
            row += count;
    }
    return row;
}

QVector<int> PathLookup::rowsOf(const FileInfoList &rows, const QString &path) const
{
    const uint hash = qHash(path);
    QVector<int> found;
    for (const Run &run : m_runs) {
        auto entry =
            std::lower_bound(run.entries.cbegin(), run.entries.cend(), std::pair(hash, -1));
        for (; entry != run.entries.cend() && entry->first == hash; ++entry) {
            const int row = rowNow(run, run.offset + entry->second);
            if (row >= 0 && row < rows.size() && rows.at(row).hasFilePath(path))
                found.append(row);
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

int PathLookup::rowOf(const FileInfoList &rows, const QString &path) const
{
    const QVector<int> found = rowsOf(rows, path);
    return found.isEmpty() ? -1 : found.first();
}
