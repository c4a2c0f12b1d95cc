/*
 * Checks how the proxy sorts, groups and filters the rows of a list model, and how it stays in
 * step with changes below it. The ProxyModel tests use short lists, whose order can be read as
 * soon as a call returns. The LongList tests use enough rows for the order to be worked out on a
 * worker thread, so they wait until isOrdering() is false before they judge the result. These also
 * cover what happens when rows, sort, filter, source or the proxy itself change in the meantime,
 * and how replaceItems() swaps in a complete listing and then calls back.
 */
#include "support/listmodel.h"

#include "common/backgroundpool.h"
#include "support/testing.h"
#include "veskfilelist/recentfilter.h"
#include "veskfilelist/util/naturalorder.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QThreadPool>

using test::item;
using test::items;
using testing::ElementsAre;

namespace {

class ProxyModel : public testing::Test
{
protected:
    ProxyModel() { proxy.setSourceModel(&model); }

    QStringList shown() const { return test::displayNames(proxy); }
    // Sets the role and then sorts, returning the names as shown. The result is read at once,
    // which works only for lists short enough to be ordered within the call.
    QStringList sortedBy(int role, Qt::SortOrder order = Qt::AscendingOrder)
    {
        proxy.setSortRole(role);
        proxy.sort(0, order);
        return shown();
    }

    // The declaration order matters: members are destroyed in reverse, so the tester goes before
    // the proxy it watches, and the proxy before its source.
    test::ListModel model;
    VeskSortFilterProxyModel proxy;
    QAbstractItemModelTester tester{&proxy,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};
};

// Makes a row of a group, or with title set the heading of that group, which has no kind and is
// marked as grouped.
FileInfo inGroup(const QString &name, int group, int accessed, bool title = false)
{
    FileInfo info = item(name, title ? NoKind : LocalFileKind);
    info.group = group;
    info.grouped = title;
    info.accessTime = QDateTime::fromSecsSinceEpoch(accessed);
    return info;
}

} // namespace

TEST_F(ProxyModel, FixedRowsAndFoldersLeadInBothDirections)
{
    FileInfoList rows = items({"A10", "y/", "top2", "b1", "x/", "top1", "a2"});
    // Rows that are not sortable stay on top in either direction, ordered by their group number.
    // That puts "top1" first although it was added after "top2". Folders come next, and the
    // direction only reverses the order within the folders and within the files.
    rows[2].sortable = rows[5].sortable = false;
    rows[2].group = 2;
    rows[5].group = 1;
    model.appendItems(rows, false);

    EXPECT_THAT(shown(), ElementsAre("top1", "top2", "x", "y", "a2", "A10", "b1"));
    EXPECT_THAT(sortedBy(DisplayNameRole, Qt::DescendingOrder),
                ElementsAre("top1", "top2", "y", "x", "b1", "A10", "a2"));
}

TEST_F(ProxyModel, SortsByEachColumn)
{
    FileInfoList rows = items({"a", "b", "c", "d/"});
    // This size does not fit a signed 64-bit number, so a signed comparison would put the largest
    // file first.
    rows[0].size = quint64(1) << 63;
    rows[1].size = 1;
    rows[2].size = 2;
    rows[0].modifyTime = rows[1].accessTime = QDateTime::fromSecsSinceEpoch(10);
    // A time before the epoch still counts as a time: ascending, the row without one comes first,
    // then -10, then 10.
    rows[1].modifyTime = rows[0].accessTime = QDateTime::fromSecsSinceEpoch(-10, Qt::UTC);
    rows[0].path = "/p9";
    rows[1].path = "/P10";
    rows[2].path = "/p1";
    model.appendItems(rows, false);

    EXPECT_THAT(sortedBy(SizeRole), ElementsAre("d", "b", "c", "a"));
    EXPECT_THAT(sortedBy(ModifyTimeRole), ElementsAre("d", "c", "b", "a"));
    EXPECT_THAT(sortedBy(AccessTimeRole, Qt::DescendingOrder), ElementsAre("d", "b", "a", "c"));
    // Paths are compared naturally and without regard to case, so "/P10" follows "/p9".
    EXPECT_THAT(sortedBy(PathRole), ElementsAre("d", "c", "a", "b"));
    // Kind is the one column here that moves the folder: it comes last when ascending and first
    // when descending.
    EXPECT_EQ(sortedBy(KindRole).last(), "d");
    EXPECT_EQ(sortedBy(KindRole, Qt::DescendingOrder).first(), "d");
}

TEST_F(ProxyModel, TheDocumentCentreTurnsAccessTimesRound)
{
    test::setOption("product/docCenter", true);
    model.appendItems({inGroup("old", -1, 1), inGroup("new", -1, 2)}, false);

    // With the option on, an ascending sort by access time gives the newest first, the reverse of
    // the usual direction.
    EXPECT_THAT(sortedBy(AccessTimeRole), ElementsAre("new", "old"));
}

