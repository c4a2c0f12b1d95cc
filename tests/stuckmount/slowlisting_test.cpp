// A folder that lists slowly, as a network share does: its rows come in batches while what the
// user does with the rows already there stays done.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using test::Dialog;

namespace {

class SlowListingTest : public test::StuckWindowTest
{
protected:
    void SetUp() override
    {
        StuckWindowTest::SetUp();
        dialog.waitsForFirstListing = false;
    }

    VeskFileListView *view() const { return dialog.list()->findChild<VeskFileListView *>(); }
    bool isListing() const { return dialog.list()->listingState() == VeskContentWidget::Loading; }

    // The first batch is there, and the listing goes on.
    void waitForFirstBatch()
    {
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains("a05.txt"); }));
        ASSERT_TRUE(isListing());
        ASSERT_FALSE(dialog.rows().contains("a24.txt"));
    }

    void waitForAllRows()
    {
        ASSERT_TRUE(test::waitFor([&] { return !isListing(); }, 10'000));
        ASSERT_TRUE(dialog.rows().contains("a24.txt"));
    }

    QString currentName() const { return view()->currentIndex().data(FileNameRole).toString(); }
    QStringList selectedNames() const
    {
        QStringList names;
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
            names.append(index.data(FileNameRole).toString());
        return names;
    }

    // The first listing is shown whole, and a reload of the folder is out, of what the disk holds
    // once `changeDisk` has run.
    void reload(const std::function<void()> &changeDisk = {})
    {
        waitForFirstBatch();
        waitForAllRows();
        if (changeDisk)
            changeDisk();
        dialog.clickRow("a01.txt");
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(isListing());
    }

    // With a reload out that lacks the row of `name`, the row is being renamed, a letter typed,
    // when the reload lands: its editor goes with it.
    void loseTheEditorOf(const QString &name)
    {
        dialog.clickRow(name);
        dialog.press(Qt::Key_F2);
        ASSERT_TRUE(view()->isRenaming());
        dialog.type("x");

        waitForAllRows();
        ASSERT_FALSE(dialog.rows().contains(name));
        ASSERT_FALSE(view()->isRenaming());
    }

    // An open dialog, and a save dialog whose name box holds a name that Return would hand back.
    test::DialogOutcome run(bool isSave, const Dialog::Script &script)
    {
        return isSave ? dialog.save(
                   Dialog::in(folder, {{"Filters", "Text|*.txt"}, {"InitialName", "kept.txt"}}),
                   script)
                      : dialog.open(Dialog::in(folder), script);
    }

    const QString folder = mount.path("slow");
};

// The editor stays open through the batches and the end of the listing, so that Return renames
// rather than accepts the file under its old name.
TEST_F(SlowListingTest, ARenameGoesOnWhileTheRowsCome)
{
    const test::DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        waitForFirstBatch();
        dialog.clickRow("a05.txt");
        dialog.press(Qt::Key_F2);
        ASSERT_TRUE(view()->isRenaming());
        dialog.type("renamed");

        waitForAllRows();
        EXPECT_TRUE(view()->isRenaming());
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(QFileInfo::exists(mount.path("slow/renamed.txt")));
        EXPECT_FALSE(QFileInfo::exists(mount.path("slow/a05.txt")));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

TEST_F(SlowListingTest, TheSelectionAndTheCurrentRowStayWhileTheRowsCome)
{
    dialog.open(Dialog::in(folder), [&] {
        waitForFirstBatch();
        dialog.clickRow("a05.txt");
        const int scrolled = view()->verticalScrollBar()->value();

        waitForAllRows();
        EXPECT_EQ(currentName(), "a05.txt");
        const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().data(FileNameRole).toString(), "a05.txt");
        EXPECT_EQ(view()->verticalScrollBar()->value(), scrolled);
    });
}

} // namespace

