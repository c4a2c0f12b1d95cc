#include "shownrowsafter.h"

#include <QBitArray>

#include <algorithm>
#include <utility>

ShownRowsAfter ShownRowsAfter::ofMove(int from, int to)
{
    ShownRowsAfter after;
    after.m_from = from;
    after.m_to = to;
    return after;
}

ShownRowsAfter::ShownRowsAfter(QVector<int> shown, RowPermutation after,
                               std::function<int(int)> sourceRowAfter)
    : m_isPermutation(true)
    , m_shown(std::move(shown))
    , m_after(std::move(after))
    , m_sourceRowAfter(std::move(sourceRowAfter))
{}

RowRanges ShownRowsAfter::of(const RowRanges &rows, int *gone) const
{
    *gone = 0;
    return m_isPermutation ? afterPermutation(rows, gone) : afterMove(rows);
}

RowRanges ShownRowsAfter::afterPermutation(const RowRanges &rows, int *gone) const
{
    QBitArray after(m_after.shown.size());
    for (const auto &[first, last] : rows) {
        for (int row = first; row <= last; ++row) {
            const int sourceRow = m_sourceRowAfter(m_shown.value(row, -1));
            const int shown = sourceRow >= 0 ? m_after.positions.value(sourceRow, -1) : -1;
            if (shown >= 0)
                after.setBit(shown);
            else
                ++*gone;
        }
    }
    RowRanges ranges;
    for (int row = 0, first = -1; row <= after.size(); ++row) {
        const bool isAfter = row < after.size() && after.testBit(row);
        if (isAfter && first < 0)
            first = row;
        if (!isAfter && first >= 0) {
            ranges.append({first, row - 1});
            first = -1;
        }
    }
    return ranges;
}

// The rows between the two places shift by one towards the old place, and the moved row goes to
// the new one: ranges in, ranges out, however many rows they hold.
RowRanges ShownRowsAfter::afterMove(const RowRanges &rows) const
{
    const bool down = m_from < m_to;
    const int low = down ? m_from + 1 : m_to;
    const int high = down ? m_to : m_from - 1;
    const int shift = down ? -1 : 1;
    RowRanges pieces;
    bool movedIsSelected = false;
    const auto add = [&pieces](int first, int last, int by) {
        if (first <= last)
            pieces.append({first + by, last + by});
    };
    // The moved row lies outside the rows that shift, in a piece that stays.
    const auto addStaying = [&](int first, int last) {
        if (first <= m_from && m_from <= last) {
            movedIsSelected = true;
            add(first, m_from - 1, 0);
            add(m_from + 1, last, 0);
        } else {
            add(first, last, 0);
        }
    };
    for (const auto &[first, last] : rows) {
        addStaying(first, std::min(last, low - 1));
        add(std::max(first, low), std::min(last, high), shift);
        addStaying(std::max(first, high + 1), last);
    }
    if (movedIsSelected)
        pieces.append({m_to, m_to});

    std::sort(pieces.begin(), pieces.end());
    RowRanges ranges;
    for (const auto &piece : std::as_const(pieces)) {
        if (!ranges.isEmpty() && ranges.last().second + 1 >= piece.first)
            ranges.last().second = std::max(ranges.last().second, piece.second);
        else
            ranges.append(piece);
    }
    return ranges;
}
