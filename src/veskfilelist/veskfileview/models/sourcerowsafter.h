#pragma once

#include "veskfilelist/fileinfo.h"
#include "veskfilelist/pathlookup.h"

#include <QVector>

#include <memory>
#include <optional>

// Where each row of a list model goes in a layout change that takes some of its rows away or puts
// new rows in their place: the row that it becomes, -1 for one that goes. The model hands it with
// the change to whoever keeps something on its rows by number (the proxy over it, and through it
// the view's selection and current row). It holds what it answers from, so it answers alike within
// the change and after it, for as long as it is kept; a copy is cheap. Rows put in their place are
// answered by numbers alone where the worker that prepared them could tell, and else looked up by
// path, one at a time as they are asked for: never by a pass over every row. GUI thread only.
//
// The rows put in place are shared with the model: one that keeps this past the change makes the
// model's next change of a row copy them all.
class SourceRowsAfter final
{
public:
    // Rows taken away: of each row, its row after, or -1.
    explicit SourceRowsAfter(QVector<int> rowAfter);
    // `after` in the place of `before`. `rowsAfter` is of each of the rows that the worker was
    // handed, which `since` follows to the rows of `before` (when the model's lookup has followed
    // them since); `paths` finds the rows of `after` by path.
    SourceRowsAfter(FileInfoList before, FileInfoList after, PathLookup paths,
                    QVector<int> rowsAfter, std::optional<PathLookup::RowsSince> since);

    // The row that this row becomes; -1 for one that goes and for one that is not a row.
    int rowAfter(int row) const;
    // Whether the rows that stay keep their order, and none comes.
    bool onlyTakesRowsAway() const { return !m_replacement; }
    // Of rows put in place, the rows for which rowAfter() may answer otherwise than the worker's
    // `rowsAfter` as it was handed (those that came or changed since), in increasing order; none
    // when it answers so for no row, as when it has nothing to follow or rows came or went since.
    std::optional<QVector<int>> rowsAnsweredAnew() const;

private:
    struct Replacement
    {
        FileInfoList before;
        FileInfoList after;
        PathLookup paths;
        QVector<int> rowsAfter;
        std::optional<PathLookup::RowsSince> since;
    };
    // Drops what may be the last copy of the rows replaced off the GUI thread.
    static void release(Replacement *replacement);
    int rowOfPathAfter(int row) const;

    QVector<int> m_rowAfter;
    std::shared_ptr<const Replacement> m_replacement;
    // The shift of the row last looked up by path: a reload shifts most rows alike.
    mutable int m_shift = 0;
};
