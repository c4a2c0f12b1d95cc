#include "windowtest.h"

#include "common/backgroundpool.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchlineeditwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "widgets/veskcomboboxcompleter.h"

#include <QScrollBar>
#include <QThreadPool>

#include <future>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Keeps the one worker of the module's pool, on which long lists are put in order, busy until
// released, so that the window can be used while an order is being worked out.
class HeldWorkers
{
public:
    HeldWorkers()
    {
        m_pool.setMaxThreadCount(1);
        m_pool.start([released = m_release.get_future().share()] { released.wait(); });
    }
    ~HeldWorkers() { release(); }

    void release()
    {
        if (std::exchange(m_held, false)) {
            m_release.set_value();
            m_pool.setMaxThreadCount(m_threads);
        }
    }

private:
    QThreadPool &m_pool = BackgroundPool::threads();
    const int m_threads = m_pool.maxThreadCount();
    std::promise<void> m_release;
    bool m_held = true;
};

} // namespace

// A folder long enough that its rows are put in order on a worker, while the window goes on.
class LongList : public WindowTest
{
protected:
    static constexpr int Files = 25'000;

    LongList()
    {
        for (int file = 0; file < Files; ++file)
            QFile(path(name(file))).open(QIODevice::WriteOnly);
    }

    static QString name(int file) { return QString("f%1.docx").arg(file, 5, 10, QChar('0')); }

    const VeskSortFilterProxyModel &rows() const
    {
        return *static_cast<const VeskSortFilterProxyModel *>(dialog.list()->viewModel());
    }
    QString currentName() const
    {
        return dialog.fileView()->currentIndex().data(DisplayNameRole).toString();
    }
    QStringList selectedNames() const
    {
        QStringList names;
        for (const QModelIndex &index : dialog.fileView()->selectionModel()->selectedIndexes())
            names.append(index.data(DisplayNameRole).toString());
        return names;
    }
    void waitForOrder() const
    {
        ASSERT_TRUE(test::waitFor([&] { return !rows().isOrdering(); }));
    }
    QStringList sortedSelectedNames() const
    {
        QStringList names = selectedNames();
        names.sort();
        return names;
    }
    // Two files come, one of them above every row, and a selected one goes; the folder is then
    // read again, and its rows replaced, while the selection stands.
    void reloadWithFilesComingAndGoing()
    {
        test::writeFile(path("0.docx"));
        test::writeFile(path("f05000a.docx"));
        QFile::remove(path(gone));
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();
        waitForOrder();
    }

    // F5 in the list, whose new rows then wait for the held worker to put them in order.
    void reloadIntoHeldOrder()
    {
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(test::waitFor([&] { return rows().isOrdering(); }));
    }

    // New Directory, up to its name's editor.
    void startNewFolder()
    {
        dialog.clickButton("New Directory");
        ASSERT_TRUE(test::waitFor(
            [&] { return static_cast<VeskFileListView *>(dialog.fileView())->isRenaming(); }));
    }

    // Through the editor, once the disk has the new name.
    void rename(const QString &file, const QString &newName)
    {
        dialog.clickRow(file);
        dialog.press(Qt::Key_F2);
        ASSERT_TRUE(static_cast<VeskFileListView *>(dialog.fileView())->isRenaming());
        dialog.type(newName);
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFile::exists(path(newName + ".docx")); }));
    }

    // The most rows selected at a layout change of the shown rows from now on: Qt carries such a
    // selection by a persistent index for each row, which at a million rows holds the window for a
    // second, unless every row is selected.
    std::function<int()> watchSelectionThroughLayoutChanges() const
    {
        const QItemSelectionModel *selection = dialog.fileView()->selectionModel();
        auto largest = std::make_shared<int>(0);
        QObject::connect(&rows(), &QAbstractItemModel::layoutAboutToBeChanged, selection,
                         [this, selection, largest] {
                             const int selected = int(selection->selectedRows().size());
                             if (selected < rows().rowCount())
                                 *largest = std::max(*largest, selected);
                         });
        return [largest] { return *largest; };
    }
    static constexpr int MostRowsCarriedByQt = 1'000;

    const QString chosen = name(3);
    const QString gone = name(300);
};

