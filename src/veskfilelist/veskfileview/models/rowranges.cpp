#include "rowranges.h"

#include <algorithm>

RowRanges rangesLastFirst(const QVector<int> &sortedRows)
{
    RowRanges ranges;
    for (const int row : sortedRows) {
        if (!ranges.isEmpty() && ranges.last().second + 1 == row)
            ranges.last().second = row;
        else
            ranges.append({row, row});
    }
    std::reverse(ranges.begin(), ranges.end());
    return ranges;
}
