/*
 * Checks the list model behind the file view and the records it holds. The first tests cover role
 * reads and writes, signals, removal, insertion, matching and ordering on a handful of rows. The
 * ListModelPaths tests then compare the model's look-ups by path and by name with a plain pass
 * over the rows, after each kind of change that could leave a look-up stale. Model contract
 * violations surface as Qt warnings from a QAbstractItemModelTester, beside the explicit
 * expectations.
 */
#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>

using test::displayNames;
using test::item;
using testing::ElementsAre;

namespace {

class ListModel : public testing::Test
{
protected:
    test::ListModel model{test::items({"a", "b", "c", "d"})};
    // Must be declared after the model, as it checks the model on construction and must be
    // destroyed first. In Warning mode a broken contract is logged rather than ending the process,
    // so it fails a test only while warnings count as failures.
    QAbstractItemModelTester tester{&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
};

// Gives a value of the same type that differs from the one passed in, so that a write can be told
// from the old state. Doubles are halved, which changes every value but zero; types without a case
// of their own are treated as text.
QVariant otherValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 1;
    case QMetaType::ULongLong:
        return value.toULongLong() + 1;
    case QMetaType::Double:
        return value.toDouble() / 2;
    case QMetaType::QDateTime:
        return QDateTime::fromSecsSinceEpoch(1);
    default:
        return value.toString() + 'x';
    }
}

FileInfo accessedAt(const QString &name, int seconds, int kind = LocalFileKind)
{
    FileInfo info = item(name, kind);
    info.accessTime = QDateTime::fromSecsSinceEpoch(seconds);
    return info;
}

} // namespace

// Writes a changed value through each role into a fresh copy, then reads every role back. A stored
// write may alter only its own role, and a refused one must leave the copy equal to the original.
// Roles that give no valid value by default are skipped, as there is nothing to derive another
// value from.
TEST(FileInfo, EachRoleWritesItsOwnMemberAndNoOther)
{
    const FileInfo original;
    int refused = 0;
    for (int role = KindRole; role <= OrderKeyRole; ++role) {
        if (role == ThumbnailRole || !roleValue(original, role).isValid())
            continue;
        FileInfo copy = original;
        const QVariant value = otherValue(roleValue(original, role));
        const bool stored = setRoleValue(copy, role, value) != RoleWrite::Refused;
        refused += !stored;
        for (int other = KindRole; other <= OrderKeyRole; ++other) {
            if (other == ThumbnailRole)
                continue;
            EXPECT_EQ(roleValue(copy, other),
                      stored && other == role ? value : roleValue(original, other))
                << "wrote " << role << ", read " << other;
        }
    }
    // Pins how many roles refuse to be written. A role added to the range, or one that becomes
    // writable, changes this number.
    EXPECT_EQ(refused, 22);
}

// Guards against details being shared between records once one is edited: the source keeps "1",
// the copy still has the default order key beside its new ID, and a newly built record is
// untouched by both edits.
TEST(FileInfo, ACopyKeepsItsOwnDetails)
{
    FileInfo first;
    first.details.edit().fileId = "1";
    FileInfo second = first;
    second.details.edit().fileId = "2";

    EXPECT_EQ(first.details->fileId, "1");
    EXPECT_EQ(second.details->orderKey, "-1");
    EXPECT_EQ(FileInfo().details->fileId, "");
}