TEST_F(LongList, TheChosenFileStaysChosenThroughASortAndIsTheOneOpened)
{
    test::writeFile(path("a.pdf"));
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        ASSERT_EQ(dialog.rows().size(), Files + 5);
        dialog.clickRow(chosen);
        auto *header = static_cast<VeskFileListView *>(dialog.fileView())->header();

        header->setSortIndicator(0, Qt::DescendingOrder);
        EXPECT_TRUE(rows().isOrdering());
        EXPECT_EQ(rows().itemAt(1).fileName, "a.docx");
        waitForOrder();

        EXPECT_EQ(rows().itemAt(1).fileName, name(Files - 1));
        EXPECT_EQ(currentName(), chosen);
        EXPECT_EQ(dialog.nameBox()->currentText(), chosen);
        dialog.clickButton("open");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path(chosen)));
}

TEST_F(LongList, AChangeOfTypeShowsOnlyItsFilesAndKeepsTheChosenOne)
{
    const DialogParams options = {{"Filters", "All files|*.*|PDF|*.pdf|Word|*.docx"}};
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, options), [&] {
        dialog.clickRow(chosen);

        dialog.typeBox()->setCurrentIndex(1);
        waitForOrder();
        EXPECT_THAT(dialog.rows(), ElementsAre("sub", "c.pdf"));

        dialog.typeBox()->setCurrentIndex(2);
        waitForOrder();
        EXPECT_EQ(dialog.rows().size(), Files + 3);
        EXPECT_EQ(dialog.nameBox()->currentText(), chosen);
        dialog.clickButton("open");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path(chosen)));
}

TEST_F(LongList, ARefreshShowsTheRowsItReplacesUntilTheNewOnesShowInTheirOrder)
{
    dialog.open(Dialog::in(folder), [&] {
        const QAbstractItemModel &shown = *dialog.fileView()->model();
        int fewestRows = shown.rowCount();
        const auto count = [&] { fewestRows = std::min(fewestRows, shown.rowCount()); };
        QObject::connect(&shown, &QAbstractItemModel::rowsRemoved, count);
        QObject::connect(&shown, &QAbstractItemModel::modelReset, count);
        QObject::connect(&shown, &QAbstractItemModel::layoutChanged, count);
        test::writeFile(path("e.docx"));

        HeldWorkers held;
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(test::waitFor([&] { return rows().isOrdering(); }));
        EXPECT_EQ(shown.rowCount(), Files + 4);
        held.release();
        dialog.waitForListing();

        EXPECT_EQ(fewestRows, Files + 4);
        EXPECT_EQ(shown.rowCount(), Files + 5);
        EXPECT_THAT(dialog.rows().mid(0, 6),
                    ElementsAre("sub", "a.docx", "b.docx", "c.pdf", "e.docx", name(0)));
        EXPECT_EQ(dialog.rows().last(), name(Files - 1));
    });
}

// The rows of a listing that ends while another location is asked for never reach the model.
TEST_F(LongList, ALocationAskedForWhileTheRowsAreOrderedNeverGetsThem)
{
    const std::pair<const char *, std::function<QStringList()>> moves[] = {
        {"into a subfolder",
         [&] {
             dialog.enter("sub");
             return QStringList{"inner.docx"};
         }},
        {"to the cloud",
         [&] {
             dialog.clickPlace(LocationIdentifier::CloudRoot);
             dialog.waitForListing();
             return dialog.rows();
         }},
    };
    for (const auto &[move, go] : moves) {
        SCOPED_TRACE(move);
        dialog.open(Dialog::in(folder), [&] {
            HeldWorkers held;
            dialog.fileView()->setFocus();
            dialog.press(Qt::Key_F5);
            ASSERT_TRUE(test::waitFor([&] { return rows().isOrdering(); }));
            const QStringList expected = go();
            held.release();
            BackgroundPool::threads().waitForDone();
            QCoreApplication::processEvents();

            ASSERT_LT(dialog.rows().size(), Files);
            EXPECT_EQ(dialog.rows(), expected);
        });
    }
}

