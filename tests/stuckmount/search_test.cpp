// The search engine names what it found, and each page of results is looked at on a worker before
// it is shown. A result on a disk that has stopped answering is shown without its facts once the
// look has waited as long as any question of the window does, and holds up no later search.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/sources/veskeverythingsearchwrapper.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>

#include <chrono>

using test::Dialog;

namespace {

using namespace std::chrono_literals;

class StuckSearchTest : public test::StuckWindowTest
{
protected:
    void setUpMounted() override { dialog.settlesAfterInput = false; }

    // The rows of the search's results.
    QStringList results() const { return dialog.rows(); }

    QDateTime timeOf(const QString &name) const
    {
        const QAbstractItemModel *rows = dialog.list()->viewModel();
        const QModelIndex row =
            rows->match(rows->index(0, 0), DisplayNameRole, name, 1, Qt::MatchExactly).value(0);
        return row.data(ModifyTimeRole).toDateTime();
    }

    const QString folder = test::makeFolder("disk");
    const QString file = test::writeFile("disk/a report.docx");
};

// The engine has found the file in the mount before it stopped, as an index that is kept would.
TEST_F(StuckSearchTest, AResultOnADiskThatStoppedIsShownWithoutItsTimeAndHoldsUpNoLaterSearch)
{
    test::setOption("search/roots", QStringList{folder, mount.path("ok")});
    bool stopped = false;
    // Before the results are asked for, which are then looked at.
    QObject::connect(VeskEverythingSearchWrapper::instance(),
                     &VeskEverythingSearchWrapper::sig_localSearchFinshed, [&] {
                         if (!std::exchange(stopped, true))
                             mount.stopAnswering();
                     });
    dialog.open(Dialog::in(folder), [&] {
        const test::Heartbeat beat;
        dialog.list()->onRequestSearchFile("a");
        const auto patience = std::chrono::milliseconds(DiskQuestion::AnswerDeadline).count();
        ASSERT_TRUE(test::waitFor([&] { return results().contains("a.txt"); }, 3 * patience));
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(results().contains("a report.docx"));
        EXPECT_FALSE(timeOf("a.txt").isValid());
        EXPECT_TRUE(timeOf("a report.docx").isValid());
        EXPECT_LT(beat.longestStallMs(), test::LongestStallMs);

        // The next search asks no more of that mount than it did: its result comes at once.
        test::setOption("search/roots", folder);
        QElapsedTimer next;
        next.start();
        dialog.list()->onRequestSearchFile("report");
        ASSERT_TRUE(test::waitFor([&] { return results() == QStringList{"a report.docx"}; }));
        EXPECT_LT(next.elapsed(), patience);
        expectFluidUntilEscape(beat);
    });
    // The look that hangs is the mount's lane's, not a worker's.
    EXPECT_LE(test::threadsStuckInAFileSystem(), 1);
}

} // namespace