TEST_F(ListModel, WritesFollowTheRuleOfTheirRole)
{
    // The cases run in order on row 0 and build on each other: size reads 0 after the refused int
    // and 5 after the accepted unsigned value. A float is accepted where a double is stored, a
    // hover state equal to the current one is refused, and slashes written to PathExRole come back
    // as backslashes.
    const struct
    {
        int role;
        QVariant value;
        bool accepted;
        // How many dataChanged signals the write causes. An accepted write can still be silent, as
        // the one to CanDeleteRole is.
        int announced;
        // What the role reads afterwards, whether or not the write was accepted.
        QVariant stored;
    } cases[] = {
        {SizeRole, 5, false, 0, 0ULL},
        {SizeRole, 5ULL, true, 1, 5ULL},
        {DisplayNameRole, 5, false, 0, "a"},
        {DownloadProgressRole, 0.5F, true, 1, 0.5},
        {HoverStateRole, 0, false, 0, 0},
        {HoverStateRole, 2, true, 1, 2},
        {PathExRole, "a/b/c", true, 1, "a\\b\\c"},
        {CanDeleteRole, false, true, 0, false},
        {RenameFlagRole, 1, false, 0, true},
        {CanRenameRole, false, false, 0, true},
        {RoamingIdRole, "7", true, 1, "7"},
        {Qt::DisplayRole, "x", false, 0, {}},
        {LockFlagRole + 1, "x", false, 0, {}},
        {OrderKeyRole + 1, "x", false, 0, {}},
        {-1, "x", false, 0, {}},
        {Qt::FontRole, QFont("x", 3), false, 0, QApplication::font()},
    };
    for (const auto &write : cases) {
        SCOPED_TRACE(write.role);
        // The spy keeps what it recorded, so without this the counts would add up from case to
        // case.
        changed.clear();
        EXPECT_EQ(model.setData(model.index(0), write.value, write.role), write.accepted);
        EXPECT_EQ(changed.size(), write.announced);
        EXPECT_EQ(model.index(0).data(write.role), write.stored);
    }
}

TEST_F(ListModel, AnIndexFollowsItsRowWhenTheListDetaches)
{
    // This copy shares the model's storage, so the write below has to detach. An index tied to the
    // old storage would go on reading "b", while one that goes by its row reads "new".
    const FileInfoList snapshot = model.items();
    const QModelIndex index = model.index(1);

    ASSERT_TRUE(model.setData(index, "new", DisplayNameRole));

    EXPECT_EQ(index.data(DisplayNameRole), "new");
    EXPECT_EQ(snapshot.at(1).displayName, "b");
}

TEST_F(ListModel, ForeignAndStaleIndexesAreRefused)
{
    const test::ListModel other(test::items({"x"}));
    // Taken while "d" is still there; removing the last row then leaves the index pointing one
    // past the end.
    const QModelIndex stale = model.index(3);
    model.removeLastItem();

    for (const QModelIndex &index : {other.index(0), stale, QModelIndex()}) {
        EXPECT_FALSE(model.data(index, DisplayNameRole).isValid());
        EXPECT_FALSE(model.setData(index, "y", DisplayNameRole));
        EXPECT_FALSE(model.updateItem(item("y"), index));
    }
    EXPECT_THAT(displayNames(model), ElementsAre("a", "b", "c"));
}

TEST_F(ListModel, AppendingEndsInOneQueuedRefreshUnlessSilent)
{
    // Delivers whatever the fixture's own set-up has queued, so that the spies below count only
    // what this test causes.
    QCoreApplication::processEvents();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy refreshed(&model, &VeskAbstractListContentModel::contentRefreshed);

    model.appendItems({}, false);
    model.appendItems({item("e")}, false);
    model.beginSilentUpdate();
    model.appendItems({item("f")}, false);
    model.setData(model.index(0), true, IsStarredRole);
    // Neither the append nor the write inside the silent update has announced changed data so far.
    EXPECT_EQ(changed.size(), 0);
    model.updateItem(item("z"), model.index(0));
    model.endSilentUpdate();

    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(resets.size(), 2);
    // The refresh is queued, so nothing has arrived when the calls return. Running the event loop
    // then delivers exactly one, however many appends came before.
    EXPECT_EQ(refreshed.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed.size(), 1);
}

