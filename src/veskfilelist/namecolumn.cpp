/*
 * Keeps names in chunks beside a vector of running ends, so that a row is found by a binary search
 * over the ends and a subtraction. Whatever changes a chunk's length must then rebuild the ends
 * through countRows(); until then they describe the old chunks. OrderedNames puts an optional
 * order in front of the column.
 */
#include "namecolumn.h"

#include "common/backgroundpool.h"

#include <algorithm>

namespace {

// A change copies the chunk that it writes, and a look-up searches the chunks' ends: a few thousand
// rows keep both small at a million rows.
constexpr int RowsPerChunk = 4096;
// Let go of at once.
constexpr int FewChunks = 4;

} // namespace

NameColumn NameColumn::of(const FileInfoList &rows)
{
    return rows.isEmpty() ? NameColumn() : of(rows, 0, int(rows.size()) - 1);
}

NameColumn NameColumn::of(const FileInfoList &rows, int first, int last)
{
    NameColumn names;
    for (int row = first; row <= last; ++row)
        names.append(rows.at(row).fileName);
    names.countRows();
    return names;
}

NameColumn NameColumn::of(const QStringList &list)
{
    NameColumn names;
    for (const QString &name : list)
        names.append(name);
    names.countRows();
    return names;
}

void NameColumn::release(NameColumn names)
{
    // A shorter column is dropped right here, as the parameter goes out of scope.
    if (names.m_chunks.size() > FewChunks)
        BackgroundPool::start([names = std::move(names)]() mutable { names = {}; });
}

const QString &NameColumn::at(int row) const
{
    const int chunk = chunkOf(row);
    const int first = chunk == 0 ? 0 : m_ends.at(chunk - 1);
    return m_chunks.at(chunk).at(row - first);
}

// Leaves m_ends stale, so that building a column counts once and not for each name; the caller
// must call countRows() before a row is asked for.
void NameColumn::append(const QString &name)
{
    if (m_chunks.isEmpty() || m_chunks.constLast().size() >= RowsPerChunk) {
        m_chunks.append(QVector<QString>());
        m_chunks.last().reserve(RowsPerChunk);
    }
    m_chunks.last().append(name);
}

void NameColumn::insert(int first, const NameColumn &names)
{
    if (names.size() == 0)
        return;
    // Takes an empty column too, so that chunkOf() below yields a chunk that exists.
    if (first >= size()) {
        // Whole chunks are shared, not copied; a few names fill up the last chunk.
        if (!m_chunks.isEmpty() && m_chunks.constLast().size() + names.size() <= RowsPerChunk) {
            for (const QVector<QString> &chunk : names.m_chunks)
                m_chunks.last() += chunk;
        } else {
            m_chunks += names.m_chunks;
        }
        countRows();
        return;
    }
    const int chunk = chunkOf(first);
    const int offset = first - (chunk == 0 ? 0 : m_ends.at(chunk - 1));
    const QVector<QString> &into = m_chunks.at(chunk);
    if (names.size() <= RowsPerChunk) {
        QVector<QString> joined;
        joined.reserve(into.size() + names.size());
        joined += into.mid(0, offset);
        for (const QVector<QString> &inserted : names.m_chunks)
            joined += inserted;
        joined += into.mid(offset);
        m_chunks[chunk] = joined;
        countRows();
        // A chunk may hold up to 8192 names before it is halved: 8000 names that take in 500 more
        // become two chunks of 4250.
        if (joined.size() > 2 * RowsPerChunk)
            split(chunk);
        return;
    }
    // A long run goes between the two halves of the chunk that it splits.
    const QVector<QString> before = into.mid(0, offset);
    const QVector<QString> after = into.mid(offset);
    // Both halves are copies by now, as `into` refers to the chunk that goes here.
    m_chunks.remove(chunk);
    int at = chunk;
    if (!before.isEmpty())
        m_chunks.insert(at++, before);
    for (const QVector<QString> &inserted : names.m_chunks)
        m_chunks.insert(at++, inserted);
    if (!after.isEmpty())
        m_chunks.insert(at, after);
    countRows();
}