TEST_F(ProxyModel, GroupsStayNewestFirstUnderTheirTitles)
{
    model.appendItems({inGroup("a", 2, 11), inGroup("y", 1, 21), inGroup("older", 2, 19, true),
                       inGroup("x", 1, 22), inGroup("newer", 1, 29, true)},
                      false);

    EXPECT_THAT(shown(), ElementsAre("newer", "x", "y", "older", "a"));
    // Sorting reorders rows inside a group only. "y" and "x" swap, while each title stays on top
    // of its group and the groups keep their places.
    EXPECT_THAT(sortedBy(DisplayNameRole, Qt::DescendingOrder),
                ElementsAre("newer", "y", "x", "older", "a"));

    // The point holds the first shown row and the number of rows, title included. Group 1 fills
    // rows 0 to 2, giving (0, 3), and group 2 follows at row 3 with two rows. A group without rows
    // gives -1 and 0.
    for (const auto &[group, range] :
         {std::pair(1, QPoint(0, 3)), {2, QPoint(3, 2)}, {3, QPoint(-1, 0)}, {-1, QPoint(-1, 0)}}) {
        QPoint found;
        proxy.groupRowRange(group, &found.rx(), &found.ry());
        EXPECT_EQ(found, range) << group;
    }
}

TEST_F(ProxyModel, AGroupsTitleShowsOnlyOverRowsThatAreShown)
{
    model.appendItems({inGroup("today", 1, 29, true), inGroup("a.docx", 1, 28),
                       inGroup("b.pdf", 1, 27), inGroup("earlier", 2, 19, true),
                       inGroup("c.pdf", 2, 18)},
                      false);

    EXPECT_TRUE(proxy.setDocumentTypeFilter(RecentFilterDocuments));
    EXPECT_THAT(shown(), ElementsAre("today", "a.docx"));
    EXPECT_TRUE(proxy.setDocumentTypeFilter(RecentFilterPdf));
    EXPECT_THAT(shown(), ElementsAre("today", "b.pdf", "earlier", "c.pdf"));
    EXPECT_TRUE(proxy.setDocumentTypeFilter(RecentFilterPresentations));
    // No row passes, so both titles vanish too and the list is empty.
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.clearWildcardFilter();
    EXPECT_TRUE(proxy.setNameFilter("*.docx"));
    EXPECT_THAT(shown(), ElementsAre("today", "a.docx"));
}

// The sort keys are a cache, and must follow every kind of change.
TEST_F(ProxyModel, StaysInOrderThroughRandomChanges)
{
    // The fixed seed makes each run take the same steps, so the step number in a failure can be
    // reached again.
    QRandomGenerator random(4);
    const auto randomItem = [&] {
        // About three names in four end in "doc" and pass the filter set below. Mixed case and
        // numbers of differing length exercise the natural order.
        FileInfo info = item(QString("%1%2.%3")
                                 .arg(QChar("aAbB"[random.bounded(4)]))
                                 .arg(random.bounded(300))
                                 .arg(random.bounded(4) ? "doc" : "txt"));
        info.size = random.bounded(1000);
        info.path = '/' + QString::number(random.bounded(20));
        info.accessTime = QDateTime::fromSecsSinceEpoch(random.bounded(1000), Qt::UTC);
        return info;
    };
    // Works out the expected order from the records alone, without the cached keys. It needs no
    // rule for folders, titles or direction, as the changes below create only plain files and sort
    // ascending.
    const auto isLess = [this](const FileInfo &a, const FileInfo &b) {
        if (proxy.sortRole() == SizeRole)
            return a.size < b.size;
        return VeskFileListUtil::naturalLessThan(roleValue(a, proxy.sortRole()).toString(),
                                                 roleValue(b, proxy.sortRole()).toString());
    };
    // The bound is one past the last row, so now and then the index is invalid and the change has
    // to cope with it. It also keeps the range from being empty when the model has no rows.
    const auto anyRow = [&] { return model.index(random.bounded(model.rowCount() + 1)); };
    const std::function<void()> changes[] = {
        [&] {
            model.appendItems({randomItem(), randomItem(), randomItem()}, random.bounded(2));
        },
        [&] { model.insertItemSorted(randomItem(), false); },
        [&] { model.updateItem(randomItem(), anyRow()); },
        [&] { model.setData(anyRow(), randomItem().displayName, DisplayNameRole); },
        [&] { model.removeRow(anyRow().row()); },
        [&] { proxy.removeRows(random.bounded(20), 2); },
        [&] {
            sortedBy(std::array{DisplayNameRole, SizeRole, PathRole}[random.bounded(3)]);
        },
    };
    proxy.setNameFilter("*.doc");

    for (int step = 0; step < 600; ++step) {
        changes[random.bounded(int(std::size(changes)))]();

        FileInfoList rows;
        for (int row = 0; row < proxy.rowCount(); ++row)
            rows.append(*VeskAbstractListContentModel::itemOf(proxy.index(row, 0)));
        // Equal neighbours pass, since only a row that is strictly less than the one before it
        // breaks the order.
        ASSERT_TRUE(std::is_sorted(rows.cbegin(), rows.cend(), isLess)) << step;
        // A sorted list could still lack rows, so the number shown is compared with the number of
        // source rows that pass the filter.
        ASSERT_EQ(rows.size(),
                  std::count_if(model.items().begin(), model.items().end(),
                                [](const FileInfo &row) { return row.fileName.endsWith("doc"); }));
    }
}

