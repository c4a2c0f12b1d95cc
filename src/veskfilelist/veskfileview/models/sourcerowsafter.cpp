#include "sourcerowsafter.h"

#include "common/backgroundpool.h"

#include <utility>

namespace {

// Some hundred milliseconds for a million rows, so a long list goes where no one waits.
constexpr int ManyRows = 10'000;

} // namespace

SourceRowsAfter::SourceRowsAfter(QVector<int> rowAfter)
    : m_rowAfter(std::move(rowAfter))
{}

SourceRowsAfter::SourceRowsAfter(FileInfoList before, FileInfoList after, PathLookup paths,
                                 QVector<int> rowsAfter, std::optional<PathLookup::RowsSince> since)
    : m_replacement(new Replacement{std::move(before), std::move(after), std::move(paths),
                                    std::move(rowsAfter), std::move(since)},
                    &SourceRowsAfter::release)
{}

// The rows put in place are the model's, and are let go of here and now: a copy that a worker
// still held would make the model's next change of a row copy them all.
void SourceRowsAfter::release(Replacement *replacement)
{
    replacement->after = {};
    if (replacement->before.size() < ManyRows) {
        delete replacement;
        return;
    }
    BackgroundPool::start([replacement] { delete replacement; });
}

// The worker's answer for the rows as they were when it started, which needs no look at a record.
// A row that came since, or that it could not tell, is looked up; so is one that took another path
// since, as in a rename, which is else where its old path is: the source's replay of the rename
// gives that row its new path.
int SourceRowsAfter::rowAfter(int row) const
{
    if (!m_replacement)
        return m_rowAfter.value(row, -1);
    const Replacement &replacement = *m_replacement;
    if (row < 0 || row >= replacement.before.size())
        return -1;
    int before = PathLookup::Unnamed;
    if (replacement.since) {
        before =
            replacement.rowsAfter.value(replacement.since->rowAtMark(row), PathLookup::Unnamed);
        if (before != PathLookup::Unnamed && !replacement.since->hasChanged(row))
            return before;
    }
    const int found = rowOfPathAfter(row);
    return found < 0 && before >= 0 ? before : found;
}

std::optional<QVector<int>> SourceRowsAfter::rowsAnsweredAnew() const
{
    if (!m_replacement || !m_replacement->since || m_replacement->since->hasMoves())
        return std::nullopt;
    return m_replacement->since->changedRows();
}

// First where the row asked for before it went.
int SourceRowsAfter::rowOfPathAfter(int row) const
{
    const FileInfo &before = m_replacement->before.at(row);
    if (!(before.kind & LocalMask))
        return -1;
    const FileInfoList &rows = m_replacement->after;
    const int guess = row + m_shift;
    const int found =
        guess >= 0 && guess < rows.size() && PathLookup::haveSamePath(rows.at(guess), before)
            ? guess
            : m_replacement->paths.rowOf(rows, before);
    if (found >= 0)
        m_shift = found - row;
    return found;
}