namespace {

// A reload of the folder reads it while the user renames a file, deletes one and makes a folder;
// the listing that then lands keeps all three.
TEST_F(SlowListingTest, AReloadKeepsWhatWasRenamedDeletedAndMadeMeanwhile)
{
    dialog.open(Dialog::in(folder), [&] {
        waitForFirstBatch();
        waitForAllRows();
        dialog.clickRow("a01.txt");
        dialog.press(Qt::Key_F5);
        ASSERT_TRUE(isListing());

        dialog.clickRow("a05.txt");
        dialog.press(Qt::Key_F2);
        dialog.type("renamed");
        dialog.press(Qt::Key_Return);
        dialog.clickRow("a10.txt");
        dialog.answerNextBox("Yes");
        dialog.press(Qt::Key_Delete);
        dialog.clickButton("New Directory");
        ASSERT_TRUE(view()->isRenaming());
        dialog.type("made");
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(isListing()) << "the listing ended before the changes were all made";
        const QStringList changed = dialog.rows();
        ASSERT_THAT(changed, testing::IsSupersetOf({"renamed.txt", "made"}));
        ASSERT_THAT(changed, testing::Not(testing::Contains("a10.txt")));

        waitForAllRows();
        const QStringList rows = dialog.rows();
        EXPECT_THAT(rows, testing::IsSupersetOf({"renamed.txt", "made", "a04.txt"}));
        EXPECT_THAT(rows, testing::Not(testing::Contains("a05.txt")));
        EXPECT_THAT(rows, testing::Not(testing::Contains("a10.txt")));
        EXPECT_THAT(rows, testing::Not(testing::Contains("NewFolder")));
        EXPECT_EQ(rows.size(), changed.size());
        EXPECT_TRUE(QFileInfo(mount.path("slow/made")).isDir());
        EXPECT_FALSE(QFileInfo::exists(mount.path("slow/a10.txt")));
    });
}

} // namespace