TEST_F(ProxyModel, AChangeThatMovesNoRowIsNoLayoutChange)
{
    model.appendItems(items({"c", "a", "b"}), false);
    int layouts = 0;
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&] { ++layouts; });

    // The hover state plays no part in the order, so this must not make views lay out their rows
    // again.
    model.setHoverState(model.index(2), 1);

    EXPECT_EQ(layouts, 0);
}

TEST_F(ProxyModel, FollowsAnotherSourceAndOutlivesIt)
{
    model.appendItems(items({"b", "a", "c"}), false);
    {
        test::ListModel other(items({"z", "y", "x"}));
        proxy.setSourceModel(&other);
        // The proxy watches the other model by now, so a removal here must not reach its rows. It
        // shows only after the switch back, when "c" is missing.
        model.removeRow(2);
        EXPECT_THAT(shown(), ElementsAre("x", "y", "z"));
    }
    // The source was destroyed while still set, and the proxy has to be left empty rather than
    // refer to its rows.
    EXPECT_FALSE(proxy.lastIndex().isValid());
    proxy.setSourceModel(&model);
    EXPECT_THAT(shown(), ElementsAre("a", "b"));
}

TEST_F(ProxyModel, RemovesTheShownRowsAndNoOthers)
{
    model.appendItems(items({"c.doc", "b.txt", "a.doc", "d.doc"}), false);
    proxy.setNameFilter("*.doc");

    // Three rows are shown, so two from row 2 run past the end. The proxy refuses such a range as
    // a whole, whereas the list model trims one that starts inside the list.
    EXPECT_FALSE(proxy.removeRows(2, 2));
    // Shown rows 0 and 1 are "a.doc" and "c.doc", source rows 2 and 0. They are not adjacent in
    // the source, and the hidden "b.txt" between them has to stay.
    EXPECT_TRUE(proxy.removeRows(0, 2));
    EXPECT_THAT(test::displayNames(model), ElementsAre("b.txt", "d.doc"));
}

TEST_F(ProxyModel, WildcardsChooseFilesAndNeverHideFolders)
{
    model.appendItems(
        items({"dir/", "a.c++", "a.DOC", "a.docx", "b(1).txt", "README", "report1.txt", "x.lnk"}),
        false);
    // The folder is shown first, so this leaves the files.
    const QStringList all = shown().mid(1);
    const std::pair<const char *, QStringList> cases[] = {
        {"*.doc", {"a.DOC"}},
        {"*.docx ;*.doc", {"a.DOC", "a.docx"}},
        {"*.docx;;", {"a.docx"}},
        {"report*.txt", {"report1.txt"}},
        {"*.c++; ?(1).txt", {"a.c++", "b(1).txt"}},
        {"*.do??", {"a.docx"}},
        {"*.lnk", {"x.lnk"}},
        {"[a-z", {}},
        {"*.docx;*.*", all},
        {"*", all},
        {"", all},
    };
    for (const auto &[wildcards, files] : cases) {
        EXPECT_TRUE(proxy.setNameFilter(wildcards)) << wildcards;
        EXPECT_EQ(shown(), QStringList{"dir"} + files) << wildcards;
    }
}

TEST_F(ProxyModel, AMalformedFilterChangesNothing)
{
    model.appendItems(items({"a.doc", "b.txt"}), false);
    proxy.setNameFilter("*.doc");

    EXPECT_FALSE(proxy.setNameFilter(" ; ;"));
    // An unpaired surrogate is not valid text. As with a filter made only of separators, the call
    // reports failure and the filter set before stays in force.
    EXPECT_FALSE(proxy.setNameFilter(QString("a*") + QChar(0xd800)));
    EXPECT_THAT(shown(), ElementsAre("a.doc"));
}

TEST(WildcardToRegExp, GivesOneAlternativeForEachPattern)
{
    // A leading asterisk is dropped because the expression is tied only to the end of the name:
    // "*.pdf" becomes "[.]pdf$". Several patterns are joined as alternatives, and a pattern that
    // accepts every name gives an empty expression.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"*.*;", ""},
        {" *.pdf; ", "[.]pdf$"},
        {"*.tev; *.tez;", "[.]tev$|[.]tez$"},
        {"a*.c+?", "a.*[.]c\\+.$"},
    };
    for (const auto &[wildcards, expression] : cases)
        EXPECT_EQ(VeskSortFilterProxyModel::wildcardToRegExp(wildcards), expression);
}

TEST_F(ProxyModel, ALinkIsFilteredByItsTarget)
{
    FileInfoList rows = items({"notes", "trap.docx", "unknown.docx"});
    rows[0].isLink = rows[1].isLink = rows[2].isLink = true;
    // "notes" passes through its target although its own name does not match, and "trap.docx" is
    // hidden because its target is a text file. The third link has no target name and is judged by
    // its own.
    rows[0].linkTargetName = "a.docx";
    rows[1].linkTargetName = "a.txt";
    model.appendItems(rows, false);

    proxy.setNameFilter("*.docx");

    EXPECT_THAT(shown(), ElementsAre("notes", "unknown.docx"));
}