// Many rows that go at once leave the row after them current, where the list was scrolled to.
TEST_F(LongList, ALongDeleteKeepsTheNextRowCurrentAndTheScroll)
{
    constexpr int Deleted = 100;
    constexpr int First = 10'000;
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        QAbstractItemView *view = dialog.fileView();
        dialog.clickRow(name(First));
        dialog.clickRow(name(First + Deleted - 1), Qt::ShiftModifier);
        ASSERT_EQ(view->selectionModel()->selectedRows().size(), Deleted);
        const int scrolled = view->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);
        const int shown = rows().rowCount();

        dialog.answerNextBox("Yes");
        dialog.press(Qt::Key_Delete);
        ASSERT_EQ(rows().rowCount(), shown - Deleted);
        EXPECT_EQ(currentName(), name(First + Deleted));
        EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
        // No further than the rows that went, which were on screen.
        const int rowsGone = Deleted * view->visualRect(view->currentIndex()).height();
        EXPECT_NEAR(view->verticalScrollBar()->value(), scrolled, rowsGone);
        waitForOrder();
        EXPECT_EQ(currentName(), name(First + Deleted));
        // The trash answers on a worker, after the rows have gone.
        EXPECT_TRUE(test::waitFor([&] { return !QFile::exists(path(name(First))); }));
    });
}

// A reload of a long list shows its rows in their order once a worker has worked it out, while the
// user goes on: the rows that stay keep the editor, the selection, the current row and their place
// on screen, although files came and went above them.
TEST_F(LongList, AReloadKeepsTheEditorTheSelectionAndTheScrollOnTheSameFiles)
{
    constexpr int First = 10'000;
    const QString renamed = name(First + 1);
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        dialog.clickRow(name(First));
        dialog.clickRow(renamed, Qt::ControlModifier);
        ASSERT_THAT(selectedNames(), UnorderedElementsAre(name(First), renamed));
        const int top = view->visualRect(view->currentIndex()).top();
        ASSERT_GT(view->verticalScrollBar()->value(), 0);
        test::writeFile(path("e.docx"));
        test::writeFile(path("e2.docx"));
        QFile::remove(path("a.docx"));

        HeldWorkers workers;
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(test::waitFor([&] { return rows().isOrdering(); }));
        dialog.press(Qt::Key_F2);
        ASSERT_TRUE(view->isRenaming());
        dialog.type("renam");
        const QStringList selected = selectedNames();
        workers.release();
        dialog.waitForListing();
        waitForOrder();

        ASSERT_EQ(rows().rowCount(), Files + 5);
        ASSERT_TRUE(view->isRenaming());
        EXPECT_EQ(currentName(), renamed);
        EXPECT_EQ(selectedNames(), selected);
        EXPECT_EQ(view->visualRect(view->currentIndex()).top(), top);
        dialog.type("ed");
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFile::exists(path("renamed.docx")); }));
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_FALSE(QFile::exists(path(renamed)));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, IsEmpty());
}

