// A folder long enough to be read by several threads at once, one of whose entries does not answer
// its status: the rest of the folder is shown while it waits, and comes whole once it answers.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"

#include <platform/listing.h>

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <memory>
#include <thread>

using test::Dialog;

namespace {

constexpr int AnsweringFiles = 5000;
const QString Held = "held.txt";
// The entries read after the held one, and with it.
const QStringList ReadAfterHeld{"f0011.txt", "f0012.txt", "f0100.txt", "f0255.txt"};

// How long the rows that answer may take to be shown. The sanitizers slow it down.
constexpr qint64 ShownWithinMs = 1500 * STUCKMOUNT_SLOWDOWN;
using test::EscapeMs;
using test::LongestStallMs;
using test::WatchMs;

// A thread's nice value, from "pid (name) state ppid ..." in its stat, field 19.
int niceOf(const QString &thread)
{
    QFile file("/proc/self/task/" + thread + "/stat");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int NiceAfterName = 19 - 3;
    return fields.value(NiceAfterName).toInt();
}

class LongFolderTest : public test::StuckWindowTest
{
protected:
    void setUpMounted() override
    {
        mount.holdLongFolderEntry();
        dialog.waitsForFirstListing = false;
        dialog.settlesAfterInput = false;
    }

    VeskFileListView *view() const { return dialog.list()->findChild<VeskFileListView *>(); }
    bool isListing() const { return dialog.list()->listingState() == VeskContentWidget::Loading; }

    // All but the held entry are shown, and the listing goes on.
    void expectAllButTheHeldRowSoon()
    {
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().size() == AnsweringFiles; }, 10'000))
            << dialog.rows().size() << " rows";
        EXPECT_LT(clock.elapsed(), ShownWithinMs);
        EXPECT_THAT(dialog.rows(), testing::IsSupersetOf(ReadAfterHeld));
        EXPECT_THAT(dialog.rows(), testing::Not(testing::Contains(Held)));
    }

    const QString folder = mount.path("long");
};

// The rows read after the held entry are shown while it waits, with the sign that the listing goes
// on; once the server answers again, its row comes and the sign goes.
TEST_F(LongFolderTest, TheRowsAfterAnEntryThatHangsAreShownUntilItAnswers)
{
    dialog.open(Dialog::in(folder), [&] {
        expectAllButTheHeldRowSoon();
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        EXPECT_TRUE(isListing());
        EXPECT_TRUE(view()->showsListingGoesOn());
        EXPECT_FALSE(dialog.rows().contains(Held));

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] { return !isListing(); }));
        EXPECT_THAT(dialog.rows(), testing::SizeIs(AnsweringFiles + 1));
        EXPECT_THAT(dialog.rows(), testing::Contains(Held));
        EXPECT_FALSE(view()->showsListingGoesOn());
        dialog.press(Qt::Key_Escape);
    });
}

// The listing's threads, the one that waits for the held entry among them, run below the window,
// whose own thread stays where it was.
TEST_F(LongFolderTest, TheListingRunsBelowTheWindow)
{
    const QString window = QString::number(QCoreApplication::applicationPid());
    const int windowNice = niceOf(window);
    dialog.open(Dialog::in(folder), [&] {
        expectAllButTheHeldRowSoon();
        const QSet<QString> stuck = test::stuckThreads();
        ASSERT_FALSE(stuck.isEmpty());
        for (const QString &thread : stuck)
            EXPECT_GT(niceOf(thread), windowNice) << "thread " << qPrintable(thread);
        EXPECT_EQ(niceOf(window), windowNice);
        mount.answerAgain();
        dialog.press(Qt::Key_Escape);
    });
}

// Whatever ends the wait, Escape or another location, does so at once, with the window fluid.
TEST_F(LongFolderTest, LeavingTheListingWhileAnEntryHangsTakesNoTime)
{
    const QString other = mount.path("ok");
    struct Leave
    {
        const char *how;
        std::function<void()> act;
        std::function<bool()> isDone;
    };
    const std::vector<Leave> leaves{
        {"Escape", [&] { dialog.press(Qt::Key_Escape); }, [&] { return !dialog.isOpen(); }},
        {"another location", [&] { dialog.submit(other); },
         [&] {
             return dialog.location() == other && dialog.rows() == QStringList{"a.txt"}
                    && !isListing();
         }},
    };
    for (const Leave &leave : leaves) {
        SCOPED_TRACE(leave.how);
        dialog.open(Dialog::in(folder), [&] {
            expectAllButTheHeldRowSoon();
            test::Heartbeat beat;
            QElapsedTimer clock;
            clock.start();
            leave.act();
            EXPECT_TRUE(test::waitFor(leave.isDone, EscapeMs));
            EXPECT_LT(clock.elapsed(), EscapeMs);
            EXPECT_LT(beat.longestStallMs(), LongestStallMs);
            if (dialog.isOpen())
                dialog.press(Qt::Key_Escape);
        });
    }
}

// Straight through the listing: the entries read after the held one come while it waits, the
// listing ends only once it has come, and a cancel ends it at once, after which nothing more
// reaches the receiver and one thread is left, in the held entry.
class LongFolderListingTest : public test::OnStuckMount
{
protected:
    void setUpMounted() override { mount.holdLongFolderEntry(); }

    void TearDown() override
    {
        if (m_lister.joinable())
            m_lister.detach();
    }

    // What the listing thread and the test share: the thread may outlive a test that fails.
    struct Listing
    {
        std::atomic_bool cancelled = false;
        std::atomic_bool ended = false;
        std::atomic_bool complete = false;
        std::atomic_int received = 0;
    };

    void startListing()
    {
        m_lister = std::thread([folder = mount.path("long"), listing = m_listing] {
            platform::ListOptions options;
            options.isCancelled = [listing] { return listing->cancelled.load(); };
            listing->complete = platform::forEachEntry(
                folder, options, [listing](platform::FolderEntry &&) { ++listing->received; });
            listing->ended = true;
        });
    }

    int received() const { return m_listing->received; }
    bool hasEnded() const { return m_listing->ended; }

    const std::shared_ptr<Listing> m_listing = std::make_shared<Listing>();
    std::thread m_lister;
};

TEST_F(LongFolderListingTest, EndsOnceTheEntryThatHangsHasCome)
{
    startListing();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(test::waitFor([&] { return received() == AnsweringFiles; }, 10'000)) << received();
    EXPECT_LT(clock.elapsed(), ShownWithinMs);
    QTest::qWait(WatchMs);
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(received(), AnsweringFiles);

    mount.answerAgain();
    ASSERT_TRUE(test::waitFor([&] { return hasEnded(); }));
    m_lister.join();
    EXPECT_TRUE(m_listing->complete);
    EXPECT_EQ(received(), AnsweringFiles + 1);
}

TEST_F(LongFolderListingTest, ACancelEndsItAtOnceAndNothingComesAfter)
{
    startListing();
    ASSERT_TRUE(test::waitFor([&] { return received() == AnsweringFiles; }, 10'000));
    QElapsedTimer clock;
    clock.start();
    m_listing->cancelled = true;
    ASSERT_TRUE(test::waitFor([&] { return hasEnded(); }, EscapeMs));
    EXPECT_LT(clock.elapsed(), EscapeMs);
    m_lister.join();
    EXPECT_FALSE(m_listing->complete);
    EXPECT_EQ(test::threadsStuckInAFileSystem(), 1);

    mount.answerAgain();
    EXPECT_TRUE(test::waitFor([] { return test::threadsStuckInAFileSystem() == 0; }));
    EXPECT_EQ(received(), AnsweringFiles);
}

} // namespace
