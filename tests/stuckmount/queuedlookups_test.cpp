// Folders whose look-ups the kernel takes one at a time, as it does for a server that cannot serve
// more at once: an entry whose look-up hangs holds every later one of its folder in the kernel's
// queue. The listing waits for them with the threads that it has, and shows every row once the
// server answers.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"

#include <platform/listing.h>

#include <QDir>

using test::Dialog;

namespace {

struct Folder
{
    const char *name;
    int rows;
};

void PrintTo(const Folder &folder, std::ostream *out)
{
    *out << folder.name;
}

// Long enough for a listing that started a thread for each look that outlasts its patience to
// have started several.
constexpr int QueueWatchMs = 1500;
// Threads that the rest of the process may start meanwhile, such as the writer's.
constexpr int OtherThreads = 2;

int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class QueuedLookUpsTest : public test::StuckWindowTest, public testing::WithParamInterface<Folder>
{
protected:
    void SetUp() override
    {
        mount.lookUpOneAtATime();
        StuckWindowTest::SetUp();
    }

    void setUpMounted() override
    {
        mount.holdEntryLookUps();
        dialog.waitsForFirstListing = false;
        dialog.settlesAfterInput = false;
    }

    bool isListing() const { return dialog.list()->listingState() == VeskContentWidget::Loading; }
};

TEST_P(QueuedLookUpsTest, TheListingWaitsWithTheThreadsThatItHasAndThenShowsEveryRow)
{
    dialog.open(Dialog::in(mount.path(GetParam().name)), [&] {
        ASSERT_TRUE(test::waitFor([] { return test::threadsStuckInAFileSystem() > 0; }));
        QTest::qWait(int(platform::LookPatience.count()));
        const int threads = threadCount();
        test::Heartbeat beat;
        QTest::qWait(QueueWatchMs);
        EXPECT_LE(threadCount(), threads + OtherThreads);
        EXPECT_LT(beat.longestStallMs(), test::LongestStallMs);
        EXPECT_TRUE(isListing());

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] { return !isListing(); }, 10'000));
        EXPECT_EQ(dialog.rows().size(), GetParam().rows);
        EXPECT_TRUE(dialog.rows().contains("held.txt"));
        dialog.press(Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Folders, QueuedLookUpsTest,
                         testing::Values(Folder{"long", 5001}, Folder{"short", 31}),
                         [](const testing::TestParamInfo<Folder> &folder) {
                             return std::string(folder.param.name);
                         });

} // namespace
