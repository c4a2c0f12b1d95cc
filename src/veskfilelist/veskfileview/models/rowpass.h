#pragma once

#include "rowfilter.h"
#include "roworder.h"

#include <QDeadlineTimer>
#include <QVector>

#include <vector>

// A pass over all the rows of a list: which are shown, and in what order. What it needs of the
// records is taken on the GUI thread, as keys and shared texts, so that the pass itself can run
// on a worker while the records change. A million rows take some tens of milliseconds to read,
// so a long list is taken in steps, each until a deadline.
struct RowSnapshot
{
    RowSnapshot(const RowOrder &order, const RowFilter &filter, int rows);
    static RowSnapshot of(const FileInfoList &rows, const RowOrder &order, const RowFilter &filter);

    // Goes on from where the last step ended; true once every row is taken.
    bool take(const FileInfoList &rows, const QDeadlineTimer &deadline);
    // Whether a record still has what the snapshot took of it, so far.
    bool holds(const FileInfoList &rows, int row) const;

    RowOrder order;
    RowFilter filter;
    std::vector<RowOrder::Key> keys;
    std::vector<bool> pdf;   // only when the filter hides PDF files
    QStringList texts;       // only when the keys cannot be compared without them
    QStringList testedNames; // only when the filter does not pass every row

private:
    enum class Stage { Keys, Texts, Names, Done };

    void finishStage();

    Stage m_stage = Stage::Keys;
    int m_next = 0;
};

struct RowPermutation
{
    QVector<int> shown;     // shown row -> source row
    QVector<int> positions; // source row -> shown row, -1 when hidden
};

RowPermutation orderRows(const RowSnapshot &snapshot);
QVector<int> positionsOf(const QVector<int> &shown, int sourceRows);