TEST_F(ProxyModel, DisabledPdfIsHiddenOnlyWithoutANameFilter)
{
    test::setOption("switches/DisablePDF", true);
    model.appendItems(items({"x.pdf", "y.PDF"}), false);
    // The option hides only the lower-case ending. A name filter that asks for PDF files overrides
    // it and, as it ignores case, shows both.
    EXPECT_THAT(shown(), ElementsAre("y.PDF"));

    proxy.setNameFilter("*.pdf");
    EXPECT_THAT(shown(), ElementsAre("x.pdf", "y.PDF"));
}

TEST_F(ProxyModel, TheDocumentFilterNarrowsTheNameFilter)
{
    model.appendItems(items({"a.docx", "abcofd", "b.XLSX", "c.uof", "d.pdf"}), false);

    proxy.setDocumentTypeFilter(RecentFilterOfd);
    // The name has no dot, so the type filter goes by how the name ends and not by a separate
    // extension.
    EXPECT_THAT(shown(), ElementsAre("abcofd"));
    proxy.setDocumentTypeFilter(RecentFilterSpreadsheets);
    EXPECT_THAT(shown(), ElementsAre("b.XLSX", "c.uof"));
    // Both filters have to accept a row: the name filter admits "c.uof" and "d.pdf", and of these
    // only the first is a spreadsheet.
    proxy.setNameFilter("*.uof;*.pdf");
    EXPECT_THAT(shown(), ElementsAre("c.uof"));
    proxy.clearWildcardFilter();
    model.refreshContent();
    // The type filter has been lifted while the name filter still holds, which brings back "d.pdf"
    // but not "a.docx".
    EXPECT_THAT(shown(), ElementsAre("c.uof", "d.pdf"));
    proxy.setDocumentTypeFilter(RecentFilterNone);
    // Choosing no document type lifts the name filter as well, so the five rows are back.
    EXPECT_EQ(proxy.rowCount(), 5);
}

TEST_F(ProxyModel, TypeAheadWrapsRoundAndSkipsTheCurrentRow)
{
    EXPECT_FALSE(proxy.findNextRow(DisplayNameRole, "a", 0).isValid());
    model.appendItems(items({"ad", "ab", "ac"}), false);

    // Each case gives the prefix, the current row and the row expected, over "ab", "ac", "ad".
    // From row 2, "a" wraps round to row 0. "ac" from row 1 finds nothing, as its only match is
    // the current row. A current row of -1 acts like row 0, so the search gives row 1, and one
    // beyond the end finds nothing.
    const std::tuple<const char *, int, int> cases[] = {
        {"A", 1, 2}, {"a", 2, 0}, {"ac", 2, 1}, {"ac", 1, -1}, {"a", -1, 1}, {"ab", 7, -1},
    };
    for (const auto &[prefix, current, found] : cases)
        EXPECT_EQ(proxy.findNextRow(DisplayNameRole, prefix, current).row(), found) << prefix;
}

namespace {

// A list long enough to be ordered on a worker, in the order that a listing gives.
class LongList : public testing::Test
{
protected:
    static constexpr int Rows = 60'000;

    LongList()
    {
        FileInfoList rows;
        rows.reserve(Rows);
        for (int row = 0; row < Rows; ++row) {
            // The zero padding makes plain text order, natural order and source order agree, so
            // tests can name the file expected in a row.
            FileInfo info = item(QString("f%1.txt").arg(row, 6, 10, QChar('0')));
            // 7919 shares no factor with 60,000, so each size from 0 to 59,999 occurs once and
            // sorting by size has no ties. The largest product, 475,132,081, still fits an int.
            info.size = quint64((row * 7919) % Rows);
            rows.append(info);
        }
        model.appendItemsByReset(rows);
        // A constructor cannot use the ASSERT macros, which return from the function they are in.
        EXPECT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
        proxy.setSourceModel(&model);
        EXPECT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
    }

    QString nameAt(int row) const { return proxy.itemAt(row).fileName; }
    // Whether every row is shown once, in the order of the sort role and direction.
    bool isInOrder() const
    {
        const auto isLess = [&](const FileInfo &a, const FileInfo &b) {
            return proxy.sortRole() == SizeRole ? a.size < b.size : a.fileName < b.fileName;
        };
        // For a descending order the neighbours are swapped rather than the comparison negated, so
        // that equal rows pass in both directions.
        const bool ascending = proxy.sortOrder() == Qt::AscendingOrder;
        for (int row = 1; row < proxy.rowCount(); ++row) {
            const FileInfo &a = proxy.itemAt(ascending ? row - 1 : row);
            const FileInfo &b = proxy.itemAt(ascending ? row : row - 1);
            if (isLess(b, a))
                return false;
        }
        // Holds only while no filter hides rows; tests that set one have to count for themselves.
        return proxy.rowCount() == model.rowCount();
    }