// A selection of more rows than Qt carries one by one stays on the same files through a reload
// that puts files above them, less the one that went.
TEST_F(LongList, AReloadKeepsALargeSelectionOnTheSameFiles)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        dialog.clickRow(name(100));
        dialog.clickRow(name(5'099), Qt::ShiftModifier);
        dialog.clickRow(name(200), Qt::ControlModifier);
        dialog.clickRow(name(9'000), Qt::ControlModifier);
        QStringList selected = sortedSelectedNames();
        ASSERT_EQ(selected.size(), 5'000);
        const int shown = rows().rowCount();
        selected.removeOne(gone);

        reloadWithFilesComingAndGoing();

        ASSERT_EQ(rows().rowCount(), shown + 1);
        const QStringList kept = sortedSelectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_EQ(currentName(), name(9'000));
    });
}

// A selection of every row stays one of every row, the files that came included, as Qt keeps a
// selection of a whole table: no row of it is looked up.
TEST_F(LongList, AReloadKeepsEveryRowSelected)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        dialog.clickRow(name(100));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        const int shown = rows().rowCount();
        ASSERT_EQ(selectedNames().size(), shown);

        reloadWithFilesComingAndGoing();

        ASSERT_EQ(rows().rowCount(), shown + 1);
        const QStringList kept = selectedNames();
        EXPECT_EQ(kept.size(), shown + 1);
        EXPECT_TRUE(kept.contains("0.docx") && kept.contains("f05000a.docx"));
        EXPECT_FALSE(kept.contains(gone));
    });
}

// A selection of every row but one is no longer one of the whole table: it stays on the same files,
// less the one that went, and the files that came stay unselected.
TEST_F(LongList, AReloadKeepsNearlyEveryRowSelectedOnTheSameFiles)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        dialog.clickRow(name(100));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        QStringList selected = sortedSelectedNames();
        const int shown = rows().rowCount();
        ASSERT_EQ(selected.size(), shown);
        dialog.clickRow(name(200), Qt::ControlModifier);
        selected.removeOne(name(200));
        ASSERT_EQ(selectedNames().size(), shown - 1);
        selected.removeOne(gone);

        reloadWithFilesComingAndGoing();

        ASSERT_EQ(rows().rowCount(), shown + 1);
        const QStringList kept = sortedSelectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_EQ(currentName(), name(200));
    });
}

// Nearly every row stays selected on the same files through a reload during which the user deletes
// one file and renames another, the renamed one included, while files also came and went on disk
// and one was renamed before it: the rows that moved or changed under the reload are each found
// again.
TEST_F(LongList, AReloadKeepsNearlyEveryRowSelectedThroughWhatIsDoneWhileItIsOrdered)
{
    const QString deleted = name(4);
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        ASSERT_NO_FATAL_FAILURE(rename(name(5), "early"));
        test::writeFile(path("0.docx"));
        test::writeFile(path("f05000a.docx"));
        QFile::remove(path(gone));
        HeldWorkers workers;
        view->setFocus();
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(test::waitFor([&] { return rows().isOrdering(); }));

        dialog.clickRow(deleted);
        dialog.answerNextBox("Yes");
        dialog.press(Qt::Key_Delete);
        ASSERT_FALSE(dialog.rows().contains(deleted));
        ASSERT_NO_FATAL_FAILURE(rename(chosen, "renamed"));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.clickRow(name(200), Qt::ControlModifier);
        QStringList selected = sortedSelectedNames();
        ASSERT_EQ(selected.size(), rows().rowCount() - 1);
        ASSERT_TRUE(selected.contains("renamed.docx") && selected.contains("early.docx"));
        ASSERT_TRUE(rows().isOrdering()) << "the reload was shown before the changes were made";
        selected.removeOne(gone);

        workers.release();
        waitForOrder();
        ASSERT_TRUE(test::waitFor([&] { return !QFile::exists(path(deleted)); }));

        const QStringList shown = dialog.rows();
        EXPECT_EQ(shown.count("renamed.docx"), 1);
        EXPECT_FALSE(shown.contains(chosen) || shown.contains(deleted) || shown.contains(gone));
        EXPECT_EQ(shown.size(), Files + 4);
        const QStringList kept = sortedSelectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_EQ(currentName(), name(200));
    });
}

// A file renamed while a reload is ordered, to a name that keeps its place, stays in a selection
// of nearly every row, which the rest of the rows carry as ranges.
TEST_F(LongList, AReloadKeepsNearlyEveryRowSelectedWithAFileRenamedInPlaceWhileItIsOrdered)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        HeldWorkers workers;
        ASSERT_NO_FATAL_FAILURE(reloadIntoHeldOrder());
        const int shown = rows().rowCount();
        ASSERT_NO_FATAL_FAILURE(rename(name(5), "f00005a"));
        const QStringList names = dialog.rows();
        ASSERT_EQ(names.indexOf("f00005a.docx"), names.indexOf(name(4)) + 1)
            << "the rename moved the row";
        ASSERT_EQ(rows().rowCount(), shown);
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.clickRow(name(200), Qt::ControlModifier);
        const QStringList selected = sortedSelectedNames();
        ASSERT_EQ(selected.size(), shown - 1);
        ASSERT_TRUE(rows().isOrdering()) << "the reload was shown before the rename";

        workers.release();
        waitForOrder();

        ASSERT_EQ(rows().rowCount(), shown);
        const QStringList kept = sortedSelectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_TRUE(kept.contains("f00005a.docx"));
        EXPECT_EQ(currentName(), name(200));
    });
}

