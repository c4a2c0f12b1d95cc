// Cloud files whose copies lie in the profile's cache are opened from those copies, once a look on
// a worker has found them there, before a download and after it: a profile that has stopped
// answering holds up no window, and is said not to answer at the window's deadline.

#include "stuckwindow.h"

#include "cloud/veskcloudproxy.h"
#include "support/testcloud.h"
#include "support/testdialog.h"

#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <vyn/profile.h>

#include <QDir>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

using test::Dialog;

namespace {

using test::EscapeMs;
using test::LongestStallMs;

struct Opening
{
    const char *name;
    std::function<void(Dialog &)> act;
    int files;
};

const Opening openings[] = {
    {"TwoSelectedWithOk",
     [](Dialog &dialog) {
         dialog.clickRow("a.docx");
         dialog.clickRow("b.docx", Qt::ControlModifier);
         dialog.press(Qt::Key_Return);
     },
     2},
    {"ADoubleClickOnOne", [](Dialog &dialog) { dialog.doubleClickRow("a.docx"); }, 1},
};

class StuckCacheTest : public test::StuckWindowTest, public testing::WithParamInterface<Opening>
{
protected:
    void setUpMounted() override
    {
        // Not one of the mount's own folders, which take no new files.
        ASSERT_TRUE(QDir().mkpath(mount.path("profile")));
        ASSERT_TRUE(vyn::Profile::instance().open(mount.path("profile")));
        cloud.emplace();
        cloud->addFile("my/a.docx");
        cloud->addFile("my/b.docx");
    }

    // A caller that inserts takes local copies, which the first dialog downloads.
    const DialogParams input = Dialog::inCloud({{"Title", "Insert"}, {"AllowMultiSel", "1"}});
    std::optional<test::Cloud> cloud;
};

TEST_P(StuckCacheTest, ACacheThatDoesNotAnswerIsSaidSoAndTheDialogStays)
{
    const test::DialogOutcome downloaded = dialog.open(input, [&] {
        GetParam().act(dialog);
        dialog.waitUntilClosed();
    });
    ASSERT_TRUE(downloaded.accepted);
    ASSERT_TRUE(QFile::exists(cloud->cachePath("my/a.docx")));

    dialog.settlesAfterInput = false;
    const test::DialogOutcome outcome = dialog.open(input, [&] {
        mount.stopAnswering();
        QElapsedTimer handling;
        handling.start();
        GetParam().act(dialog);
        EXPECT_LT(handling.elapsed(), EscapeMs) << "the open waited";

        const test::Heartbeat beat;
        const auto deadline = std::chrono::milliseconds(DiskQuestion::AnswerDeadline).count();
        QStringList messages;
        EXPECT_TRUE(test::waitFor([&] { return !(messages = dialog.takeMessages()).isEmpty(); },
                                  2 * deadline));
        EXPECT_THAT(messages,
                    testing::ElementsAre("The folder does not answer, please try again later."));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        EXPECT_TRUE(dialog.isOpen());
        expectFluidUntilEscape(beat);
    });
    EXPECT_FALSE(outcome.accepted);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
    // So that the cloud can be cleared.
    mount.answerAgain();
}

// The copies that the downloads have just put in the cache are looked at once more as they are
// handed back; the profile stops answering as the last of them arrives.
TEST_P(StuckCacheTest, ACacheThatStopsAsTheCopiesArriveIsSaidSoAndTheDialogStays)
{
    std::set<std::string> arrived;
    bool stopped = false;
    // Heard before the open hears of them: it listens only from its request for the downloads.
    const QMetaObject::Connection stopping = QObject::connect(
        VeskCloudProxy::instance(), &VeskCloudProxy::recentFileStateChanged,
        [&](const QVector<tev::lumo::CloudItem> &items) {
            for (const tev::lumo::CloudItem &item : items) {
                if (item.fileState == tev::lumo::FileState::DownloadOK)
                    arrived.insert(item.fileId);
            }
            if (int(arrived.size()) == GetParam().files && !std::exchange(stopped, true))
                mount.stopAnswering();
        });
    dialog.settlesAfterInput = false;
    const test::DialogOutcome outcome = dialog.open(input, [&] {
        const test::Heartbeat beat;
        GetParam().act(dialog);
        const auto deadline = std::chrono::milliseconds(DiskQuestion::AnswerDeadline).count();
        QStringList messages;
        EXPECT_TRUE(test::waitFor([&] { return !(messages = dialog.takeMessages()).isEmpty(); },
                                  4 * deadline));
        EXPECT_TRUE(stopped);
        EXPECT_THAT(messages,
                    testing::ElementsAre("The folder does not answer, please try again later."));
        EXPECT_TRUE(dialog.isOpen());
        expectFluidUntilEscape(beat);
    });
    QObject::disconnect(stopping);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
    mount.answerAgain();
}

INSTANTIATE_TEST_SUITE_P(Openings, StuckCacheTest, testing::ValuesIn(openings),
                         [](const testing::TestParamInfo<Opening> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
