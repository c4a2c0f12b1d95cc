#include "veskfilelist/pathlookup.h"
#include "veskfilelist/veskfileview/models/rowpass.h"
#include "veskfilelist/veskfileview/models/shownrowsafter.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

// Each selected row through `rowAfter`, one at a time.
RowRanges eachRowThrough(const std::function<int(int)> &rowAfter, const RowRanges &selected,
                         int *gone)
{
    std::set<int> after;
    *gone = 0;
    for (const auto &[first, last] : selected) {
        for (int row = first; row <= last; ++row) {
            if (const int to = rowAfter(row); to >= 0)
                after.insert(to);
            else
                ++*gone;
        }
    }
    RowRanges ranges;
    for (const int row : after)
        appendRow(ranges, row);
    return ranges;
}

} // namespace

// The runs that a worker makes of a new order carry any selection as each of its rows would go,
// whatever the order does: keep the rows, reverse them, hide some, put new ones between them,
// scatter them, or leave rows to be looked up.
TEST(ShownRowsAfter, RunsCarryASelectionAsEachOfItsRowsWouldGo)
{
    constexpr int Rows = 2'000;
    QVector<int> inOrder(Rows);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    QVector<int> scattered = inOrder;
    std::shuffle(scattered.begin(), scattered.end(), *QRandomGenerator::global());

    // Of each source row, the source row that it becomes (empty: the same) and then its place.
    const struct
    {
        const char *what;
        QVector<int> sourceRowsAfter;
        std::function<int(int)> positionOf; // of a source row after, -1 when hidden
        int rowsAfter;
    } cases[] = {
        {"the same order", {}, [](int row) { return row; }, Rows},
        {"reversed", {}, [](int row) { return Rows - 1 - row; }, Rows},
        {"every third hidden",
         {},
         [](int row) { return row % 3 == 2 ? -1 : row - row / 3; },
         Rows - Rows / 3},
        {"new rows between them",
         [] {
             QVector<int> after(Rows);
             for (int row = 0; row < Rows; ++row)
                 after[row] = row + row / 100;
             return after;
         }(),
         [](int row) { return row; }, Rows + Rows / 100},
        {"some gone, some to be looked up",
         [] {
             QVector<int> after(Rows);
             for (int row = 0; row < Rows; ++row)
                 after[row] = row % 50 == 7 ? -1 : row % 70 == 3 ? PathLookup::Unnamed : row;
             return after;
         }(),
         [](int row) { return row; }, Rows},
        {"scattered", {}, [&scattered](int row) { return scattered.value(row, -1); }, Rows},
    };
    const RowRanges selections[] = {
        {{0, Rows - 1}},
        {{0, 0}, {2, Rows - 1}},
        {{5, 5}, {17, 400}, {401, 401}, {1'000, 1'499}, {Rows - 1, Rows - 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QVector<int> positions(Rows + Rows / 100, -1);
        for (int row = 0; row < positions.size(); ++row)
            positions[row] = c.positionOf(row);
        // The shown rows are the source rows in reverse, so that no run is of the source's order.
        QVector<int> shown(inOrder.crbegin(), inOrder.crend());
        // What the lookup finds of a row to be looked up: where it would have gone.
        const auto truth = [&](int row) {
            const int sourceRow = shown.at(row);
            const int after = c.sourceRowsAfter.isEmpty() ? sourceRow
                              : c.sourceRowsAfter.at(sourceRow) == PathLookup::Unnamed
                                  ? sourceRow
                                  : c.sourceRowsAfter.at(sourceRow);
            return after >= 0 ? positions.value(after, -1) : -1;
        };
        const ShownRowsAfter::Runs runs =
            ShownRowsAfter::runsOf(shown, c.sourceRowsAfter, positions);
        // A row asked of each that the runs would have answered otherwise, as one that changed.
        const int changed = 600;
        const auto answer = [&](int row) { return row == changed ? 0 : truth(row); };
        const ShownRowsAfter byRuns(c.rowsAfter, answer, runs, {changed, changed});
        const ShownRowsAfter byEach(c.rowsAfter, answer);
        for (const RowRanges &selected : selections) {
            int expectedGone = 0;
            const RowRanges expected = eachRowThrough(answer, selected, &expectedGone);
            int gone = -1;
            EXPECT_EQ(byRuns.of(selected, &gone), expected);
            EXPECT_EQ(gone, expectedGone);
            EXPECT_EQ(byEach.of(selected, &gone), expected);
            EXPECT_EQ(gone, expectedGone);
        }
        const bool keepsOrReverses =
            std::string(c.what) == "the same order" || std::string(c.what) == "reversed";
        if (keepsOrReverses) {
            EXPECT_EQ(runs.size(), 1) << "an order kept or reversed is one run";
        }
    }
}

// A row that moves and rows that go are told as runs too, without a row asked.
TEST(ShownRowsAfter, AMoveAndARemovalCarryASelectionAsEachOfItsRowsWouldGo)
{
    constexpr int Rows = 500;
    const struct
    {
        const char *what;
        ShownRowsAfter after;
        std::function<int(int)> truth;
    } cases[] = {
        {"down", ShownRowsAfter::ofMove(Rows, 10, 300),
         [](int row) { return row == 10                ? 300
                              : row > 10 && row <= 300 ? row - 1
                                                       : row; }},
        {"up", ShownRowsAfter::ofMove(Rows, 300, 0),
         [](int row) { return row == 300  ? 0
                              : row < 300 ? row + 1
                                          : row; }},
        {"to the end", ShownRowsAfter::ofMove(Rows, 0, Rows - 1),
         [](int row) { return row == 0 ? Rows - 1 : row - 1; }},
        {"nowhere", ShownRowsAfter::ofMove(Rows, 42, 42), [](int row) { return row; }},
        {"rows that go", ShownRowsAfter::ofRemoval(Rows, {{0, 2}, {100, 100}, {490, 499}}),
         [](int row) {
             return row <= 2 || row == 100 || row >= 490 ? -1 : row < 100 ? row - 3 : row - 4;
         }},
    };
    const RowRanges selections[] = {
        {{0, Rows - 1}}, {{1, 99}, {101, 489}}, {{10, 10}, {300, 300}}, {{5, 20}, {299, 301}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const RowRanges &selected : selections) {
            int expectedGone = 0;
            const RowRanges expected = eachRowThrough(c.truth, selected, &expectedGone);
            int gone = -1;
            EXPECT_EQ(c.after.of(selected, &gone), expected);
            EXPECT_EQ(gone, expectedGone);
        }
    }
}