// Nearly every row stays selected on the same files through a sort, which a worker works out, and
// the current row stays on its file.
TEST_F(LongList, ASortKeepsNearlyEveryRowSelectedOnTheSameFiles)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        dialog.clickRow(name(100));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.clickRow(name(200), Qt::ControlModifier);
        const QStringList selected = sortedSelectedNames();
        ASSERT_EQ(selected.size(), rows().rowCount() - 1);
        auto *header = static_cast<VeskFileListView *>(dialog.fileView())->header();
        const auto largestCarriedByQt = watchSelectionThroughLayoutChanges();

        header->setSortIndicator(0, Qt::DescendingOrder);
        waitForOrder();

        ASSERT_EQ(rows().itemAt(1).fileName, name(Files - 1));
        const QStringList kept = sortedSelectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_EQ(currentName(), name(200));
        EXPECT_LE(largestCarriedByQt(), MostRowsCarriedByQt);
    });
}

// A rename of one of nearly every row selected moves it to the end and leaves it the one file
// selected and current, as any rename does; Qt never carries the large selection row by row on the
// way, which would hold the window for a second at a million rows.
TEST_F(LongList, ARenameThatMovesARowOfALargeSelectionLeavesItSelected)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        dialog.clickRow(name(100));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.clickRow(name(300), Qt::ControlModifier);
        dialog.clickRow(chosen, Qt::ControlModifier);
        dialog.clickRow(chosen, Qt::ControlModifier);
        ASSERT_EQ(selectedNames().size(), rows().rowCount() - 1);
        ASSERT_EQ(currentName(), chosen);
        const auto largestCarriedByQt = watchSelectionThroughLayoutChanges();

        dialog.press(Qt::Key_F2);
        ASSERT_TRUE(static_cast<VeskFileListView *>(dialog.fileView())->isRenaming());
        dialog.type("zz");
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().constLast() == "zz.docx"; }));

        EXPECT_THAT(selectedNames(), ElementsAre("zz.docx"));
        EXPECT_EQ(currentName(), "zz.docx");
        EXPECT_TRUE(QFile::exists(path("zz.docx")) && !QFile::exists(path(chosen)));
        EXPECT_LE(largestCarriedByQt(), MostRowsCarriedByQt);
    });
}

// A long list finds a name by its lookup: a new folder takes the first name that no row shows.
TEST_F(LongList, ANewFolderTakesTheFirstFreeName)
{
    QDir(folder).mkdir("NewFolder");
    QDir(folder).mkdir("NewFolder(1)");
    dialog.open(Dialog::in(folder), [&] {
        auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        dialog.clickButton("New Directory");
        ASSERT_TRUE(test::waitFor([&] { return view->isRenaming(); }));
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFileInfo(path("NewFolder(2)")).isDir(); }));
        EXPECT_EQ(currentName(), "NewFolder(2)");
    });
}

