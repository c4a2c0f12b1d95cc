#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/veskfileview/sources/listingedits.h"

#include <QAbstractItemModelTester>

using test::displayNames;
using test::item;
using test::items;
using testing::ElementsAreArray;

namespace {

struct Edit
{
    QString gone;
    QString came;
};

ListingEdits editsOf(const QVector<Edit> &edits)
{
    ListingEdits kept;
    for (const Edit &edit : edits) {
        const QString gonePath = edit.gone.isEmpty() ? QString() : item(edit.gone).filePath();
        FileInfo came = edit.came.isEmpty() ? FileInfo() : item(edit.came);
        came.size = 1; // as the dialog made it, unlike a listed row
        kept.keep(gonePath, came);
    }
    return kept;
}

QStringList namesOf(const FileInfoList &rows)
{
    QStringList names;
    for (const FileInfo &row : rows)
        names.append(row.displayName);
    return names;
}

// Whether the listing read the folder before the change or after it, the rows end the same, and
// a renamed row takes its new record where the listing read its old one.
TEST(ListingEdits, AreReplayedOnTheListedRowsInPlace)
{
    const struct
    {
        const char *what;
        QVector<Edit> edits;
        QStringList listed;
        QStringList replayed;
    } cases[] = {
        {"a rename read before", {{"a", "x"}}, {"a", "b", "c"}, {"x", "b", "c"}},
        {"a rename read after", {{"a", "x"}}, {"b", "c", "x"}, {"b", "c", "x"}},
        {"two renames read before", {{"a", "x"}, {"x", "y"}}, {"a", "b"}, {"y", "b"}},
        {"a delete read before", {{"b", {}}}, {"a", "b", "c"}, {"a", "c"}},
        {"a folder made, read before", {{{}, "n"}}, {"a", "b"}, {"a", "b", "n"}},
        {"a folder made, read after", {{{}, "n"}}, {"a", "n", "b"}, {"a", "n", "b"}},
        {"a rename then a delete", {{"a", "x"}, {"x", {}}}, {"a", "b"}, {"b"}},
        {"a folder made then renamed", {{{}, "n"}, {"n", "m"}}, {"a", "n"}, {"a", "m"}},
    };
    for (const auto &edit : cases) {
        SCOPED_TRACE(edit.what);
        const FileInfoList replayed = editsOf(edit.edits).replayedOn(items(edit.listed));
        EXPECT_THAT(namesOf(replayed), ElementsAreArray(edit.replayed));
        for (const FileInfo &row : replayed) {
            const bool readAfter = edit.listed.contains(row.displayName);
            EXPECT_EQ(row.size, readAfter ? 0 : 1) << qPrintable(row.displayName);
        }
    }
}

// A short reload merges its rows, with the edits replayed, into those shown: the row that the
// user renamed stays the same row, its persistent index with it, and only the rows that truly
// went are announced as removed.
TEST(ListingEdits, AMergedReloadKeepsTheRenamedRowAndLetsGoOfTheRest)
{
    test::ListModel model(items({"a", "b", "c", "d"}));
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    ListingEdits edits = editsOf({{"b", "x"}});
    model.updateItem(item("x"), model.index(1));
    const QPersistentModelIndex renamed = model.index(1);
    const QPersistentModelIndex gone = model.index(3);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.mergeItems(edits.replayedOn(items({"a", "b", "c", "e"})));
    EXPECT_THAT(displayNames(model), ElementsAreArray({"a", "x", "c", "e"}));
    EXPECT_EQ(renamed.row(), 1);
    EXPECT_FALSE(gone.isValid());
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.first().at(1).toInt(), 3);
}

} // namespace
