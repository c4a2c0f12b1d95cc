#pragma once

#include "rowranges.h"

#include <QVector>

#include <functional>

// Where the rows that the proxy shows go in a layout change (new rows in their place, a new order,
// a row that moves, rows that go), handed with the change to whoever keeps something on rows by
// number: a large selection, the row being edited. It is made of runs of rows that go together,
// each to a run of rows in the same order or in the reverse one, so that a selection goes through
// it as ranges in and ranges out, however many rows it holds. Where the runs cannot tell, as for
// the rows that changed while the worker that made them ran, each row is asked of `rowAfter`. It
// holds what it answers from, so it answers alike within the change and after it; a copy is cheap.
class ShownRowsAfter final
{
public:
    // Where the rows of a run go, when not to rows.
    static constexpr int Gone = -1;
    static constexpr int AskEach = -2;
    // The rows from `first` to the row before the next run's first, or to the last row: to `to`
    // and on, or down from it when `reversed`.
    struct Run
    {
        int first = 0;
        int to = AskEach;
        bool reversed = false;
    };
    using Runs = QVector<Run>;

    // Of `rows` rows shown, one that goes from one place to another.
    static ShownRowsAfter ofMove(int rows, int from, int to);
    // Of `rows` rows shown, these go, in increasing order; the rest keep theirs.
    static ShownRowsAfter ofRemoval(int rows, const RowRanges &gone);
    // To `rowsAfter` rows: each row is asked of `rowAfter` (the row that it becomes, -1 for one
    // that goes), but for the runs that tell where their rows go. Those are taken as they stand,
    // but for the rows `askEach`, in increasing order.
    ShownRowsAfter(int rowsAfter, std::function<int(int)> rowAfter, Runs runs = {},
                   QVector<int> askEach = {});

    // On the worker that works out a new order: where each row of `shown` (shown row -> source
    // row) goes, through `sourceRowsAfter` (source row -> the source row that it becomes, -1 for
    // one that goes, PathLookup::Unnamed for one to be asked; empty when the source's rows stay) to
    // `positions` (source row -> shown row after, -1 when hidden).
    static Runs runsOf(const QVector<int> &shown, const QVector<int> &sourceRowsAfter,
                       const QVector<int> &positions);

    // The rows that these shown rows will be shown as, as ranges in increasing order, and how many
    // of them go.
    RowRanges of(const RowRanges &rows, int *gone) const;

private:
    ShownRowsAfter() = default;

    Runs m_runs; // the first from row 0
    QVector<int> m_askEach;
    std::function<int(int)> m_rowAfter;
    int m_rowsAfter = 0;
};

// Runs that a worker made for the rows that the proxy showed when it started. They hold those rows,
// so that no other list can take their place in memory: the runs are of the rows that the proxy
// shows exactly while it still shows that very list.
struct ShownRowRuns
{
    QVector<int> shown;
    ShownRowsAfter::Runs runs;

    bool areOf(const QVector<int> &rows) const
    {
        return !runs.isEmpty() && rows.size() == shown.size()
               && rows.constData() == shown.constData();
    }
};
