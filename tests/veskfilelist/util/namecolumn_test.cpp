/*
 * Runs a long series of random changes on a NameColumn and on a plain QStringList side by side and
 * compares them after each step. The list is the simple model that says what the column must hold.
 * A copy taken before each change is compared as well, because the column and its copies may share
 * storage that a change must not reach.
 */
#include "support/testing.h"
#include "veskfilelist/namecolumn.h"

#include <QRandomGenerator>

namespace {

QStringList namesOf(const NameColumn &column)
{
    QStringList names;
    for (int row = 0; row < column.size(); ++row)
        names.append(column.at(row));
    return names;
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

} // namespace

// Rows that come, go and are renamed anywhere, a few or many thousands at once and across the
// chunks, leave the column as the list; a copy taken before keeps the names it had.
TEST(NameColumn, FollowsEveryChangeOfTheRowsAndLeavesCopiesAlone)
{
    // The fixed seed repeats the same changes in each run, so the number in a failure message is
    // enough to find the step again.
    QRandomGenerator random(35);
    QStringList list = numbered("a", 20'000);
    NameColumn column = NameColumn::of(list);
    for (int change = 0; change < 300; ++change) {
        const NameColumn copy = column;
        const QStringList before = list;
        // May equal the size, which inserts at the end and makes a removal take zero rows.
        const int row = int(random.bounded(list.size() + 1));
        const int many = change % 10 == 0 ? 9000 : int(random.bounded(1, 40));
        switch (change % 4) {
        case 0: {
            const QStringList added = numbered(QString("n%1_").arg(change), many);
            column.insert(row, NameColumn::of(added));
            for (int i = 0; i < added.size(); ++i)
                list.insert(row + i, added.at(i));
            break;
        }
        case 1: {
            // Keeps the removal inside the list: with 100 rows, row 90 and 30 wanted, 10 go.
            const int count = std::min(many, int(list.size()) - row);
            column.remove(row, count);
            list.erase(list.begin() + row, list.begin() + row + count);
            break;
        }
        case 2: {
            // Collects ascending rows from 0 in steps of 1 to 199, the order in which removeSorted
            // is given them.
            QVector<int> gone;
            for (int r = 0; r < list.size(); r += int(random.bounded(1, 200)))
                gone.append(r);
            column.removeSorted(gone);
            // The list loses its rows from the back, so the numbers still to come stay valid.
            for (auto r = gone.crbegin(); r != gone.crend(); ++r)
                list.removeAt(*r);
            break;
        }
        default:
            if (row < list.size()) {
                // Setting reports whether the name changed, so the same name again gives false.
                EXPECT_TRUE(column.set(row, "renamed"));
                EXPECT_FALSE(column.set(row, "renamed"));
                list[row] = "renamed";
            }
        }
        ASSERT_EQ(namesOf(column), list) << "change " << change;
        ASSERT_EQ(namesOf(copy), before) << "change " << change;
        // Refills a list that has shrunk, so that later changes still work on many rows.
        if (list.size() < 1000) {
            const QStringList more = numbered(QString("m%1_").arg(change), 20'000);
            column.insert(column.size(), NameColumn::of(more));
            list += more;
        }
    }
}
