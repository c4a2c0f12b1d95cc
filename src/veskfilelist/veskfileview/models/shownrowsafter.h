#pragma once

#include "rowpass.h"
#include "rowranges.h"

#include <functional>

// Where the rows that the proxy shows go in a change that replaces or rearranges them, handed with
// the change to whoever keeps something on rows by number (a large selection, the row being
// edited): each row is turned into its new one by numbers alone, without a look at its record,
// where the source can tell. It holds what it answers from (the rows shown before, the order
// after and the source's own SourceRowsAfter), so it answers alike within the change and after
// it; a copy is cheap.
class ShownRowsAfter final
{
public:
    // One row that goes from one place to another.
    static ShownRowsAfter ofMove(int from, int to);
    // The rows shown now, each through `sourceRowAfter` (the source row that it is to be, -1 for
    // one that goes) to its place in `after`.
    ShownRowsAfter(QVector<int> shown, RowPermutation after,
                   std::function<int(int)> sourceRowAfter);

    // The rows that these shown rows will be shown as, as ranges in increasing order, and how many
    // of them go.
    RowRanges of(const RowRanges &rows, int *gone) const;

private:
    ShownRowsAfter() = default;
    RowRanges afterMove(const RowRanges &rows) const;
    RowRanges afterPermutation(const RowRanges &rows, int *gone) const;

    // Of a move.
    int m_from = -1;
    int m_to = -1;
    // Of a permutation.
    bool m_isPermutation = false;
    QVector<int> m_shown;
    RowPermutation m_after;
    std::function<int(int)> m_sourceRowAfter;
};