TEST_F(ListModel, AnnouncesOnlyRowsThatAreReallyRemoved)
{
    // Refused are a row outside the list, a count below one, and a count larger than the whole
    // list, such as 5 for four rows.
    for (const auto &[row, count] : {std::pair(-1, 1), {4, 1}, {0, 0}, {0, -1}, {0, 5}})
        EXPECT_FALSE(model.removeRows(row, count)) << row << ' ' << count;
    // One row out of range refuses the whole request, so row 0 stays as well.
    EXPECT_FALSE(model.removeItems({0, 4}));
    EXPECT_EQ(removed.size(), 0);

    // A range that runs past the end is trimmed: four rows from row 2 would reach row 5, but the
    // list ends at row 3, which is what the signal reports as the last row removed.
    EXPECT_TRUE(model.removeRows(2, 4));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.first().at(2), 3);
    EXPECT_THAT(displayNames(model), ElementsAre("a", "b"));
}

TEST_F(ListModel, RemovesScatteredRowsWhetherFewOrMany)
{
    for (int total : {10, 1000}) {
        model.clearItems();
        FileInfoList items;
        QVector<int> doomed;
        QStringList survivors;
        for (int row = 0; row < total; ++row) {
            items.append(item(QString::number(row)));
            // With ten rows, 1, 4 and 7 survive. Prepending lists the others in descending order,
            // as 9, 8, 6, 5, 3, 2, 0.
            if (row % 3 == 1)
                survivors.append(QString::number(row));
            else
                doomed.prepend(row);
        }
        model.appendItems(items, false);

        // Each row is named twice, and a duplicate must not take a neighbour with it.
        EXPECT_TRUE(model.removeItems(doomed + doomed));
        EXPECT_EQ(displayNames(model), survivors);
    }
}

TEST(CappedListModel, ClearingLeavesNoRowBehind)
{
    // Reports at most two rows and one item while it holds three records. Clearing has to go by
    // the records themselves, or the third would be left behind.
    struct Capped : test::ListModel
    {
        int rowCount(const QModelIndex &parent) const override
        {
            return qMin(2, ListModel::rowCount(parent));
        }
        int itemCount() const override { return 1; }
    } model;
    // The rows are set without any signal, so this has to come before the tester starts to watch.
    model.m_rows = test::items({"a", "b", "c"});
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Warning);

    model.clearItems();

    EXPECT_TRUE(model.items().isEmpty());
}

TEST_F(ListModel, InsertRowsAnnouncesRecordsAlreadyInPlace)
{
    // insertRows() adds no record of its own: the caller puts it in place first and the call
    // announces it. With five records now held, row 5 does not exist and is refused.
    model.m_rows.insert(1, item("new"));

    EXPECT_FALSE(model.insertRows(5, 1));
    EXPECT_TRUE(model.insertRow(1));
    EXPECT_THAT(displayNames(model), ElementsAre("a", "new", "b", "c", "d"));
}

TEST_F(ListModel, LocalRowsMatchExactlyAndCloudRowsIgnoreCase)
{
    FileInfo cloud = item("Cloud", CloudFileKind);
    cloud.details.edit().fileId = "abc";
    // The new rows land at 4, 5 and 6. "A" must be found at row 4 and not at row 0, where the
    // local "a" differs only in case.
    model.appendItems({item("A"), cloud, item("place", SpecialLocationKind)}, false);

    EXPECT_EQ(model.indexOfRoleValue(DisplayNameRole, "A").row(), 4);
    EXPECT_FALSE(model.containsRoleValue(DisplayNameRole, "B"));
    EXPECT_FALSE(model.updateItemWhere(item("x"), FilePathRole, "/folder/B"));
    EXPECT_TRUE(model.containsRoleValue(DisplayNameRole, "CLOUD"));
    EXPECT_EQ(model.indexOfRoleValue(KindRole, int(CloudFileKind)).row(), 5);
    // A special location does not count as contained even when an equal record is in the list.
    EXPECT_FALSE(model.containsItem(item("place", SpecialLocationKind)));

    // The cloud row is still recognised by its file ID when only the case differs, so "ABC"
    // removes the row with "abc".
    cloud.details.edit().fileId = "ABC";
    EXPECT_TRUE(model.removeItem(cloud));
    EXPECT_TRUE(model.removeItem(item("A")));
    // The only "A" has gone, and the local "a" is no substitute for it.
    EXPECT_FALSE(model.removeItem(item("A")));
    EXPECT_THAT(displayNames(model), ElementsAre("a", "b", "c", "d", "place"));
}