// What the user renames and makes while a reload is put in order stays done in the rows that it
// shows, which are found by their paths.
TEST_F(LongList, AReloadKeepsWhatWasRenamedAndMadeWhileItWasOrdered)
{
    dialog.open(Dialog::in(folder), [&] {
        HeldWorkers workers;
        ASSERT_NO_FATAL_FAILURE(reloadIntoHeldOrder());
        ASSERT_NO_FATAL_FAILURE(rename(chosen, "renamed"));
        ASSERT_NO_FATAL_FAILURE(startNewFolder());
        dialog.type("made");
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFileInfo(path("made")).isDir(); }));
        ASSERT_TRUE(rows().isOrdering()) << "the reload was shown before the changes were made";

        workers.release();
        waitForOrder();
        const QStringList shown = dialog.rows();
        EXPECT_EQ(shown.count("renamed.docx"), 1);
        EXPECT_EQ(shown.count("made"), 1);
        EXPECT_FALSE(shown.contains(chosen));
        EXPECT_EQ(shown.size(), Files + 5);
        EXPECT_EQ(currentName(), "made");
        EXPECT_EQ(selectedNames(), QStringList{"made"});
    });
}

// The new rows leave out a folder made meanwhile, which the folder's own changes bring back after
// them: the name being typed for it goes on in its editor.
TEST_F(LongList, AFolderMadeWhileTheReloadIsOrderedKeepsItsEditorOpen)
{
    dialog.open(Dialog::in(folder), [&] {
        auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        HeldWorkers workers;
        ASSERT_NO_FATAL_FAILURE(reloadIntoHeldOrder());
        ASSERT_NO_FATAL_FAILURE(startNewFolder());
        dialog.type("ma");

        workers.release();
        waitForOrder();
        ASSERT_TRUE(view->isRenaming());
        dialog.type("de");
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(test::waitFor([&] { return currentName() == "made"; }));
        const QStringList shown = dialog.rows();
        EXPECT_EQ(shown.count("made"), 1);
        EXPECT_EQ(shown.size(), Files + 5);
        EXPECT_TRUE(QFileInfo(path("made")).isDir());
    });
}

