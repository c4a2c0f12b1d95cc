/*
 * Joins increasing rows into runs and hands them out last first: 3, 4, 7 become {3, 4}, {7, 7},
 * then {7, 7}, {3, 4}.
 */
#include "rowranges.h"

#include <algorithm>

void appendRow(RowRanges &ranges, int row)
{
    if (!ranges.isEmpty() && ranges.last().second + 1 == row)
        ranges.last().second = row;
    else
        ranges.append({row, row});
}

RowRanges rangesLastFirst(const QVector<int> &sortedRows)
{
    RowRanges ranges;
    for (const int row : sortedRows)
        appendRow(ranges, row);
    std::reverse(ranges.begin(), ranges.end());
    return ranges;
}
