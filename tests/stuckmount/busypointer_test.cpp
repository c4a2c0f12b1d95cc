// The pointer shows that the window waits for as long as anything it waits for is out: a download
// request and a question to the disk each end on their own, and the end of one leaves the other's
// wait shown.

#include "stuckmount.h"

#include "support/testcloud.h"
#include "support/testdialog.h"

#include "navigation/vesknavigationtree.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <QAbstractItemView>
#include <QFile>

using test::Dialog;

namespace {

constexpr int ReplyTimeoutMs = 1000;
const int DiskDeadlineMs = int(DiskQuestion::AnswerDeadline.count());

class BusyPointerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        VESK_SKIP_WITHOUT(test::StuckMount);
        ASSERT_TRUE(mount.mount());
        cloud.addFile("my/a.docx");
        test::setOption("plugins/replyTimeoutMs", ReplyTimeoutMs);
    }

    bool pointerIsBusy() const
    {
        return dialog.list()->cursor().shape() == Qt::BusyCursor
               && dialog.fileView()->viewport()->cursor().shape() == Qt::BusyCursor;
    }

    bool toldOf(const char *text)
    {
        m_messages += dialog.takeMessages();
        return !m_messages.filter(text).isEmpty();
    }

    // A download whose request is never answered, then the mount's folder, shown meanwhile.
    void awaitDownloadFromTheMount()
    {
        QFile::remove(cloud.cachePath("my/a.docx"));
        cloud.setFault("downloadItems", "silent");
        dialog.doubleClickRow("a.docx");
        ASSERT_TRUE(pointerIsBusy());
        auto *tree = dialog.window()->findChild<VeskNavigationTree *>();
        tree->onPinFavoriteLocRequest(mount.root(), {}, {}, {}, LocalFolderKind);
        dialog.clickPlace(mount.root());
        ASSERT_TRUE(test::waitFor([&] { return dialog.location() == mount.root(); }));
        dialog.waitForListing();
    }

    test::StuckMount mount;
    test::Cloud cloud;
    Dialog dialog;
    QStringList m_messages;
};

TEST_F(BusyPointerTest, AQuestionToTheDiskThatEndsLeavesADownloadsWaitShown)
{
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        ASSERT_NO_FATAL_FAILURE(awaitDownloadFromTheMount());
        dialog.clickButton("New Directory");
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains("NewFolder"); }));
        EXPECT_FALSE(dialog.list()->diskQuestion()->isBusy());
        EXPECT_TRUE(pointerIsBusy()) << "the download is still awaited";
    });
}

TEST_F(BusyPointerTest, ADownloadRequestThatEndsLeavesTheDisksWaitShown)
{
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        ASSERT_NO_FATAL_FAILURE(awaitDownloadFromTheMount());
        dialog.settlesAfterInput = false;
        mount.stopAnswering();
        dialog.clickButton("New Directory");
        ASSERT_TRUE(dialog.list()->diskQuestion()->isBusy());
        // The request's deadline comes first.
        ASSERT_TRUE(test::waitFor([&] { return toldOf("a.docx"); }, 2 * ReplyTimeoutMs));
        ASSERT_TRUE(dialog.list()->diskQuestion()->isBusy());
        EXPECT_TRUE(pointerIsBusy()) << "the disk is still asked";
        ASSERT_TRUE(test::waitFor([&] { return toldOf("does not answer"); }, DiskDeadlineMs));
        EXPECT_FALSE(pointerIsBusy());
        EXPECT_EQ(dialog.fileView()->viewport()->cursor().shape(), Qt::ArrowCursor);
    });
    mount.answerAgain();
}

} // namespace