TEST_F(ListModel, KeepsFoldersThenPinnedThenNewestFirst)
{
    const auto pinnedAt = [](const QString &name, int seconds) {
        // An access time of zero shows that pinned rows are ranked by their pin time: "pin2" comes
        // before "pin1".
        FileInfo info = accessedAt(name, 0);
        info.fixed = true;
        info.details.edit().fixedTime = QDateTime::fromSecsSinceEpoch(seconds);
        return info;
    };
    model.clearItems();

    model.appendItems({accessedAt("old", 1), pinnedAt("pin1", 1), accessedAt("new", 9),
                       accessedAt("folder", 0, CloudFolderKind), pinnedAt("pin2", 2)},
                      true);
    model.insertItemSorted(accessedAt("first", 5), false);
    // Both inserted rows were accessed at second 5. Passing true puts the new one ahead of its
    // equal, so "second" comes before "first".
    model.insertItemSorted(accessedAt("second", 5), true);

    EXPECT_THAT(displayNames(model),
                ElementsAre("folder", "pin2", "pin1", "new", "second", "first", "old"));
}

TEST(FileInfoOrder, OrderKeysCompareAsNumbersBeforePositions)
{
    const auto entry = [](const char *key, int position, int seconds) {
        FileInfo info = accessedAt({}, seconds);
        info.details.edit().orderKey = key;
        info.recentPos = position;
        return info;
    };
    // Listed in the expected order. "2" precedes "10" although as text it would follow, and "x",
    // which is no number, comes before both despite its high position. Under equal keys the lower
    // position wins, and under equal positions the later access time.
    const FileInfoList ordered = {entry("x", 9, 0), entry("2", 1, 5), entry("2", 1, 4),
                                  entry("2", 2, 9), entry("10", 0, 0)};
    for (int i = 1; i < ordered.size(); ++i) {
        EXPECT_TRUE(fileInfoLessByOrder(ordered[i - 1], ordered[i])) << i;
        // The reverse comparison has to be false too, or sorting with this function would be
        // undefined.
        EXPECT_FALSE(fileInfoLessByOrder(ordered[i], ordered[i - 1])) << i;
    }
}

TEST(FileInfoOrder, NamesAreRankedNaturallyUntilTheyChange)
{
    const QStringList names = {"b1", "A10", "a2", "Z", "é", "A2", "f", "10", "9"};
    FileInfoList items =
        makeSortedByName(names, [](int, const QString &name) { return item(name); });

    EXPECT_THAT(displayNames(test::ListModel(items)),
                ElementsAre("9", "10", "a2", "A2", "A10", "b1", "é", "f", "Z"));
    // A rank belongs to the name it was worked out for, so changing one name voids that row's rank
    // and leaves its neighbour's valid.
    items[0].displayName += '0';
    EXPECT_FALSE(hasNameRank(items[0]));
    EXPECT_TRUE(hasNameRank(items[1]));
}

namespace {

// What a pass over the rows finds.
QVector<int> rowsByPass(const test::ListModel &model, const QString &path)
{
    QVector<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.m_rows.at(row).hasFilePath(path))
            rows.append(row);
    }
    return rows;
}

} // namespace

