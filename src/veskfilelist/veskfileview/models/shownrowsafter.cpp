/*
 * Tells where shown rows go, as runs that are carried by arithmetic instead of row by row.
 * ofMove(), ofRemoval() and runsOf() cut the rows into such runs, and the constructor takes runs
 * made elsewhere. of() then walks its ranges along the runs, asks m_rowAfter only for rows that
 * the runs leave open, and marks each answer in a RowSet. Since that is a set of bits, the answers
 * may arrive in any order and still come out as merged, increasing ranges.
 */
#include "shownrowsafter.h"

#include "veskfilelist/pathlookup.h"

#include <QtAlgorithms>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The rows after, a bit each: ranges go in a word at a time, and come out as ranges by skipping
// whole words.
class RowSet final
{
public:
    // Rounded up to whole words: 130 rows take three.
    explicit RowSet(int rows)
        : m_rows(std::max(rows, 0))
        , m_words((size_t(m_rows) + WordBits - 1) / WordBits, 0)
    {}

    // Rows that are not rows after are left out.
    void add(int first, int last)
    {
        first = std::max(first, 0);
        last = std::min(last, m_rows - 1);
        if (first > last)
            return;
        const int firstWord = first / WordBits;
        const int lastWord = last / WordBits;
        // Head keeps the bits from `first` up and tail those up to `last`: for rows 70 to 130,
        // bits 6 to 63 of word 1 and bits 0 to 2 of word 2.
        const quint64 head = AllBits << (first % WordBits);
        const quint64 tail = AllBits >> (WordBits - 1 - last % WordBits);
        if (firstWord == lastWord) {
            m_words[size_t(firstWord)] |= head & tail;
            return;
        }
        m_words[size_t(firstWord)] |= head;
        std::fill(m_words.begin() + firstWord + 1, m_words.begin() + lastWord, AllBits);
        m_words[size_t(lastWord)] |= tail;
    }

    // Looks in turn for the next set bit, where a range starts, and the next clear one, where it
    // ends; a range may run over several words.
    RowRanges ranges() const
    {
        RowRanges ranges;
        const size_t words = m_words.size();
        size_t word = 0;
        quint64 bits = words > 0 ? m_words[0] : 0;
        while (true) {
            while (bits == 0) {
                if (++word >= words)
                    return ranges;
                bits = m_words[word];
            }
            const int first = int(word * WordBits) + int(qCountTrailingZeroBits(bits));
            // Bits below `first` are masked out, or a gap before the range would be taken for its
            // end.
            quint64 clear = ~m_words[word] & (AllBits << (first % WordBits));
            while (clear == 0) {
                if (++word >= words) {
                    // Reached only when the rows fill the last word, since add() sets no bit past
                    // the last row and a partly used word has a clear one there.
                    ranges.append({first, m_rows - 1});
                    return ranges;
                }
                clear = ~m_words[word];
            }
            const int end = int(word * WordBits) + int(qCountTrailingZeroBits(clear));
            ranges.append({first, end - 1});
            bits = m_words[word] & (AllBits << (end % WordBits));
        }
    }

private:
    static constexpr int WordBits = 64;
    static constexpr quint64 AllBits = ~quint64(0);

    int m_rows;
    std::vector<quint64> m_words;
};

// Whether a row that goes to `to` is the next of a run of `length` rows.
bool goesOn(const ShownRowsAfter::Run &run, int length, int to)
{
    // A run of rows that go, or of rows to be asked, takes in only its own kind.
    if (to < 0 || run.to < 0)
        return to == run.to;
    // A single row has no direction yet, so its neighbour on either side may set it.
    if (length == 1)
        return to == run.to + 1 || to == run.to - 1;
    // After three rows from 5 on, the next must go to 8, or to 2 when reversed.
    return to == (run.reversed ? run.to - length : run.to + length);
}

} // namespace

// The rows between the two places shift by one towards the old place, and the moved row goes to
// the new one.
ShownRowsAfter ShownRowsAfter::ofMove(int rows, int from, int to)
{
    ShownRowsAfter after;
    after.m_rowsAfter = rows;
    after.m_rowAfter = [](int) { return -1; };
    Runs &runs = after.m_runs;
    const auto add = [&runs](int first, int last, int runTo) {
        if (first <= last)
            runs.append({first, runTo, false});
    };
    // Of 6 rows, a move from 1 to 4 gives 0 to 0, 1 to 4, 2-4 to 1-3 and 5 to 5.
    if (from < to) {
        add(0, from - 1, 0);
        add(from, from, to);
        add(from + 1, to, from);
    } else {
        add(0, to - 1, 0);
        add(to, from - 1, to + 1);
        add(from, from, to);
    }
    const int next = std::max(from, to) + 1;
    add(next, rows - 1, next);
    // of() steps back to the run that holds a row, so there must be one from row 0 even for an
    // empty list.
    if (runs.isEmpty())
        runs.append({0, 0, false});
    return after;
}

