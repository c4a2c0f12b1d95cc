/*
 * Checks the list view as a whole: its pages without rows, mouse, keyboard and wheel input,
 * selections, layout, scrolling, drag and drop, the detail header and the key predictor. Most
 * tests build a rig with numbered items, act on the view or the model, and compare row rectangles,
 * selected names or recorded signals. Tests of large lists use enough rows to leave Qt's ordinary
 * path, and first assert that they did, since otherwise they would prove nothing. Layouts may
 * finish later in the event loop, so rectangles are read after waiting or after events were
 * processed.
 */
#include "support/filelistrig.h"
#include "support/testing.h"
#include "veskfilelist/veskfileview/sources/veskeverythingsearchwrapper.h"
#include "veskfilelist/veskfileview/views/pagelayout.h"
#include "veskfilelist/veskfileview/views/veskkeypredictor.h"

#include <QApplication>
#include <QMimeData>
#include <QMovie>
#include <QScrollBar>
#include <QSignalSpy>

using test::FileListRig;

namespace {

constexpr provider::ViewMode AllModes[] = {provider::DetailsMode, provider::CoverMode,
                                           provider::LargeIconsMode, provider::ExtraLargeIconsMode};

// The names are the bare numbers, without padding.
FileInfoList numbered(int count)
{
    FileInfoList items;
    for (int i = 0; i < count; ++i)
        items.append(test::item(QString::number(i)));
    return items;
}

TEST(FileListView, PagesSayWhyThereAreNoRows)
{
    FileListRig rig({});
    rig.view->setSearchMode(true, "<b>%1");
    // State 4 comes last on purpose: it is the page with the search text, which is read after the
    // loop. The other pages ignore that text.
    for (const int state : {1, 3, 8, 9, 4}) {
        rig.view->setStateType(state);
        rig.view->grab(); // warns of what the theme lacks
        EXPECT_EQ(rig.view->pageTexts().size(), state == 3 ? 2 : 1);
    }
    // The text is shown as typed: "<b>" is not taken for markup, nor "%1" for a place to fill in.
    EXPECT_TRUE(rig.view->pageTexts().first().contains("\"<b>%1\""));

    rig.view->setLoading(true);
    // The page stays blank at first. The animation and its text come after a delay, so a quick
    // search does not flicker.
    EXPECT_EQ(rig.view->pageTexts(), QStringList());
    ASSERT_TRUE(test::waitFor([&] { return rig.view->findChild<QMovie *>() != nullptr; }));
    EXPECT_EQ(rig.view->pageTexts(), QStringList{"Now searching"});
    rig.view->setLocalSearch(true);
    // The signal comes from the shared instance, as it would while the local search builds its
    // index.
    emit VeskEverythingSearchWrapper::instance()->sig_localSearchIniting();
    EXPECT_EQ(rig.view->pageTexts(), QStringList{"We need some time to prepare for first search"});
    const auto *animation = rig.view->findChild<QMovie *>();
    EXPECT_EQ(animation->state(), QMovie::Running);

    // The row is added before loading ends, so the view goes straight to its rows and not to a
    // page for an empty list.
    rig.model.appendItems(numbered(1), false);
    rig.view->setLoading(false);
    EXPECT_EQ(rig.view->stateType(), VeskFileListView::RowsState);
    EXPECT_TRUE(test::waitFor([&] { return animation->state() == QMovie::NotRunning; }));
}

TEST(FileListView, APageInPlaceOfTheRowsShowsThatTheKeyboardIsOnTheList)
{
    FileListRig rig({});
    rig.view->setStateType(VeskFileListView::EmptyFolderState);
    rig.view->clearFocus();
    // Both grabs show the same page, so the sign of the focus is all that can make them differ.
    const QImage unfocused = rig.view->grab().toImage();
    // As the Tab key does.
    rig.view->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    rig.view->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(rig.view->hasFocus());
    EXPECT_NE(rig.view->grab().toImage(), unfocused);
}

TEST(FileListView, APageTooLowForItsPictureStillShowsAllThatItSays)
{
    const QStringList texts{"There is no record of the most recent opening",
                            "The recently opened or modified document will be displayed here"};
    const PageMetrics metrics{{80, 80}, 22, 30, 8};
    // On a page 120 or 50 high the picture has to go, so that the texts keep their room; a narrow
    // page keeps it, although its texts wrap.
    const struct
    {
        QSize page;
        bool picture;
    } rows[] = {{{600, 400}, true},
                {{600, 200}, true},
                {{160, 400}, true},
                {{600, 120}, false},
                {{600, 50}, false}};
    for (const auto &row : rows) {
        // The area does not start at 0, so that a layout which forgets the offset can be noticed.
        const QRect area(QPoint(0, 10), row.page);
        const PageLayout layout = layOutPage(area, texts, QApplication::fontMetrics(), metrics);
        EXPECT_EQ(!layout.icon.isNull(), row.picture) << row.page.height();
        EXPECT_TRUE(layout.icon.isNull() || area.contains(layout.icon)) << row.page.height();
        ASSERT_EQ(layout.lines.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            const QRect line = layout.lines[i];
            EXPECT_TRUE(area.contains(line)) << row.page.width() << "x" << row.page.height();
            // Measures the text again within the line it was given: an equal height means that the
            // wrapped text is neither cut nor padded.
            EXPECT_EQ(
                QApplication::fontMetrics().boundingRect(line, PageLineFlags, texts[i]).height(),
                line.height());
            // Lines follow each other without overlap, the first one below the picture. An empty
            // icon has its bottom at -1, so the check holds without a picture too.
            EXPECT_GT(line.top(), i == 0 ? layout.icon.bottom() : layout.lines[i - 1].bottom());
        }
    }
}

TEST(FileListView, RowsThatDoNotShowCannotBeClicked)
{
    FileListRig rig(numbered(2));
    // The model keeps its rows while loading, but the page covers them, so a click there has
    // nothing to select.
    rig.view->setLoading(true);
    rig.click(rig.rect(1).center());
    EXPECT_EQ(rig.view->selectedIndexes().size(), 0);
}

TEST(FileListView, RightPressSelectsTheHoveredRowOrAsksForTheBlankMenu)
{
    FileListRig rig(numbered(3));
    QSignalSpy blank(rig.view, &VeskFileListView::blankAreaContextPressed);
    rig.click(rig.rect(1).center(), Qt::RightButton);
    EXPECT_EQ(blank.size(), 0);

    // The first point lies below the three rows, which end at 3 * 22 = 66. The second is inside
    // the last row's rectangle but on an empty part, which counts as blank too. Neither changes
    // the selection.
    rig.click({50, 300}, Qt::RightButton);
    rig.click(rig.rect(2).bottomRight(), Qt::RightButton);
    EXPECT_EQ(blank.size(), 2);
    EXPECT_EQ(rig.view->currentSelectedIndex(), rig.row(1));

    // A locked selection ignores clicks until it is unlocked.
    rig.view->setSelectionLocked(true);
    rig.click(rig.rect(0).center());
    EXPECT_EQ(rig.view->currentSelectedIndex(), rig.row(1));
}

TEST(FileListView, HoverMarksOnePartOfOneRow)
{
    FileListRig rig(numbered(2));
    // Reads both rows at once, so a mark left behind on the row that the mouse has left shows up
    // as well.
    const auto parts = [&] {
        return std::pair(rig.row(0).data(HoverStateRole).toInt(),
                         rig.row(1).data(HoverStateRole).toInt());
    };
    rig.hover(rig.buttons(0).more.center());
    EXPECT_EQ(parts(), std::pair(int(MoreButtonPart), 0));
    EXPECT_EQ(rig.view->cursor().shape(), Qt::PointingHandCursor);
    rig.hover(rig.buttons(1).pin.center());
    EXPECT_EQ(parts(), std::pair(0, int(PinButtonPart)));
    // The part is marked, but the cursor stays an arrow, since this button does nothing for the
    // item.
    EXPECT_EQ(rig.view->cursor().shape(), Qt::ArrowCursor);

    // No move event follows when the mouse leaves, so the view has to clear the mark on this
    // event.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rig.view, &leave);
    EXPECT_EQ(parts(), std::pair(0, 0));
}

TEST(FileListView, ShiftSelectsTheRowsBetweenInEveryMode)
{
    FileListRig rig(numbered(60));
    for (const int mode : AllModes) {
        rig.setMode(mode);
        // Lets the layout of the new mode finish before a row's rectangle is used for a click.
        QApplication::processEvents();
        rig.view->scrollToTop();
        rig.click(rig.rect(1).center());
        QTest::keyClick(rig.view, Qt::Key_End, Qt::ShiftModifier);
        // From row 1 to row 59 there are 59 rows, and row 0 stays out.
        EXPECT_EQ(rig.view->selectedIndexes().size(), 59) << mode;
        EXPECT_FALSE(rig.view->isIndexSelected(rig.row(0))) << mode;
        // Without this the next mode would start with the rows of this one.
        rig.view->clearSelection();
    }
}

TEST(FileListView, ARowThatChangesItsSizeMovesTheOthers)
{
    FileListRig rig(numbered(30));
    // The flag makes the row take no room, so the next one moves up to the top. A fresh item in
    // its place brings the 22 pixels back.
    rig.model.setData(rig.source(0), true, LayoutFlagRole);
    rig.model.notifyItemChanged(rig.source(0));
    EXPECT_EQ(rig.rect(1).top(), 0);
    rig.model.updateItem(test::item("0"), rig.source(0));
    EXPECT_EQ(rig.rect(1).top(), 22);

    rig.setMode(provider::CoverMode);
    // Row 8 stands in the second line of tiles, below a line of height 78. When the name of row 0
    // needs three lines, the whole first line grows to 78 + 2 * 18 = 114 and pushes row 8 down.
    EXPECT_EQ(rig.rect(8).top(), 78);
    rig.model.updateItem(test::item("0 with a very long name indeed"), rig.source(0));
    EXPECT_EQ(rig.rect(8).top(), 114);
}

// A selection of more rows than Qt carries one by one stays on the same rows when one row moves,
// down or up, selected or not, past rows left out of it; Qt is never handed the large selection.
TEST(FileListView, ARowThatMovesKeepsALargeSelectionOnTheSameRows)
{
    constexpr int Rows = 3'000;
    // Padded to four digits, so that the order by name is the order by row.
    const auto name = [](int row) { return QString("r%1").arg(row, 4, 10, QChar('0')); };
    // The rows left out lie before, at and after the row that moves, so a selection that is off by
    // one at either end of the move gets noticed. "r0101a" sorts between "r0101" and "r0102",
    // which makes the shortest move there is, from row 100 to 101.
    const struct
    {
        const char *what;
        int moved;
        QString newName;
        QVector<int> unselected;
    } cases[] = {
        {"down, selected", 10, "z", {5, 500, 2'999}},
        {"down, not selected", 10, "z", {10, 11, 2'000}},
        {"down past the last row", 0, "zz", {1}},
        {"up, selected", 2'990, "a", {0, 7, 2'991}},
        {"up, not selected", 2'000, "a", {1'999, 2'000}},
        {"to the next place", 100, "r0101a", {101, 102}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FileInfoList items;
        for (int row = 0; row < Rows; ++row)
            items.append(test::item(name(row)));
        FileListRig rig(items);
        QItemSelectionModel &selection = *rig.view->selectionModel();
        selection.select(QItemSelection(rig.row(0), rig.row(Rows - 1)),
                         QItemSelectionModel::Select);
        for (const int row : c.unselected)
            selection.select(rig.row(row), QItemSelectionModel::Deselect);
        // Makes the row current without touching the selection, to see that the current index
        // moves along too.
        selection.setCurrentIndex(rig.row(c.moved), QItemSelectionModel::NoUpdate);
        // Names are kept rather than rows, since the row numbers shift; the moved row is expected
        // under its new name.
        QSet<QString> expected;
        for (const QModelIndex &index : selection.selectedIndexes())
            expected.insert(index.row() == c.moved ? c.newName : name(index.row()));
        int largestCarriedByQt = 0;
        // On this signal a QItemSelectionModel saves its selection row by row, so the size at this
        // moment is what Qt has to carry.
        QObject::connect(&rig.proxy, &QAbstractItemModel::layoutAboutToBeChanged, [&] {
            largestCarriedByQt = std::max(largestCarriedByQt, int(selection.selectedRows().size()));
        });

        rig.model.updateItem(test::item(c.newName), rig.source(c.moved));

        // Had the row stayed in place, the checks below would pass without testing a move.
        ASSERT_NE(test::displayNames(rig.proxy).indexOf(c.newName), c.moved);
        QSet<QString> kept;
        for (const QModelIndex &index : selection.selectedIndexes())
            kept.insert(index.data(DisplayNameRole).toString());
        // Compared inside EXPECT_TRUE, so that a failure prints two counts and not thousands of
        // names.
        EXPECT_TRUE(kept == expected) << kept.size() << " selected of " << expected.size();
        EXPECT_EQ(rig.view->currentIndex().data(DisplayNameRole).toString(), c.newName);
        EXPECT_LE(largestCarriedByQt, 1'000);
    }
}

// Rows that go in many places at once leave a large selection on the rows that stay, and Qt is
// never handed it to carry row by row.
TEST(FileListView, RowsThatGoInManyPlacesKeepALargeSelectionOnTheRowsThatStay)
{
    constexpr int Rows = 3'000;
    FileInfoList items;
    for (int row = 0; row < Rows; ++row)
        items.append(test::item(QString("r%1").arg(row, 4, 10, QChar('0'))));
    FileListRig rig(items);
    QItemSelectionModel &selection = *rig.view->selectionModel();
    selection.select(QItemSelection(rig.row(0), rig.row(Rows - 1)), QItemSelectionModel::Select);
    selection.select(rig.row(7), QItemSelectionModel::Deselect);
    int largestCarriedByQt = 0;
    QObject::connect(&rig.proxy, &QAbstractItemModel::layoutAboutToBeChanged, [&] {
        largestCarriedByQt = std::max(largestCarriedByQt, int(selection.selectedRows().size()));
    });
    // Every twentieth row from row 1 on, 150 in all, so that no two of them are neighbours and
    // they cannot go as one range.
    QVector<int> gone;
    for (int row = 1; row < Rows; row += 20)
        gone.append(row);
    ASSERT_TRUE(rig.model.removeItems(gone));
    ASSERT_EQ(rig.proxy.rowCount(), Rows - gone.size());
    // 3000 - 150 leaves 2850 rows, less the one that was deselected: 2849.
    EXPECT_EQ(int(selection.selectedRows().size()), Rows - gone.size() - 1);
    // Of the removed rows only row 1 stood before row 7, so the deselected row is now row 6.
    EXPECT_FALSE(selection.isRowSelected(7 - 1, {}));
    EXPECT_LE(largestCarriedByQt, 1'000);
}

// A new order keeps a large selection on the same rows, and a filter on those it still shows: the
// rows it hides are no longer selected, nor when they are shown again.
TEST(FileListView, AnOrderOrAFilterKeepsALargeSelectionOnTheSameRows)
{
    constexpr int Rows = 3'000;
    // Every third name from row 0 on ends in "pdf", which makes 1000 of them and 2000 in "docx".
    // The four rows deselected below are all "docx", so 2996 names are selected, 1996 of them
    // "docx".
    FileInfoList items;
    for (int row = 0; row < Rows; ++row)
        items.append(test::item(
            QString("r%1.%2").arg(row, 4, 10, QChar('0')).arg(row % 3 ? "docx" : "pdf")));
    FileListRig rig(items);
    QItemSelectionModel &selection = *rig.view->selectionModel();
    selection.select(QItemSelection(rig.row(0), rig.row(Rows - 1)), QItemSelectionModel::Select);
    for (const int row : {1, 2, 1'000, 2'999})
        selection.select(rig.row(row), QItemSelectionModel::Deselect);
    selection.setCurrentIndex(rig.row(1'000), QItemSelectionModel::NoUpdate);
    // Sorted, so that the comparison does not depend on the order of the rows, which is what the
    // test changes.
    const auto selectedNames = [&] {
        QStringList names;
        for (const QModelIndex &index : selection.selectedIndexes())
            names.append(index.data(DisplayNameRole).toString());
        names.sort();
        return names;
    };
    int largestCarriedByQt = 0;
    QObject::connect(&rig.proxy, &QAbstractItemModel::layoutAboutToBeChanged, [&] {
        largestCarriedByQt = std::max(largestCarriedByQt, int(selection.selectedRows().size()));
    });
    const QStringList selected = selectedNames();
    QStringList selectedWords = selected.filter(".docx");
    // Created after the selection was set up, so that it counts just what sorting and filtering
    // cause.
    QSignalSpy told(&selection, &QItemSelectionModel::selectionChanged);

    // A new order changes the row numbers but not the files, so listeners must not be told of a
    // change.
    rig.proxy.sort(0, Qt::DescendingOrder);
    ASSERT_EQ(rig.row(0).data(DisplayNameRole).toString(), "r2999.docx");
    EXPECT_TRUE(selectedNames() == selected) << selectedNames().size() << " of " << selected.size();
    EXPECT_EQ(told.count(), 0) << "the same files stayed selected";

    // The 1000 "pdf" rows are hidden and leave the selection, which is told once and not row by
    // row.
    rig.proxy.setNameFilter("*.docx");
    ASSERT_EQ(rig.proxy.rowCount(), 2'000);
    EXPECT_TRUE(selectedNames() == selectedWords)
        << selectedNames().size() << " of " << selectedWords.size();
    EXPECT_EQ(told.count(), 1) << "the hidden files went from the selection";

    // The hidden rows come back unselected. The current row was never hidden and is still current,
    // though it is not selected.
    rig.proxy.setNameFilter("");
    ASSERT_EQ(rig.proxy.rowCount(), Rows);
    EXPECT_TRUE(selectedNames() == selectedWords);
    EXPECT_EQ(rig.view->currentIndex().data(DisplayNameRole).toString(), "r1000.docx");
    EXPECT_LE(largestCarriedByQt, 1'000);
}

// Rows of one size are laid out as such, and so more quickly; a title row or a row that takes no
// room, however it comes or goes, puts the list back on the path that sizes each row.
TEST(FileListView, ARowOfAnotherSizeThatComesOrGoesDecidesHowRowsAreSized)
{
    constexpr int Rows = 1000;
    FileListRig rig(numbered(Rows));
    FileInfo title = test::item("Earlier", NoKind);
    title.grouped = true;
    FileInfo gone = test::item("1000");
    gone.available = false;

    using Change = std::function<void()>;
    // The changes build on each other: each starts from the list the one before has left, and the
    // flag tells whether all rows then have one size. They come by insertion, data change, reset
    // and removal, as each of these has to keep the decision up to date.
    const std::tuple<const char *, Change, bool> changes[] = {
        {"a title row comes", [&] { rig.model.insertItemSorted(title, false); }, false},
        {"it goes",
         [&] { rig.model.removeRow(rig.model.indexOfRoleValue(IsGroupedRole, true).row()); }, true},
        {"a row is hidden", [&] { rig.model.setData(rig.source(5), true, LayoutFlagRole); }, false},
        {"it is a file again", [&] { rig.model.updateItem(test::item("5"), rig.source(5)); }, true},
        {"a missing file comes by a reset", [&] { rig.model.appendItemsByReset({gone}); }, false},
        {"it is removed with others",
         [&] {
             // Rows 0 to 999 are files, so the index Rows is that of the missing file appended
             // before. It goes together with two ordinary rows.
             rig.model.removeItems({3, 7, Rows});
         },
         true},
        {"all go", [&] { rig.model.clearItems(); }, true},
        {"a title row comes into an empty list", [&] { rig.model.appendItems({title}, false); },
         false},
    };
    for (const auto &[what, change, uniform] : changes) {
        change();
        const QStyleOptionViewItem option;
        for (int row = 0; row < rig.proxy.rowCount(); ++row) {
            const int height = rig.detail->sizeHint(option, rig.row(row)).height();
            // The delegate says how high each row should be. A list wrongly treated as uniform
            // gives all rows one height and fails here at the odd one.
            ASSERT_EQ(rig.rect(row).height(), height) << what << ", row " << row;
        }
        EXPECT_EQ(rig.view->uniformItemSizes(), uniform) << what;
    }
}

TEST(FileListView, SkippedLayoutsLeaveEverythingWhereALayoutPutsIt)
{
    FileListRig rig(numbered(40));
    // The last row's place depends on all rows before it, so it stands for the whole layout.
    const auto places = [&] {
        const QRect last = rig.rect(39);
        return std::tuple(last.x(), last.y(), rig.view->horizontalScrollBar()->maximum());
    };
    for (const int mode : {provider::DetailsMode, provider::CoverMode}) {
        rig.setMode(mode);
        for (int width = 560; width < 780; width += 7) {
            // Two resizes follow each other, the second with a small change of width and a new
            // height, so that the view has the chance to skip a layout.
            rig.window.resize(width, 400);
            QApplication::processEvents();
            rig.window.resize(width + 3, 380);
            QApplication::processEvents();
            const auto afterResize = places();
            // Forces a full layout of the same size. Nothing may move, or an earlier resize had
            // skipped a layout that was needed.
            rig.view->doItemsLayout();
            ASSERT_EQ(afterResize, places()) << mode << " at " << width;
        }
    }
}

// A large folder's tiles are laid out a step at a time; in the end each is where Qt's one pass over
// all of them puts it, with rows as high as their longest names.
TEST(FileListView, TilesLaidOutInStepsEndWhereOnePassPutsThem)
{
    constexpr int ManyRows = 45'000;
    FileInfoList items = numbered(ManyRows);
    // One long name near the start, one in the middle and one just before the end, so that an
    // uneven line falls into different steps.
    for (const int row : {3, 21'007, ManyRows - 2})
        items[row] = test::item(QString::number(row) + " has a name long enough for three lines");
    FileListRig rig(items, provider::LargeIconsMode);
    // The last row has no valid rectangle until the last step is done.
    ASSERT_TRUE(test::waitFor([&] { return rig.rect(ManyRows - 1).isValid(); }));

    // A plain QListView lays out all items in a single pass by default. Its frame, scroll bar and
    // size have to match the rig's view, since another viewport width would put a different number
    // of tiles in a line.
    QListView onePass;
    onePass.setFrameStyle(QFrame::NoFrame);
    onePass.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    onePass.setViewMode(QListView::IconMode);
    onePass.setMovement(QListView::Static);
    onePass.setItemDelegate(rig.icon);
    onePass.setModel(&rig.proxy);
    onePass.resize(rig.view->size());
    onePass.show();
    ASSERT_EQ(onePass.viewport()->width(), rig.view->viewport()->width());
    onePass.doItemsLayout();

    // Makes sure that the long name has really raised its tile, or else equal heights would hide a
    // mistake.
    ASSERT_GT(rig.rect(3).height(), rig.rect(4).height());
    for (int row = 0; row < ManyRows; ++row)
        ASSERT_EQ(rig.rect(row), onePass.visualRect(rig.row(row))) << row;
    const QModelIndex last = rig.row(ManyRows - 1);
    rig.view->scrollTo(last);
    // Finding the row at its own centre checks the way from a point to a row as well, not just
    // from a row to its place.
    EXPECT_EQ(rig.view->indexAt(rig.view->visualRect(last).center()), last);
}

// While a large folder is laid out a step at a time, the list stays where the user had scrolled,
// and a row that is asked for comes into view once its step is done.
TEST(FileListView, ALayoutInStepsKeepsThePlaceAndRevealsTheRowAskedFor)
{
    // The row counts are large enough for the layout to take several steps, which the test asserts
    // after it starts one.
    for (const auto &[mode, rows] :
         {std::pair(provider::LargeIconsMode, 45'000), std::pair(provider::DetailsMode, 210'000)}) {
        FileListRig rig(numbered(rows), mode);
        const auto isLaidOut = [&] { return rig.rect(rows - 1).isValid(); };
        ASSERT_TRUE(test::waitFor(isLaidOut));
        // Farther down than the first step reaches.
        rig.view->scrollTo(rig.row(rows - 100), QAbstractItemView::PositionAtTop);
        const int place = rig.view->verticalScrollBar()->value();
        ASSERT_GT(place, 0) << mode;

        // The resize and the call start the layout anew, so the rows far down have no place for a
        // while.
        rig.window.resize(rig.window.width() + 1, rig.window.height());
        rig.view->doItemsLayout();
        ASSERT_FALSE(isLaidOut()) << mode;
        // The scroll value must hold during the steps too, when the rows laid out so far might not
        // reach this far down, and again once all is done.
        EXPECT_EQ(rig.view->verticalScrollBar()->value(), place) << mode;
        ASSERT_TRUE(test::waitFor(isLaidOut));
        EXPECT_EQ(rig.view->verticalScrollBar()->value(), place) << mode;

        const QModelIndex last = rig.row(rows - 1);
        rig.view->doItemsLayout();
        // The last row has no place yet, so the view has to remember the request and scroll when
        // its step is done.
        rig.view->scrollTo(last);
        ASSERT_TRUE(test::waitFor(isLaidOut));
        EXPECT_TRUE(rig.view->viewport()->rect().contains(rig.view->visualRect(last))) << mode;
    }
}

// The rows scroll under slim bars, and a mode that shows pictures asks for its thumbnails.
TEST(FileListView, TheListScrollsUnderSlimBarsAndPicturesAreAskedForInEveryPictureMode)
{
    FileListRig rig(numbered(200));
    // Goes by what is visible among the view's bars and gives null while none shows, so the test
    // can wait for one.
    const auto shownBar = [&]() -> QScrollBar * {
        for (QScrollBar *bar : rig.view->findChildren<QScrollBar *>()) {
            if (bar->orientation() == Qt::Vertical && bar->isVisible())
                return bar;
        }
        return nullptr;
    };
    ASSERT_TRUE(test::waitFor([&] { return shownBar() != nullptr; }));
    EXPECT_LT(shownBar()->width(), QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (const provider::ViewMode mode : AllModes) {
        SCOPED_TRACE(mode);
        // setMode() tells whether thumbnails were asked for, which must be so in all modes but the
        // details.
        EXPECT_EQ(rig.setMode(mode), mode != provider::DetailsMode);
    }
}

TEST(FileListView, ScrollingReportsItsMilestones)
{
    FileListRig rig(numbered(100));
    QSignalSpy distance(rig.view, &VeskFileListView::scrollDistanceDetectStatus);
    QSignalSpy wantsMore(rig.view, &VeskFileListView::checkContentExtentionRequest);
    rig.view->scrollBitsForward();
    rig.view->scrollBitsForward();

    QModelIndex first;
    QModelIndex last;
    ASSERT_TRUE(rig.view->visibleIndexRange(first, last));
    // The two calls have scrolled 80 pixels. Row 3 covers 66 to 87 and is the first in view, 80 /
    // 22 = 3; the last is the one that holds the viewport's lowest pixel.
    EXPECT_EQ(first.row(), 80 / 22);
    EXPECT_EQ(last.row(), (80 + rig.view->height() - 1) / 22);

    rig.view->scrollToBottom();
    rig.view->scrollToTop();
    // Going to the bottom asks for more content once, and going back to the top does not ask
    // again. The distance is reported only when it changes: true on the way down, false on the way
    // back.
    EXPECT_EQ(wantsMore.size(), 1);
    EXPECT_EQ(distance, (QList<QVariantList>{{true}, {false}}));
}

TEST(FileListView, TinyWheelStepsAddUpToANotch)
{
    FileListRig rig(numbered(100));
    // Starts at the top each time, so the scroll value is the distance. The delta is negated
    // because a negative one scrolls down.
    const auto scrolledBy = [&](int steps, int delta) {
        rig.view->scrollToTop();
        for (int i = 0; i < steps; ++i) {
            QWheelEvent wheel({9, 9}, {9, 9}, {}, {0, -delta}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(rig.view->viewport(), &wheel);
        }
        return rig.view->verticalScrollBar()->value();
    };
    // With three lines a notch this is 0.3 * 3 * 22 = 19.8 pixels. A step of 1 out of 120 is then
    // worth 0.165 pixels, which would be lost if each step were rounded by itself.
    const double notch = 0.3 * QApplication::wheelScrollLines() * 22;
    EXPECT_NEAR(scrolledBy(1, 120), notch, 1);
    EXPECT_NEAR(scrolledBy(120, 1), notch, 1);
}

TEST(FileListView, ADragCarriesTheRowsThatHaveAFileAndShowsThem)
{
    FileInfoList items = test::items({"d", "c", "b", "a"});
    // "c" may not be dragged and "b" has no path, so just "d" and "a" can give a URL.
    items[1].canDrag = false;
    items[2].setFilePath({});
    FileListRig rig(items);
    QModelIndexList rows = {rig.row(0), rig.row(1), rig.row(2), rig.row(3)};
    // The caller owns the data. The list passed in is changed as well: it comes back with just the
    // rows that are carried, so that the picture can be made from them.
    const std::unique_ptr<QMimeData> data(rig.view->dragData(rows));
    EXPECT_EQ(data->urls(), (QList{QUrl("file:///folder/d"), QUrl("file:///folder/a")}));
    EXPECT_EQ(rows, (QModelIndexList{rig.row(0), rig.row(3)}));

    for (const int mode : AllModes) {
        rig.setMode(mode);
        // QListView::setViewMode() switches drag and drop on or off by the kind of movement, so
        // both have to be checked again after each change of mode.
        EXPECT_TRUE(rig.view->dragEnabled() && rig.view->viewport()->acceptDrops()) << mode;
        EXPECT_EQ(rig.view->dragPixmap({rig.row(0)}).toImage().pixelColor(48, 50).alpha(), 255)
            << mode;
    }
}

TEST(FileListView, ADropFindsItsFolderAndIsNeverAMove)
{
    FileListRig rig(test::items({"folder/", "file"}));
    QMimeData data;
    data.setUrls({QUrl("file:///x")});
    const auto drop = [&](const QPoint &pos, Qt::DropAction action) {
        // A drop is preceded by a drag entering the view, as it is with a real mouse.
        QDragEnterEvent enter(pos, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(rig.view->viewport(), &enter);
        QDropEvent event(pos, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(rig.view->viewport(), &event);
        // A source that is told its data was moved may delete the files, so the view reports no
        // action even for a drop it has taken.
        EXPECT_EQ(event.dropAction(), Qt::IgnoreAction);
    };
    drop(rig.rect(0).center(), Qt::MoveAction);
    drop(rig.rect(0).bottomRight(), Qt::CopyAction);
    drop(rig.rect(1).center(), Qt::CopyAction);
    drop(rig.rect(0).center(), Qt::LinkAction);
    // The middle two drops fall on a blank part and on a file, and so go to the list's own folder,
    // an empty target. The link action is not taken at all, which leaves three targets for four
    // drops.
    EXPECT_EQ(rig.model.dropTargets, (QStringList{"folder", "", ""}));
}

TEST(DetailHeader, ClicksSortAndTheArrowStaysWithItsColumn)
{
    FileInfoList items = test::items({"a", "b", "c"});
    // The sizes order the items differently from their names: by size they run c, a, b.
    items[0].size = 2;
    items[1].size = 3;
    items[2].size = 1;
    FileListRig rig(items);
    VeskFileListViewHeader *header = rig.window.header();
    const auto orderAfterClick = [&](int section) {
        // Clicks 30 pixels into the section, away from its edge, where a press would begin a
        // resize.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          {header->sectionViewportPosition(section) + 30, 10});
        return test::displayNames(rig.proxy).join("");
    };
    // The names are in ascending order at first, so the first click turns them around. A click on
    // another column starts ascending, a second one there reverses it, and section 3 does not
    // sort.
    EXPECT_EQ(orderAfterClick(0), "cba");
    EXPECT_EQ(orderAfterClick(2), "cab");
    EXPECT_EQ(orderAfterClick(3), "cab");
    EXPECT_EQ(orderAfterClick(2), "bac");

    rig.window.showPathColumns();
    // The path columns shift the sections, so the arrow is looked up by role and not by number.
    EXPECT_EQ(header->sectionRole(header->sortIndicatorSection()), SizeRole);
    rig.window.setSortEnabled(false);
    EXPECT_EQ(orderAfterClick(0), "bac");
}

TEST(DetailHeader, WidthsStayWithTheirPositionAndRowsFollow)
{
    FileListRig rig(numbered(1));
    VeskFileListViewHeader *header = rig.window.header();
    // Wide enough to make the list scroll sideways, which is needed further down.
    header->resizeSection(1, 600);
    rig.window.showPathColumns();
    EXPECT_EQ(header->count(), 5);
    // The width belongs to the second position, whichever column stands there, and survives both
    // changes of columns.
    EXPECT_EQ(header->sectionSize(1), 600);
    EXPECT_EQ(rig.rect(0).width(), header->length());

    // Header and rows are scrolled by the same bar and must shift by the same amount, or the cells
    // would no longer stand under their titles.
    rig.view->horizontalScrollBar()->setValue(123);
    EXPECT_EQ(header->sectionViewportPosition(0), -123);
    EXPECT_EQ(rig.rect(0).left(), -123);

    rig.window.showNormalColumns();
    EXPECT_EQ(header->count(), 4);
    EXPECT_EQ(header->sectionSize(1), 600);
}

TEST(KeyPredictor, BuildsPrefixesFromQuickKeys)
{
    // Keys up to 800 ms apart add to the prefix, and at 801 ms a new one starts. The same key
    // pressed again makes the prefix longer. A space or a slash gives an empty prefix and ends the
    // one before, so "A B" gives "A", nothing and "B".
    const struct
    {
        QString keys;
        int gapMs;
        QString prefixes;
    } cases[] = {
        {"REP", 800, "R,RE,REP"}, {"REP", 801, "R,E,P"}, {"AAA", 1, "A,AA,AAA"},
        {"BAA", 1, "B,BA,BAA"},   {"A B", 1, "A,,B"},    {"A/B", 1, "A,,B"},
    };
    for (const auto &c : cases) {
        VeskKeyPredictor predictor;
        // Time is passed in, so no test has to wait: the clock is moved on by the gap before each
        // key.
        auto now = VeskKeyPredictor::Clock::now();
        QStringList prefixes;
        for (const QChar key : c.keys)
            prefixes += predictor.predict(key.unicode(), now += std::chrono::milliseconds(c.gapMs));
        EXPECT_EQ(prefixes.join(','), c.prefixes);
    }
}

} // namespace