// The rows of a path are found by a look-up that follows every change made while a folder lists:
// batches, a worker's list, rows that come, go or take another path in the middle, and duplicates.
TEST(ListModelPaths, TheRowsOfAPathFollowEveryChange)
{
    test::ListModel model;
    // Collects each path ever used and never drops one, so paths that were removed or renamed away
    // are looked up as well and must find what the pass finds, even if that is nothing.
    QStringList paths;
    const auto expectAllFound = [&](const char *step) {
        SCOPED_TRACE(step);
        for (const QString &path : std::as_const(paths))
            EXPECT_EQ(model.rowsOfPath(path), rowsByPass(model, path)) << qPrintable(path);
    };
    const auto batch = [&](const QStringList &names) {
        const FileInfoList rows = test::items(names);
        for (const FileInfo &row : rows)
            paths.append(row.filePath());
        return rows;
    };

    model.appendBatch(batch({"a", "b", "c", "d"}));
    expectAllFound("a batch");
    // "b" is already in row 1 and comes again as the third row of this batch, so its path has to
    // give rows 1 and 6.
    const FileInfoList worked = batch({"e", "f", "b", "g"});
    model.appendBatch(worked, PlainRows::Unknown, PathLookup::of(worked));
    expectAllFound("a batch with the worker's lookup, with a duplicate");
    model.insertItemSorted(batch({"0"}).first(), false);
    expectAllFound("a row in the middle");
    ASSERT_TRUE(model.removeItems({2, 5}));
    expectAllFound("rows gone in the middle");
    ASSERT_TRUE(model.updateItem(batch({"renamed"}).first(), model.index(1)));
    expectAllFound("a row under another path");
    model.appendBatch(batch({"h", "a"}));
    expectAllFound("a batch after them");
    ASSERT_TRUE(model.removeItems({0, model.rowCount() - 1}));
    expectAllFound("the first and the last row gone");
    model.clearItems();
    model.appendBatch(batch({"i", "j"}));
    expectAllFound("a batch after all rows went");
}