    test::ListModel model;
    VeskSortFilterProxyModel proxy;
};

} // namespace

TEST_F(LongList, ShowsTheLastOrderUntilTheNewOneComesAndKeepsItsRowsSelected)
{
    QItemSelectionModel selection(&proxy);
    selection.select(proxy.index(1, 0), QItemSelectionModel::Select);
    selection.setCurrentIndex(proxy.index(5, 0), QItemSelectionModel::NoUpdate);
    int layouts = 0;
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&] { ++layouts; });

    proxy.setSortRole(SizeRole);
    proxy.sort(0, Qt::DescendingOrder);

    EXPECT_TRUE(proxy.isOrdering());
    // The old order stays readable while the worker is busy. The row of size 0 is still on top,
    // although a descending sort by size will put it last.
    EXPECT_EQ(nameAt(0), "f000000.txt");
    ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
    // Setting the role and then sorting must lead to a single layout change.
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(isInOrder());
    EXPECT_THAT(selection.selectedIndexes(), testing::SizeIs(1));
    // The selection has to follow the file and not the row number, so both names are those of the
    // rows chosen before the sort.
    EXPECT_EQ(proxy.itemAt(selection.selectedIndexes().value(0).row()).fileName, "f000001.txt");
    EXPECT_EQ(proxy.itemAt(selection.currentIndex().row()).fileName, "f000005.txt");
}

// The answer of the worker was worked out on the rows as they were before these changes.
TEST_F(LongList, RowsThatChangeWhileTheOrderIsWorkedOutAreNeitherLostNorMisplaced)
{
    proxy.sort(0, Qt::DescendingOrder);
    // Lets queued work run, so that the order is under way before the rows change.
    QCoreApplication::processEvents();

    model.insertItemSorted(item("f999999.txt"), false);
    model.updateItem(item("g.txt"), model.index(3));
    const QString removed = model.items().at(10).fileName;
    model.removeRow(10);
    EXPECT_TRUE(proxy.isOrdering());
    ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));

    EXPECT_TRUE(isInOrder());
    // In descending order the renamed row comes first and the inserted one second, though the
    // worker was given neither.
    EXPECT_EQ(nameAt(0), "g.txt");
    EXPECT_EQ(nameAt(1), "f999999.txt");
    EXPECT_FALSE(test::displayNames(proxy).contains(removed));
    // Every 997th source row is mapped to the proxy and back, which fails if the two directions of
    // the mapping disagree.
    for (int row = 0; row < model.rowCount(); row += 997)
        EXPECT_EQ(proxy.mapToSource(proxy.mapFromSource(model.index(row))).row(), row);
}

TEST_F(LongList, AnOrderThatALaterChangeOverturnsIsNeverShown)
{
    QStringList firstRows;
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged,
                     [&] { firstRows.append(nameAt(0)); });

    proxy.sort(0, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    proxy.sort(0, Qt::AscendingOrder);
    ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));

    // Had the descending order been shown even for a moment, a layout change would have recorded
    // another first row. No layout change at all passes too.
    EXPECT_THAT(firstRows, testing::Each(QString("f000000.txt")));
    EXPECT_TRUE(isInOrder());
}

TEST_F(LongList, ANewListingIsShownByOneResetOnceItIsInOrder)
{
    proxy.setNameFilter("*.txt");
    ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
    int resets = 0;
    QObject::connect(&proxy, &QAbstractItemModel::modelReset, [&] { ++resets; });
    FileInfoList rows = model.items();
    rows.append(item("a.doc"));
    std::reverse(rows.begin(), rows.end());

    model.clearItems();
    model.appendItemsByReset(rows);
    EXPECT_EQ(proxy.rowCount(), 0);
    ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));

    // One reset belongs to the clearing and the other to the listing, which arrives already sorted
    // and filtered. Until then the proxy shows no rows rather than unsorted ones.
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(nameAt(0), "f000000.txt");
    EXPECT_EQ(proxy.rowCount(), Rows);
}

TEST_F(LongList, AProxyThatGoesWhileItsOrderIsWorkedOutIsNeverAnswered)
{
    auto doomed = std::make_unique<VeskSortFilterProxyModel>();
    doomed->setSourceModel(&model);
    QCoreApplication::processEvents();
    ASSERT_TRUE(doomed->isOrdering());

    doomed.reset();
    // Waits for the worker to finish and then delivers what it may have posted, so that an answer
    // to the destroyed proxy would do its damage inside this test.
    BackgroundPool::threads().waitForDone();
    QCoreApplication::processEvents();

    EXPECT_EQ(proxy.rowCount(), Rows);
}

namespace {

// The rows of the fixture in the reverse order, with one more: a complete listing that replaces
// its first batch.
FileInfoList completeListing(const FileInfoList &rows)
{
    FileInfoList listing(rows.crbegin(), rows.crend());
    // Sorts ahead of every name in the fixture, so finding it in the first row of an ascending
    // list proves that the listing was installed.
    listing.append(item("a.doc"));
    return listing;
}

} // namespace

