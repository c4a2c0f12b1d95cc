#pragma once

#include <QVector>

#include <utility>

// Rows as runs of consecutive rows, each its first and its last: how a removal, a selection carried
// through new rows and a row that moves are told, however many rows they hold.
using RowRanges = QVector<std::pair<int, int>>;

// A row after every row of the ranges: it carries on the last range or starts the next.
void appendRow(RowRanges &ranges, int row);

// The runs of rows given in increasing order, the last first: the order in which they can be taken
// out one after another, since each leaves the rows of those still to go where they were.
RowRanges rangesLastFirst(const QVector<int> &sortedRows);