namespace {

// A reload merges what it reads with the rows that it finds shown: the editor on one of them
// stays open through it.
TEST_F(SlowListingTest, ARenameGoesOnWhileTheFolderIsReloaded)
{
    const test::DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        waitForFirstBatch();
        waitForAllRows();
        dialog.clickRow("a01.txt");
        dialog.press(Qt::Key_F5);
        dialog.clickRow("a05.txt");
        dialog.press(Qt::Key_F2);
        dialog.type("renam");

        waitForAllRows();
        ASSERT_TRUE(view()->isRenaming());
        dialog.type("ed");
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(QFileInfo::exists(mount.path("slow/renamed.txt")));
        EXPECT_EQ(currentName(), "renamed.txt");
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

} // namespace

namespace {

// While batches come the list says below them that it goes on loading, and says "Now Loading" in
// place of rows while none of those that came is of the chosen type; once the listing ends it says
// neither.
TEST_F(SlowListingTest, RowsThatComeInBatchesShowThatTheListingGoesOn)
{
    dialog.open(Dialog::in(folder), [&] {
        waitForFirstBatch();
        EXPECT_TRUE(view()->showsListingGoesOn());
        waitForAllRows();
        EXPECT_FALSE(view()->showsListingGoesOn());
    });
    dialog.open(Dialog::in(folder, {{"Filters", "Word|*.docx"}}), [&] {
        ASSERT_TRUE(test::waitFor([&] { return dialog.list()->folderItems().size() > 0; }));
        ASSERT_TRUE(isListing());
        EXPECT_THAT(dialog.rows(), testing::IsEmpty());
        EXPECT_EQ(view()->pageTexts(), QStringList{"Now Loading"});
        ASSERT_TRUE(test::waitFor([&] { return !isListing(); }, 10'000));
        EXPECT_NE(view()->pageTexts(), QStringList{"Now Loading"});
    });
}

} // namespace

namespace {

// Each in an open dialog, and in a save dialog whose name box holds a name that Return would hand
// back; a dialog a test, since a reload of the slow folder takes seconds.
class SlowReload : public SlowListingTest, public testing::WithParamInterface<bool>
{
protected:
    bool isSave() const { return GetParam(); }
    QString named(const char *what) const { return QString(what).arg(isSave() ? "save" : "open"); }
};

INSTANTIATE_TEST_SUITE_P(, SlowReload, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "Save" : "Open";
                         });

// The reload read the folder before the new one was made: the row being named stays the same row,
// so the rest of the name goes into its editor, and Return names the folder rather than accept a
// file.
TEST_P(SlowReload, AFolderMadeMeanwhileKeepsItsEditor)
{
    const QString made = named("made in %1");
    const test::DialogOutcome outcome = run(isSave(), [&] {
        reload();
        dialog.clickButton("New Directory");
        ASSERT_TRUE(view()->isRenaming());
        dialog.type(made.left(4));

        waitForAllRows();
        ASSERT_TRUE(view()->isRenaming());
        dialog.type(made.mid(4));
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFileInfo(folder + '/' + made).isDir(); }));
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(test::waitFor([&] { return currentName() == made; }));
        EXPECT_EQ(dialog.rows().count(made), 1);
        EXPECT_FALSE(dialog.rows().contains("NewFolder"));
        EXPECT_FALSE(QFileInfo::exists(folder + "/NewFolder"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

// A file renamed while the reload is out stays the current and the only selected row once the
// reload, which read it under its old name, lands.
TEST_P(SlowReload, AFileRenamedMeanwhileStaysCurrentAndSelected)
{
    const QString to = named("renamed in %1.txt");
    run(isSave(), [&] {
        reload();
        dialog.clickRow("a05.txt");
        dialog.press(Qt::Key_F2);
        dialog.type(QFileInfo(to).completeBaseName());
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains(to); }));
        ASSERT_TRUE(isListing()) << "the reload ended before the rename was made";
        ASSERT_EQ(currentName(), to);

        waitForAllRows();
        EXPECT_EQ(currentName(), to);
        EXPECT_EQ(selectedNames(), QStringList{to});
        EXPECT_FALSE(dialog.rows().contains("a05.txt"));
        EXPECT_EQ(dialog.rows().count(to), 1);
    });
}

// The file being renamed goes from the disk, and the reload that lands without it takes its editor
// away: the next Return does nothing, where it would open the current file or hand back the name
// in the name box. One Escape ends that, and a second leaves the dialog.
TEST_P(SlowReload, AfterALostEditorReturnDoesNothingAndOneEscapeEndsThat)
{
    const test::DialogOutcome outcome = run(isSave(), [&] {
        reload([&] { ASSERT_TRUE(QFile::remove(folder + "/a02.txt")); });
        ASSERT_NO_FATAL_FAILURE(loseTheEditorOf("a02.txt"));
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(Qt::Key_Escape);
        EXPECT_TRUE(dialog.isOpen());
        dialog.press(Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isOpen(); }));
    });
    EXPECT_FALSE(outcome.accepted);
    EXPECT_FALSE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

// The same in a save dialog whose box holds a name that the user typed, which a click on a folder
// leaves there: the Return meant for the lost editor saves nothing under that name.
TEST_F(SlowListingTest, AfterALostEditorReturnSavesNothingUnderTheNameInTheBox)
{
    ASSERT_TRUE(QDir(folder).mkdir("sub"));
    const test::DialogOutcome outcome = run(true, [&] {
        reload([&] { ASSERT_TRUE(QDir(folder).rmdir("sub")); });
        dialog.typeName("typed.txt");
        ASSERT_NO_FATAL_FAILURE(loseTheEditorOf("sub"));
        ASSERT_EQ(dialog.name(), "typed.txt");
        dialog.press(Qt::Key_Return);
        EXPECT_FALSE(test::waitFor([&] { return !dialog.isOpen(); }, 1000));
    });
    EXPECT_FALSE(outcome.accepted);
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

} // namespace