// The folder's rows come back from a search in an order worked out anew, and the chosen file with
// them, though it no longer lies where it did; a choice too wide to hold keeps its current row.
TEST_F(LongList, ClearingTheSearchKeepsTheChosenFileSelectedAndInView)
{
    const QString far = name(20'000);
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        QAbstractItemView *view = dialog.fileView();
        const auto search = [&] {
            dialog.click(dialog.window()->findChild<VeskSearchLineEditWidget *>());
            dialog.type("inner");
            dialog.press(Qt::Key_Return);
            ASSERT_TRUE(dialog.list()->isSearchModelActive());
            test::writeFile(path("0.docx"));
            dialog.press(Qt::Key_Escape);
            dialog.waitForListing();
            waitForOrder();
            ASSERT_TRUE(test::waitFor([&] { return view->currentIndex().isValid(); }));
        };
        dialog.clickRow(far);
        search();
        EXPECT_EQ(currentName(), far);
        EXPECT_THAT(selectedNames(), ElementsAre(far));
        EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));

        QFile::remove(path("0.docx"));
        dialog.clickRow(name(100));
        dialog.clickRow(name(5'099), Qt::ShiftModifier);
        search();
        EXPECT_EQ(currentName(), name(5'099));
        EXPECT_THAT(selectedNames(), ElementsAre(name(5'099)));
    });
}

// A text whose matches lie past the names looked at as it is typed is looked for by a worker. The
// suggestions shown are always those of the rows shown, under their names then, in their order:
// never what a worker found for a text since changed by a letter or Backspace, nor for rows that a
// reload or a rename have since replaced.
TEST_F(LongList, SuggestionsThatAWorkerFindsFollowTheKeysAndTheRows)
{
    dialog.open(Dialog::in(folder), [&] {
        const auto *completer =
            static_cast<const VeskComboBoxCompleter *>(dialog.nameBox()->completer());
        const QAbstractItemView *suggestions = completer->popup();
        const auto suggested = [&] {
            QStringList names;
            for (int row = 0; row < suggestions->model()->rowCount(); ++row)
                names.append(suggestions->model()->index(row, 0).data().toString());
            return names;
        };
        // Until the suggestions are those of the rows shown, the text and the rows having settled.
        const auto settleOn = [&](const QString &text) {
            ASSERT_TRUE(test::waitFor([&] {
                return !rows().isOrdering() && !completer->isFinding()
                       && suggested() == dialog.rows().filter(text, Qt::CaseInsensitive);
            })) << suggested().join(", ").toStdString();
        };
        const QString last = name(Files - 1);
        const QString stem = last.chopped(QString("9.docx").size()); // the last ten files'

        {
            HeldWorkers held;
            dialog.typeName(stem);
            ASSERT_TRUE(completer->isFinding());
            EXPECT_THAT(suggested(), IsEmpty());
            dialog.type("8");
        }
        ASSERT_NO_FATAL_FAILURE(settleOn(stem + "8"));
        EXPECT_THAT(suggested(), ElementsAre(name(Files - 2)));

        {
            HeldWorkers held;
            dialog.press(Qt::Key_Backspace);
        }
        ASSERT_NO_FATAL_FAILURE(settleOn(stem));
        EXPECT_EQ(suggested().size(), 10);

        // A reload that lands while the worker looks, with a file gone and one come.
        {
            HeldWorkers held;
            QFile::remove(path(last));
            test::writeFile(path(stem + "5 new.docx"));
            dialog.list()->refresh(false, true, false);
            dialog.type("5");
        }
        dialog.waitForListing();
        ASSERT_NO_FATAL_FAILURE(settleOn(stem + "5"));
        EXPECT_THAT(suggested(), UnorderedElementsAre(stem + "5 new.docx", name(Files - 5)));

        dialog.press(Qt::Key_Escape);
        EXPECT_FALSE(suggestions->isVisible());
        ASSERT_TRUE(dialog.isOpen());

        // A rename in the list, and the worker looks for the old name.
        {
            HeldWorkers held;
            ASSERT_NO_FATAL_FAILURE(rename(name(Files - 3), stem + "7 renamed"));
            dialog.typeName(stem + "7");
        }
        dialog.typeName(stem + "7");
        ASSERT_NO_FATAL_FAILURE(settleOn(stem + "7"));
        EXPECT_THAT(suggested(), ElementsAre(stem + "7 renamed.docx"));
        EXPECT_EQ(dialog.rows().size(), Files + 4);
    });
}

// Files that another program deleted in many places leave a selection of most rows, in a folder
// short enough that a reload merges its rows with those shown, on the files that stay; Qt never
// carries it row by row.
TEST_F(WindowTest, FilesDeletedElsewhereLeaveALargeSelectionOnTheFilesThatStayThroughAReload)
{
    constexpr int Files = 5'000;
    constexpr int Deleted = 100;
    const auto name = [](int file) { return QString("f%1.docx").arg(file, 4, 10, QChar('0')); };
    for (int file = 0; file < Files; ++file)
        QFile(path(name(file))).open(QIODevice::WriteOnly);
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        QAbstractItemView *view = dialog.fileView();
        const QAbstractItemModel &rows = *view->model();
        const int shown = rows.rowCount();
        dialog.clickRow(name(100));
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.clickRow(name(200), Qt::ControlModifier);
        const auto selectedNames = [&] {
            QStringList names;
            for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
                names.append(index.data(DisplayNameRole).toString());
            names.sort();
            return names;
        };
        QStringList selected = selectedNames();
        ASSERT_EQ(selected.size(), shown - 1);
        for (int file = 1; file < Files; file += Files / Deleted) {
            ASSERT_TRUE(QFile::remove(path(name(file))));
            selected.removeOne(name(file));
        }
        int largestCarriedByQt = 0;
        QObject::connect(&rows, &QAbstractItemModel::layoutAboutToBeChanged, [&] {
            largestCarriedByQt =
                std::max(largestCarriedByQt, int(view->selectionModel()->selectedRows().size()));
        });

        view->setFocus();
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();

        ASSERT_EQ(rows.rowCount(), shown - Deleted);
        const QStringList kept = selectedNames();
        EXPECT_TRUE(kept == selected) << kept.size() << " selected of " << selected.size();
        EXPECT_EQ(view->currentIndex().data(DisplayNameRole).toString(), name(200));
        EXPECT_LE(largestCarriedByQt, 1'000);
    });
}
