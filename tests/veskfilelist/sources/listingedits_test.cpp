#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/rowidentity.h"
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
        const QString gone = edit.gone.isEmpty() ? QString() : RowIdentity::keyOf(item(edit.gone));
        FileInfo came = edit.came.isEmpty() ? FileInfo() : item(edit.came);
        came.size = 1; // as the dialog made it, unlike a listed row
        kept.keep(gone, came);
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

// A cloud row keeps its identity through a rename, so a listing read before has it under its old
// name; a folder that the cloud has not made yet is known by its name, through the name that the
// user gives it, until the cloud's answer gives it its key.
TEST(ListingEdits, AreReplayedOnACloudFoldersListedRowsInPlace)
{
    const auto file = [](const QString &name, const QString &id) {
        FileInfo row = item(name, CloudFileKind);
        row.details.edit().fileId = id;
        return row;
    };
    const auto folder = [](const QString &name, const QString &key = {}) {
        FileInfo row = item(name, CloudFolderKind);
        row.details.edit().itemKey = key;
        return row;
    };
    const auto made = [](FileInfo row) {
        row.size = 1; // as the dialog made it, unlike a listed row
        return row;
    };
    const FileInfo a = file("a", "1");
    const FileInfo b = file("b", "2");
    const FileInfo x = file("x", "1");
    const QVector<std::pair<QString, FileInfo>> renamed{{RowIdentity::keyOf(a), made(x)}};
    const QVector<std::pair<QString, FileInfo>> named{
        {{}, made(folder("NewFolder"))},
        {RowIdentity::keyOf(folder("NewFolder")), made(folder("n"))},
        {RowIdentity::keyOf(folder("n")), made(folder("n", "K"))},
    };
    const struct
    {
        const char *what;
        QVector<std::pair<QString, FileInfo>> edits;
        FileInfoList listed;
        QStringList replayed;
        QStringList made;
    } cases[] = {
        {"a rename read before", renamed, {a, b}, {"x", "b"}, {"x"}},
        {"a rename read after", renamed, {b, x}, {"b", "x"}, {}},
        {"a delete read before", {{RowIdentity::keyOf(b), {}}}, {a, b}, {"a"}, {}},
        {"a folder being named", named.mid(0, 1), {a}, {"a", "NewFolder"}, {"NewFolder"}},
        {"a folder named, not yet made", named.mid(0, 2), {a}, {"a", "n"}, {"n"}},
        {"a folder made, read before", named, {a}, {"a", "n"}, {"n"}},
        {"a folder made, read after", named, {folder("n", "K"), a}, {"n", "a"}, {}},
    };
    for (const auto &edit : cases) {
        SCOPED_TRACE(edit.what);
        ListingEdits edits;
        for (const auto &[gone, came] : edit.edits)
            edits.keep(gone, came);
        const FileInfoList replayed = edits.replayedOn(edit.listed);
        EXPECT_THAT(namesOf(replayed), ElementsAreArray(edit.replayed));
        for (const FileInfo &row : replayed)
            EXPECT_EQ(row.size, edit.made.contains(row.displayName) ? 1 : 0)
                << qPrintable(row.displayName);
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