// The rows that the user sees stay until the listing is in order, and a persistent index (a
// selection, an editor) stays on its file.
TEST_F(LongList, ACompleteListingShowsInOrderByOneLayoutChangeWhileTheFirstBatchStays)
{
    const FileInfoList listing = completeListing(model.items());
    model.clearItems();
    model.appendItemsByReset(listing.mid(0, 2'000));
    // The first batch holds "f058000.txt" to "f059999.txt", so row 1,500 is "f059500.txt". In the
    // complete listing it moves to row 59,501, behind "a.doc" and the 59,500 files before it.
    const QPersistentModelIndex kept = proxy.index(1'500, 0);
    const QString keptPath = proxy.itemAt(kept.row()).filePath();
    int fewestRows = proxy.rowCount();
    int resets = 0;
    int layouts = 0;
    // Sampled at each signal that could expose a shrunken list, so that even a brief emptying of
    // the view would be noticed.
    const auto count = [&] { fewestRows = std::min(fewestRows, proxy.rowCount()); };
    QObject::connect(&proxy, &QAbstractItemModel::rowsRemoved, count);
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&] {
        ++layouts;
        count();
    });
    QObject::connect(&proxy, &QAbstractItemModel::modelReset, [&] {
        ++resets;
        count();
    });
    int installed = 0;

    model.replaceItems(listing, [&] {
        ++installed;
        // The callback may run only once the proxy shows the complete listing, not merely when the
        // source holds it.
        EXPECT_EQ(proxy.rowCount(), Rows + 1);
    });
    EXPECT_TRUE(proxy.isOrdering());
    EXPECT_EQ(proxy.rowCount(), 2'000);
    EXPECT_EQ(installed, 0);
    ASSERT_TRUE(test::waitFor([&] { return installed == 1; }));

    EXPECT_FALSE(proxy.isOrdering());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(fewestRows, 2'000);
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(proxy.itemAt(kept.row()).filePath(), keptPath);
    EXPECT_EQ(nameAt(0), "a.doc");
    EXPECT_TRUE(isInOrder());
    for (int row = 0; row < model.rowCount(); row += 997)
        EXPECT_EQ(proxy.mapToSource(proxy.mapFromSource(model.index(row))).row(), row);
}

// Where each row goes travels with the change as a value: kept past it, it still tells which row
// each of the source's rows and each shown row became, told by the worker's numbers (a first
// batch that the lookup followed) or by path (a long one that it did not), a row that came while
// the listing was ordered included, and a row that the listing lacks gone.
TEST_F(LongList, WhereACompleteListingPutsEachRowIsAValueThatHoldsAfterTheChange)
{
    const FileInfoList rows = model.items();
    for (const int firstRows : {2'000, Rows}) {
        SCOPED_TRACE(firstRows);
        FileInfoList listing = completeListing(rows);
        FileInfoList first = listing.mid(0, firstRows);
        // This row is missing from the first batch but present in the listing, and is inserted
        // below while the order is worked out. The next line does the opposite and takes from the
        // listing a row that the batch keeps.
        const FileInfo cameMeanwhile = first.takeAt(firstRows / 3);
        const QString gone = listing.takeAt(firstRows / 7).filePath();
        model.clearItems();
        model.appendItemsByReset(first);
        ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        std::optional<SourceRowsAfter> sourceAfter;
        QStringList sourceBefore;
        const auto keepSource =
            QObject::connect(&model, &VeskAbstractListContentModel::rowsAboutToMove,
                             [&](const SourceRowsAfter &after) {
                                 sourceAfter = after;
                                 // The signal comes before the rows are exchanged, so the model
                                 // can still tell which path each old row had.
                                 for (const FileInfo &row : model.items())
                                     sourceBefore.append(row.filePath());
                             });
        std::optional<ShownRowsAfter> shownAfter;
        QStringList shownBefore;
        const auto keepShown =
            QObject::connect(&proxy, &VeskSortFilterProxyModel::rowsAboutToBeReplaced,
                             [&](const ShownRowsAfter &after) {
                                 shownAfter = after;
                                 for (int row = 0; row < proxy.rowCount(); ++row)
                                     shownBefore.append(proxy.itemAt(row).filePath());
                             });
        bool installed = false;

        model.replaceItems(listing, [&] { installed = true; });
        model.insertItemSorted(cameMeanwhile, false);
        ASSERT_TRUE(test::waitFor([&] { return installed; }));
        // The handlers write to variables of this pass of the loop, so they must not outlive it.
        QObject::disconnect(keepSource);
        QObject::disconnect(keepShown);

        ASSERT_TRUE(sourceAfter && shownAfter);
        // The first batch is one row short, and the row inserted meanwhile makes up the number.
        ASSERT_EQ(sourceBefore.size(), firstRows);
        for (int row = 0; row < sourceBefore.size(); ++row) {
            const int after = sourceAfter->rowAfter(row);
            if (sourceBefore.at(row) == gone) {
                EXPECT_EQ(after, -1);
                continue;
            }
            ASSERT_GE(after, 0) << row;
            EXPECT_EQ(model.items().at(after).filePath(), sourceBefore.at(row));
        }
        for (int row = 0; row < shownBefore.size(); row += 7) {
            int goneRows = 0;
            // Asks about one shown row at a time. The answer is its range among the new rows, or
            // no range and a count of one if the row has gone.
            const RowRanges ranges = shownAfter->of({{row, row}}, &goneRows);
            if (shownBefore.at(row) == gone) {
                EXPECT_EQ(goneRows, 1);
                EXPECT_THAT(ranges, testing::IsEmpty());
                continue;
            }
            ASSERT_THAT(ranges, testing::SizeIs(1)) << row;
            EXPECT_EQ(ranges.first().first, ranges.first().second);
            EXPECT_EQ(proxy.itemAt(ranges.first().first).filePath(), shownBefore.at(row));
        }
        EXPECT_TRUE(shownBefore.contains(cameMeanwhile.filePath()));
        EXPECT_TRUE(shownBefore.contains(gone));
    }
}

// The proxy set last orders the listing; another one over the same source shows it whole and in
// its own order all the same.
TEST_F(LongList, AnotherProxyOverTheSameSourceShowsACompleteListingInOrder)
{
    VeskSortFilterProxyModel ordering;
    ordering.setSourceModel(&model);
    ordering.sort(0, Qt::DescendingOrder);
    ASSERT_TRUE(test::waitFor([&] { return !ordering.isOrdering(); }));
    bool installed = false;

    model.replaceItems(completeListing(model.items()), [&] { installed = true; });
    // The callback alone is not enough here, as the fixture's proxy may still be working out its
    // own order.
    ASSERT_TRUE(test::waitFor([&] { return installed && !proxy.isOrdering(); }));

    EXPECT_TRUE(isInOrder());
    EXPECT_EQ(nameAt(0), "a.doc");
    EXPECT_EQ(ordering.rowCount(), Rows + 1);
    // The other proxy sorts in descending order, which puts "a.doc" in its last row.
    EXPECT_EQ(ordering.itemAt(Rows).fileName, "a.doc");
}

// Whether all rows are sized alike is counted with the order, on the worker.
TEST_F(LongList, ACompleteListingTellsWhetherAllItsRowsAreSizedAlike)
{
    const FileInfoList plain = completeListing(model.items());
    FileInfoList withOther = plain;
    withOther[Rows / 2].layoutFlag = true;
    // The odd row comes first, so the second listing also proves that the answer returns to true
    // and is not merely left at its initial value.
    for (const bool hasOther : {true, false}) {
        bool installed = false;
        model.replaceItems(hasOther ? withOther : plain, [&] { installed = true; });
        ASSERT_TRUE(test::waitFor([&] { return installed; }));
        EXPECT_EQ(model.hasOnlyPlainRows(), !hasOther);
    }

    const QModelIndex first = model.index(0);
    FileInfo hidden = *VeskAbstractListContentModel::itemOf(first);
    // A single changed row must clear the answer too, without a new listing.
    hidden.layoutFlag = true;
    model.updateItem(hidden, first);
    EXPECT_FALSE(model.hasOnlyPlainRows());
}

TEST_F(LongList, ASortAskedForWhileACompleteListingIsOrderedIsTheOneItShowsIn)
{
    bool installed = false;
    model.replaceItems(completeListing(model.items()), [&] { installed = true; });
    // The listing was requested under the ascending order. It must appear in the order asked for
    // last, with "a.doc" at the end.
    proxy.sort(0, Qt::DescendingOrder);
    ASSERT_TRUE(test::waitFor([&] { return installed; }));

    EXPECT_EQ(nameAt(Rows), "a.doc");
    EXPECT_TRUE(isInOrder());
}

TEST_F(LongList, ACompleteListingThatIsNoLongerAwaitedIsNeverInstalled)
{
    // Three ways to overtake a pending listing: dropping it, adding rows by a reset, and asking
    // for another listing. In each case its callback must never run and its rows must not appear.
    const std::pair<const char *, std::function<void()>> overtakers[] = {
        {"dropped", [&] { model.dropPendingItems(); }},
        {"another source's rows", [&] { model.appendItemsByReset(items({"x.doc"})); }},
        {"a later listing", [&] { model.replaceItems(items({"y.doc"}), [] {}); }},
    };
    for (const auto &[overtaker, overtake] : overtakers) {
        SCOPED_TRACE(overtaker);
        bool installed = false;
        model.replaceItems(completeListing(model.items()), [&] { installed = true; });

        overtake();
        BackgroundPool::threads().waitForDone();
        ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));

        EXPECT_FALSE(installed);
        EXPECT_NE(test::displayNames(proxy).value(0), "a.doc");
    }
}

TEST(ListContentModel, ReplacesItsRowsAtOnceWhenNoProxyWatches)
{
    test::ListModel model(items({"b.doc", "c.doc"}));
    FileInfoList listing;
    for (int row = 0; row < 30'000; ++row)
        listing.append(item(QString("f%1.txt").arg(row)));
    bool installed = false;

    // With no proxy to work out an order, the rows are in place and the callback has run by the
    // time the call returns. The callback itself checks that the model already holds the new rows.
    model.replaceItems(listing, [&] { installed = model.rowCount() == listing.size(); });

    EXPECT_TRUE(installed);
}

namespace {

bool passesDocFilter(const FileInfo &row)
{
    return row.fileName.endsWith(".doc");
}

} // namespace

// Whatever was pending when a complete listing came, and whatever then happens to the listing or
// to the rows, the list comes to rest in the order and under the filter asked for, with every row
// that passes.
TEST_F(LongList, APassThatWasPendingWhenACompleteListingCameIsRunAtRest)
{
    const FileInfoList fixture = model.items();
    bool filtered = false;
    // Each of the three pending passes is combined with each of the three events below, which
    // makes nine rounds. What counts is the state at rest, so a round does not ask whether the
    // listing was installed.
    const std::pair<const char *, std::function<void()>> pendings[] = {
        {"a sort", [&] { proxy.sort(0, Qt::DescendingOrder); }},
        {"a filter",
         [&] {
             proxy.setNameFilter("*.doc");
             filtered = true;
         }},
        {"a reset", [&] { model.appendItemsByReset(items({"b.doc"})); }},
    };
    const std::pair<const char *, std::function<void()>> overtakers[] = {
        {"the listing is dropped", [&] { model.dropPendingItems(); }},
        {"a row comes", [&] { model.insertItemSorted(item("n.doc"), false); }},
        {"a row goes", [&] { model.removeRow(0); }},
    };
    for (const auto &[pending, makePending] : pendings) {
        for (const auto &[overtaker, overtake] : overtakers) {
            SCOPED_TRACE(std::string(pending) + ", then " + overtaker);
            // Puts rows, filter and direction back, so that no round inherits the state left by
            // the one before.
            model.clearItems();
            model.appendItemsByReset(fixture);
            proxy.setNameFilter({});
            proxy.sort(0, Qt::AscendingOrder);
            filtered = false;
            ASSERT_TRUE(test::waitFor([&] { return !proxy.isOrdering(); }));
            QAbstractItemModelTester tester(
                &proxy, QAbstractItemModelTester::FailureReportingMode::Warning);

            makePending();
            ASSERT_TRUE(proxy.isOrdering());
            bool installed = false;
            model.replaceItems(completeListing(model.items()), [&] { installed = true; });
            overtake();
            BackgroundPool::threads().waitForDone();
            ASSERT_TRUE(test::waitFor([&] {
                // One finished pass may start another, so the pool is drained again on each check
                // and not just once.
                BackgroundPool::threads().waitForDone();
                return !proxy.isOrdering();
            }));

            const FileInfoList &rows = model.items();
            // The expected number comes from the rows the model ends up with, whichever listing
            // won.
            const auto passing =
                filtered ? std::count_if(rows.begin(), rows.end(), passesDocFilter) : rows.size();
            EXPECT_EQ(proxy.rowCount(), passing);
            const bool ascending = proxy.sortOrder() == Qt::AscendingOrder;
            bool inOrder = true;
            bool onlyPassing = true;
            for (int row = 0; row < proxy.rowCount(); ++row) {
                onlyPassing = onlyPassing && (!filtered || passesDocFilter(proxy.itemAt(row)));
                if (row > 0) {
                    const FileInfo &a = proxy.itemAt(ascending ? row - 1 : row);
                    const FileInfo &b = proxy.itemAt(ascending ? row : row - 1);
                    // The comparison is strict, which also catches a row shown twice, since the
                    // file names in a round are distinct.
                    inOrder = inOrder && a.fileName < b.fileName;
                }
            }
            EXPECT_TRUE(inOrder);
            EXPECT_TRUE(onlyPassing);
        }
    }
}

// Many rows that go at once, scattered over a long list, go in one layout change: the others stay
// shown in their order, and the current row keeps its record.
TEST_F(LongList, ManyRowsThatGoLeaveTheOthersShownInTheirOrder)
{
    QAbstractItemModelTester tester(&proxy,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    QItemSelectionModel selection(&proxy);
    selection.setCurrentIndex(proxy.index(Rows / 2, 0), QItemSelectionModel::NoUpdate);
    const QString current = nameAt(Rows / 2);
    int resets = 0;
    int layouts = 0;
    QObject::connect(&proxy, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&] { ++layouts; });
    QVector<int> gone;
    // Takes 619 rows, each 97 after the last. Row 30,000, the current one, is not among them: the
    // nearest are 29,980 and 30,077. With 310 rows gone before it, it ends up at row 29,690.
    for (int row = 7; row < Rows; row += 97)
        gone.append(row);

    ASSERT_TRUE(model.removeItems(gone));

    // The rows that stay keep their relative order, so the change is complete when the call
    // returns and nothing is left to a worker.
    EXPECT_FALSE(proxy.isOrdering());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(proxy.rowCount(), Rows - gone.size());
    EXPECT_TRUE(isInOrder());
    EXPECT_EQ(nameAt(selection.currentIndex().row()), current);
    for (int row = 0; row < model.rowCount(); row += 997)
        EXPECT_EQ(proxy.mapToSource(proxy.mapFromSource(model.index(row))).row(), row);
}