ShownRowsAfter ShownRowsAfter::ofRemoval(int rows, const RowRanges &gone)
{
    ShownRowsAfter after;
    after.m_rowAfter = [](int) { return -1; };
    int next = 0;
    int removed = 0;
    // Of 10 rows without {2, 3} and {6, 6}, rows 0-1 stay, 4-5 go to 2-3 and 7-9 to 4-6. The
    // ranges must increase, as `removed` is the shift of all that follows.
    for (const auto &[first, last] : gone) {
        if (next < first)
            after.m_runs.append({next, next - removed, false});
        after.m_runs.append({first, Gone, false});
        removed += last - first + 1;
        next = last + 1;
    }
    if (next < rows || after.m_runs.isEmpty())
        after.m_runs.append({next, next - removed, false});
    after.m_rowsAfter = rows - removed;
    return after;
}

// Without runs, one default run from row 0 has every row asked.
ShownRowsAfter::ShownRowsAfter(int rowsAfter, std::function<int(int)> rowAfter, Runs runs,
                               QVector<int> askEach)
    : m_runs(runs.isEmpty() ? Runs{Run{}} : std::move(runs))
    , m_askEach(std::move(askEach))
    , m_rowAfter(std::move(rowAfter))
    , m_rowsAfter(rowsAfter)
{
    // of() passes these rows once, going forward, and would count a repeated row that goes twice.
    std::sort(m_askEach.begin(), m_askEach.end());
    m_askEach.erase(std::unique(m_askEach.begin(), m_askEach.end()), m_askEach.end());
}

ShownRowsAfter::Runs ShownRowsAfter::runsOf(const QVector<int> &shown,
                                            const QVector<int> &sourceRowsAfter,
                                            const QVector<int> &positions)
{
    // A source row past the end of `sourceRowsAfter` is left to be asked, while one that the
    // filter hides counts as gone.
    const auto toOf = [&](int sourceRow) {
        const int after = sourceRowsAfter.isEmpty()
                              ? sourceRow
                              : sourceRowsAfter.value(sourceRow, PathLookup::Unnamed);
        if (after == PathLookup::Unnamed)
            return AskEach;
        const int row = after >= 0 ? positions.value(after, -1) : -1;
        return row >= 0 ? row : Gone;
    };
    Runs runs;
    int length = 0; // of the last run
    for (int row = 0; row < shown.size(); ++row) {
        const int to = toOf(shown.at(row));
        if (!runs.isEmpty()) {
            Run &last = runs.last();
            if (goesOn(last, length, to)) {
                // Rows that go to 5, 4, 3, nowhere, nowhere and 8 make three runs: from row 0 down
                // from 5, from row 3 gone, from row 5 to 8.
                last.reversed = last.to >= 0 && to < last.to;
                ++length;
                continue;
            }
        }
        runs.append({row, to, false});
        length = 1;
    }
    return runs;
}

RowRanges ShownRowsAfter::of(const RowRanges &rows, int *gone) const
{
    *gone = 0;
    RowSet after(m_rowsAfter);
    const auto askOne = [&](int row) {
        const int to = m_rowAfter(row);
        if (to >= 0 && to < m_rowsAfter)
            after.add(to, to);
        else
            ++*gone;
    };
    // Rows first to last of one run.
    const auto carry = [&](const Run &run, int first, int last) {
        if (first > last)
            return;
        if (run.to == AskEach) {
            for (int row = first; row <= last; ++row)
                askOne(row);
        } else if (run.to == Gone) {
            *gone += last - first + 1;
        } else if (run.reversed) {
            // The ends swap, as add() wants the lower row first: in a reversed run from row 10 to
            // 50, rows 12 to 14 go to 46 to 48.
            after.add(run.to - (last - run.first), run.to - (first - run.first));
        } else {
            after.add(run.to + (first - run.first), run.to + (last - run.first));
        }
    };
    for (const auto &[first, last] : rows) {
        int row = std::max(first, 0);
        // The first run that starts after the row, less one, is the run that holds it.
        auto run = std::upper_bound(m_runs.cbegin(), m_runs.cend(), row,
                                    [](int row, const Run &run) { return row < run.first; })
                   - 1;
        auto asked = std::lower_bound(m_askEach.cbegin(), m_askEach.cend(), row);
        for (; row <= last; ++run) {
            // A run stores no end: it lasts until the next run's first row, and the last one as
            // far as the range does.
            const int end = run + 1 == m_runs.cend() ? last : std::min(last, (run + 1)->first - 1);
            // Each row to be asked is cut out of its run, and the pieces around it are carried; an
            // empty piece is dropped by carry().
            for (; asked != m_askEach.cend() && *asked <= end; ++asked) {
                carry(*run, row, *asked - 1);
                askOne(*asked);
                row = *asked + 1;
            }
            carry(*run, row, end);
            row = end + 1;
        }
    }
    return after.ranges();
}
