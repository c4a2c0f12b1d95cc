// A folder that lists slowly, as a network share does: its rows come in batches while what the
// user does with the rows already there stays done.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"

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