void NameColumn::split(int chunk)
{
    QVector<QString> &whole = m_chunks[chunk];
    const int half = int(whole.size()) / 2;
    QVector<QString> second = whole.mid(half);
    whole.resize(half);
    m_chunks.insert(chunk + 1, second);
    countRows();
}

void NameColumn::remove(int first, int count)
{
    if (count <= 0)
        return;
    int chunk = chunkOf(first);
    int offset = first - (chunk == 0 ? 0 : m_ends.at(chunk - 1));
    int left = count;
    while (left > 0 && chunk < m_chunks.size()) {
        const int inChunk = int(m_chunks.at(chunk).size());
        const int taken = std::min(left, inChunk - offset);
        // The next chunk slides into the place of one that goes, so the index moves on only past a
        // chunk that stays. With chunks of 4096, remove(4000, 5000) takes 96 names, then a whole
        // chunk, then 808.
        if (taken == inChunk) {
            m_chunks.remove(chunk);
        } else {
            m_chunks[chunk].remove(offset, taken);
            ++chunk;
        }
        left -= taken;
        offset = 0;
    }
    countRows();
}

void NameColumn::removeSorted(const QVector<int> &sortedRows)
{
    // The rows must be strictly increasing: a repeated one would never be met again, and those
    // after it would stay. They and m_ends both count rows as before the removal.
    auto next = sortedRows.cbegin();
    QVector<QVector<QString>> kept;
    kept.reserve(m_chunks.size());
    int first = 0;
    for (int chunk = 0; chunk < m_chunks.size(); ++chunk) {
        const int end = m_ends.at(chunk);
        if (next == sortedRows.cend() || *next >= end) {
            kept.append(m_chunks.at(chunk));
        } else {
            const QVector<QString> &names = m_chunks.at(chunk);
            QVector<QString> staying;
            staying.reserve(names.size());
            for (int row = first; row < end; ++row) {
                if (next != sortedRows.cend() && *next == row)
                    ++next;
                else
                    staying.append(names.at(row - first));
            }
            if (!staying.isEmpty())
                kept.append(staying);
        }
        first = end;
    }
    m_chunks.swap(kept);
    countRows();
}

bool NameColumn::set(int row, const QString &name)
{
    const int chunk = chunkOf(row);
    const int first = chunk == 0 ? 0 : m_ends.at(chunk - 1);
    // Read first, so that a chunk shared with a worker is copied only for a name that changed.
    const QString &had = m_chunks.at(chunk).at(row - first);
    if (had.isSharedWith(name))
        return false;
    // Compared before the write, which replaces the text. An equal text in another buffer is still
    // stored, but is not reported as a new name.
    const bool renamed = had != name;
    m_chunks[chunk][row - first] = name;
    return renamed;
}

int NameColumn::chunkOf(int row) const
{
    // The first end above the row: with ends 4096 and 9000, row 4095 is in chunk 0 and row 4096 in
    // chunk 1. A row at or past the size gives the number of chunks, which is no valid index.
    return int(std::upper_bound(m_ends.cbegin(), m_ends.cend(), row) - m_ends.cbegin());
}

void NameColumn::countRows()
{
    m_ends.resize(m_chunks.size());
    int end = 0;
    for (int chunk = 0; chunk < m_chunks.size(); ++chunk) {
        end += int(m_chunks.at(chunk).size());
        m_ends[chunk] = end;
    }
}

const QString &OrderedNames::at(int row) const
{
    static const QString none;
    const int columnRow = isOrdered ? order.at(row) : row;
    // Only the column's row is checked; `row` itself must lie within the order.
    return columnRow >= 0 && columnRow < column.size() ? column.at(columnRow) : none;
}
