// A server that has answered the dialog's look and is then slow, or goes away, holds up the change
// itself: it may still be made once the server is back. At the deadline the user is told so once,
// and not that the folder does not answer, which would invite a second try; the window waits no
// more; a second try waits for the first; and once the server answers, the list shows what was
// made. Where the dialog has gone meanwhile, the next one in the host shows it.

#include "stuckwindow.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <QFileInfo>

using test::Dialog;

namespace {

const int DeadlineMs = int(DiskQuestion::AnswerDeadline.count());

const QString InDoubt =
    "No answer has come yet. The change may still be made, and the list will show it.";
const char NotAnswering[] = "does not answer";
const char FolderFailure[] = "Failed to create folder";

// A file of the mount's root, where the file system lets files be changed.
const char RootFile[] = "r.txt";

struct DoubtedChange
{
    const char *name;
    std::function<void(Dialog &)> act;
    // Whether the list shows that the change was made, and whether the disk holds it.
    std::function<bool(const QStringList &rows)> shown;
    std::function<bool(const test::StuckMount &mount)> made;
};

const DoubtedChange changes[] = {
    {"ARename",
     [](Dialog &dialog) {
         dialog.clickRow(RootFile);
         dialog.press(Qt::Key_F2);
         dialog.type("renamed");
         dialog.press(Qt::Key_Return);
     },
     [](const QStringList &rows) {
         return rows.contains("renamed.txt") && !rows.contains(RootFile);
     },
     [](const test::StuckMount &mount) { return QFileInfo::exists(mount.path("renamed.txt")); }},
    {"ANewFolder", [](Dialog &dialog) { dialog.clickButton("New Directory"); },
     [](const QStringList &rows) { return rows.contains("NewFolder"); },
     [](const test::StuckMount &mount) { return QFileInfo::exists(mount.path("NewFolder")); }},
    {"ADelete",
     [](Dialog &dialog) {
         dialog.clickRow(RootFile);
         dialog.answerNextBox("Yes");
         dialog.press(Qt::Key_Delete);
     },
     [](const QStringList &rows) { return !rows.contains(RootFile); },
     [](const test::StuckMount &mount) { return !QFileInfo::exists(mount.path(RootFile)); }},
};

void PrintTo(const DoubtedChange &change, std::ostream *out)
{
    *out << change.name;
}

class ChangeInDoubtTest : public test::StuckWindowTest,
                          public testing::WithParamInterface<DoubtedChange>
{
protected:
    void setUpMounted() override { test::writeFile(mount.path(RootFile)); }

    // Begins the change on a server that has answered the look, and waits for the deadline.
    void beginAndOutlastTheDeadline()
    {
        mount.holdChanges();
        GetParam().act(dialog);
        test::Heartbeat beat;
        EXPECT_TRUE(test::waitFor([&] { return told(InDoubt); }, DeadlineMs + test::EscapeMs));
        EXPECT_LT(beat.longestStallMs(), test::LongestStallMs);
    }

    bool told(const QString &text)
    {
        m_messages += dialog.takeMessages();
        return !m_messages.filter(text).isEmpty();
    }

    // What the list shows is what the disk holds.
    bool listShowsTheDisk() const
    {
        return GetParam().shown(dialog.rows()) == GetParam().made(mount);
    }

    QStringList m_messages;
};

TEST_P(ChangeInDoubtTest, IsSaidOnceAtItsDeadlineAndTheListThenShowsWhatWasMade)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        beginAndOutlastTheDeadline();
        EXPECT_FALSE(dialog.list()->diskQuestion()->isBusy()) << "the window still waits";

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] { return !dialog.list()->diskQuestion()->isInDoubt(); }));
        EXPECT_TRUE(test::waitFor([&] { return listShowsTheDisk(); }));
        QTest::qWait(test::WatchMs);
        EXPECT_TRUE(listShowsTheDisk());
        dialog.list()->abandonRenaming();
        m_messages += dialog.takeMessages();
        dialog.press(Qt::Key_Escape);
    });
    EXPECT_EQ(m_messages.count(InDoubt), 1);
    EXPECT_THAT(m_messages.filter(NotAnswering), testing::IsEmpty());
}

// The host goes on after the dialog that was left while the change was in doubt.
TEST_P(ChangeInDoubtTest, LeftInDoubtIsShownByTheNextDialogAsTheDiskHasIt)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        beginAndOutlastTheDeadline();
        dialog.press(Qt::Key_Escape);
    });
    mount.answerAgain();
    QTest::qWait(test::WatchMs);
    Dialog next;
    next.open(Dialog::in(mount.root()), [&] {
        EXPECT_EQ(GetParam().shown(next.rows()), GetParam().made(mount))
            << next.rows().join(' ').toStdString();
        next.press(Qt::Key_Escape);
    });
}

std::string nameOf(const testing::TestParamInfo<DoubtedChange> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeInDoubtTest, testing::ValuesIn(changes), nameOf);

// A second New Directory waits for the first, and then makes a folder of its own, rather than fail
// on the name that the first has taken.
class NewFolderInDoubtTest : public test::StuckWindowTest
{
};

TEST_F(NewFolderInDoubtTest, ASecondOneWaitsForItAndMakesAFolderOfItsOwn)
{
    QStringList messages;
    dialog.open(Dialog::in(mount.root()), [&] {
        mount.holdChanges();
        dialog.clickButton("New Directory");
        EXPECT_TRUE(test::waitFor(
            [&] {
                messages += dialog.takeMessages();
                return messages.contains(InDoubt);
            },
            DeadlineMs + test::EscapeMs));
        dialog.settlesAfterInput = false;
        dialog.clickButton("New Directory");
        EXPECT_TRUE(dialog.list()->diskQuestion()->isBusy()) << "the second try shows no wait";

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] {
            return QFileInfo::exists(mount.path("NewFolder"))
                   && dialog.rows().filter("NewFolder").size() == 2;
        }));
        EXPECT_EQ(test::namesIn(mount.root()).filter("NewFolder").size(), 2);
        dialog.list()->abandonRenaming();
        messages += dialog.takeMessages();
        dialog.press(Qt::Key_Escape);
    });
    EXPECT_THAT(messages.filter(FolderFailure), testing::IsEmpty());
    EXPECT_EQ(messages.count(InDoubt), 1);
}

} // namespace