namespace {

FileInfo listedRow(const QString &name, const QString &shownAs = {})
{
    FileInfo info = item(name);
    info.displayName = shownAs.isEmpty() ? name : shownAs;
    // Comes last, after both names are set; cloudRow() sets its path explicitly instead.
    info.deriveFilePath();
    return info;
}

FileInfo cloudRow(const QString &name)
{
    FileInfo info = item(name, CloudFileKind);
    info.path = QStringLiteral("my\\docs");
    info.setFilePath(info.path + '\\' + name);
    return info;
}

// What a pass over the rows finds, comparing as the model does.
QVector<int> rowsByPass(const test::ListModel &model, int role, const QString &text)
{
    QVector<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The rule depends on each row's own kind, so one text can match a cloud row in another
        // case and miss a local row beside it.
        const bool isLocal = model.m_rows.at(row).kind & LocalMask;
        const QString shown = model.index(row).data(role).toString();
        if (shown.compare(text, isLocal ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            rows.append(row);
    }
    return rows;
}

} // namespace

// Names are found as paths are, by the rule of the row's kind: exactly in a local row, ignoring
// case in a cloud one. A display name of its own, a "\" in a local name and a path that the row
// was given are found too, and so is every row after more renames than the look-up keeps.
TEST(ListModelPaths, TheRowsOfANameAreFoundAsAPassFindsThem)
{
    test::ListModel model;
    const FileInfoList rows = {listedRow("a.txt"),       listedRow("B.txt"),
                               listedRow("back\\slash"), listedRow("Downloads", "Téléchargements"),
                               item("given.txt"),        cloudRow("Report.DOCX"),
                               cloudRow("report.docx"),  listedRow("b.txt")};
    model.appendBatch(rows);
    const QStringList texts = {"a.txt",           "A.TXT",       "B.txt",       "b.txt",
                               "x.txt",           "back\\slash", "slash",       "Downloads",
                               "Téléchargements", "given.txt",   "REPORT.docx", "missing"};
    // This path belongs to no row at first; the renames below bring it in and take it away again.
    QStringList paths = {"/folder/x.txt"};
    for (const FileInfo &row : rows) {
        if (row.kind & LocalMask)
            paths.append(row.filePath());
    }
    const auto expectAllFound = [&](const char *step) {
        SCOPED_TRACE(step);
        for (const QString &text : texts) {
            EXPECT_EQ(model.rowsNamed(text), rowsByPass(model, FileNameRole, text))
                << qPrintable(text);
            EXPECT_EQ(model.rowsShownAs(text), rowsByPass(model, DisplayNameRole, text))
                << qPrintable(text);
            EXPECT_EQ(model.showsDisplayName(text), model.containsRoleValue(DisplayNameRole, text))
                << qPrintable(text);
        }
        for (const QString &path : std::as_const(paths))
            EXPECT_EQ(model.rowsOfPath(path), rowsByPass(model, path)) << qPrintable(path);
    };

    expectAllFound("a batch");
    // Renames go to rows 0 and 1 in turn, two to "x.txt" and then two to "a.txt", so each one
    // really changes its row. The last two, 298 and 299, leave both rows as "a.txt", and "x.txt"
    // must then find nothing.
    for (int rename = 0; rename < 300; ++rename) {
        const int row = rename % 2;
        FileInfo renamed = model.m_rows.at(row);
        renamed.fileName = renamed.displayName = rename % 4 < 2 ? "x.txt" : "a.txt";
        renamed.setFilePath("/folder/" + renamed.fileName);
        ASSERT_TRUE(model.updateItem(renamed, model.index(row)));
    }
    expectAllFound("after more renames than the look-up keeps");
}

// Many rows that go at once, which a proxy takes out in one layout change, leave every other row
// found: by the lookup, which notes the ranges that went, and by a pass once they are more ranges
// than it notes.
TEST(ListModelPaths, TheRowsThatStayAfterManyGoAtOnceAreFound)
{
    struct Removal
    {
        const char *what;
        int ranges;
        int length;
    };
    for (const auto &[what, ranges, length] :
         {Removal{"in ranges that it notes", 100, 2}, Removal{"in more ranges", 300, 1}}) {
        SCOPED_TRACE(what);
        FileInfoList rows;
        for (int row = 0; row < 1'000; ++row)
            rows.append(listedRow(QString::number(row)));
        test::ListModel model;
        VeskSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        model.appendBatch(rows, PlainRows::Unknown, PathLookup::of(rows));
        QVector<int> gone;
        for (int range = 0; range < ranges; ++range) {
            // One row stays between neighbouring ranges, so that they cannot merge. With a length
            // of 2, rows 0, 1, 3, 4, 6 and 7 go first; with a length of 1, rows 0, 2 and 4.
            for (int row = 0; row < length; ++row)
                gone.append(range * (length + 1) + row);
        }
        ASSERT_TRUE(model.removeItems(gone));

        ASSERT_EQ(model.rowCount(), rows.size() - gone.size());
        // Runs over the original rows, including the removed ones, whose paths must find nothing.
        for (const FileInfo &row : std::as_const(rows)) {
            EXPECT_EQ(model.rowsOfPath(row.filePath()), rowsByPass(model, row.filePath()))
                << qPrintable(row.fileName);
        }
    }
}

// A long list is looked up in stretches, each on a thread of its own: a row is found in each.
TEST(ListModelPaths, EveryStretchOfALongListIsFound)
{
    constexpr int Rows = 150'001;
    FileInfoList rows;
    rows.reserve(Rows);
    for (int row = 0; row < Rows; ++row)
        rows.append(listedRow(QString::number(row)));
    test::ListModel model;
    model.appendBatch(rows, PlainRows::Unknown, PathLookup::of(rows));

    // Samples both ends and the rows around the quarter marks, where a mistake in an offset would
    // show. Four equal stretches, rounded up to 37,501 rows, would start at 0, 37,501, 75,002 and
    // 112,503.
    for (const int row : {0, 37'500, 37'501, 75'000, 75'002, 112'503, Rows - 1}) {
        EXPECT_THAT(model.rowsOfPath(rows.at(row).filePath()), ElementsAre(row)) << row;
        EXPECT_THAT(model.rowsNamed(rows.at(row).fileName), ElementsAre(row)) << row;
    }
}
