// Whatever the user does waits on no file system: with the folder's mount no longer answering,
// each action keeps the window fluid and shows that it waits, Escape returns to the host at once,
// and after a few seconds the user is told that the folder does not answer. Nothing is handed
// back, nothing on the disk changes, and an answer that comes later is dropped.

#include "stuckmount.h"
#include "stuckwindow.h"

#include "support/testdialog.h"

#include "navigation/vesknavigationtree.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/views/veskitemrenamingeditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstring>
#include <functional>

using test::Dialog;

namespace {

// How long the event loop may go without a turn, and how long Escape may take. The sanitizers
// slow all of the window's work down.
constexpr qint64 LongestStallMs = 50 * STUCKMOUNT_SLOWDOWN;
constexpr qint64 EscapeMs = 1000;
// How long the window is watched as it waits.
constexpr int WatchMs = 400;
const int DeadlineMs = int(DiskQuestion::AnswerDeadline.count());

const char NotAnswering[] = "does not answer";

struct StuckAction
{
    const char *name;
    bool isSave = false;
    const char *folder = "ok"; // in the mount
    DialogParams options;
    // While the mount still answers.
    std::function<void(Dialog &)> prepare = [](Dialog &) {};
    // Once it has stopped.
    std::function<void(Dialog &)> act;
};

using Step = std::function<void(Dialog &)>;

Step pressing(Qt::Key key)
{
    return [key](Dialog &dialog) { dialog.press(key); };
}

Step clicking(const char *button)
{
    return [button](Dialog &dialog) { dialog.clickButton(button); };
}

StuckAction saving(const char *name, DialogParams options, Step prepare, Step act)
{
    return {name, true, "ok", std::move(options), std::move(prepare), std::move(act)};
}

StuckAction opening(const char *name, const char *folder, DialogParams options, Step prepare,
                    Step act)
{
    return {name, false, folder, std::move(options), std::move(prepare), std::move(act)};
}

const DialogParams NoOptions;
const Step Nothing = [](Dialog &) {};

// Selects the row, says yes to the question ahead and deletes it once the mount has stopped.
StuckAction deleting(const char *name, const char *folder, const char *row)
{
    const Step select = [row](Dialog &dialog) {
        dialog.clickRow(row);
        dialog.answerNextBox("Yes");
    };
    return opening(name, folder, NoOptions, select, pressing(Qt::Key_Delete));
}

// A file of the mount's root, made for the tests.
const char RootFile[] = "r.txt";

// "partly" never ends its listing: the status of one of its files never comes.
const char Partly[] = "partly";

VeskNavigationTree *treeOf(const Dialog &dialog)
{
    return dialog.window()->findChild<VeskNavigationTree *>();
}

void waitForPartlyListed(Dialog &dialog)
{
    ASSERT_TRUE(test::waitFor([&] {
        return dialog.rows().contains("first.txt") && dialog.rows().contains("second.txt");
    }));
}

const StuckAction actions[] = {
    saving(
        "ASave", NoOptions, [](Dialog &dialog) { dialog.typeName("new.txt"); },
        pressing(Qt::Key_Return)),
    saving(
        "ASaveThatWouldReplace", {{"IsConfirmOverwrite", "true"}},
        [](Dialog &dialog) { dialog.clickRow("a.txt"); }, clicking("save")),
    // In the root, where the file system lets files be renamed. Another program has looked for the
    // new name while the mount answered.
    opening(
        "ARename", "", NoOptions,
        [](Dialog &dialog) {
            EXPECT_FALSE(QFileInfo::exists(dialog.location() + "/renamed.txt"));
            dialog.clickRow(RootFile);
            dialog.press(Qt::Key_F2);
            dialog.type("renamed");
        },
        pressing(Qt::Key_Return)),
    deleting("ADeleteOfAFolder", "", "ok"),
    opening(
        "AnOpenOfAFile", "ok", NoOptions, [](Dialog &dialog) { dialog.clickRow("a.txt"); },
        pressing(Qt::Key_Return)),
    opening("EnteringAFolder", "", NoOptions, Nothing,
            [](Dialog &dialog) { dialog.doubleClickRow("ok"); }),
    opening(
        "ATypedPath", "ok", NoOptions,
        [](Dialog &dialog) { dialog.typeName(dialog.location() + "/a.txt"); },
        pressing(Qt::Key_Return)),
    deleting("ADelete", "ok", "a.txt"),
    saving("TheDocumentsOriginalLocation", {{"isSaveAs", "1"}}, Nothing,
           clicking("document original location")),
    opening("ANewFolder", "", NoOptions, Nothing, clicking("New Directory")),
    opening(
        "AnOpenOfANameNotListedYet", Partly, NoOptions,
        [](Dialog &dialog) {
            waitForPartlyListed(dialog);
            dialog.typeName("later.txt");
        },
        pressing(Qt::Key_Return)),
    opening(
        "AnOpenOfTwoFiles", Partly, {{"AllowMultiSel", "true"}},
        [](Dialog &dialog) {
            waitForPartlyListed(dialog);
            dialog.clickRow("first.txt");
            dialog.clickRow("second.txt", Qt::ControlModifier);
        },
        clicking("open")),
    opening("AFolderPick", "ok", {{"IsOpenDirDialog", "1"}}, Nothing, pressing(Qt::Key_Return)),
    opening(
        "TheMenuOfARow", "ok", NoOptions, [](Dialog &dialog) { dialog.clickRow("a.txt"); },
        [](Dialog &dialog) {
            QAbstractItemView *view = dialog.fileView();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard,
                                      view->visualRect(view->currentIndex()).center());
            QApplication::sendEvent(view, &menuKey);
        }),
    // The mount's root, pinned to the places while it answered.
    {"APinnedFolder", false, "ok", NoOptions,
     [](Dialog &dialog) {
         const QString root = QFileInfo(dialog.location()).path();
         treeOf(dialog)->onPinFavoriteLocRequest(root, {}, {}, {}, LocalFolderKind);
     },
     [](Dialog &dialog) { dialog.clickPlace(QFileInfo(dialog.location()).path()); }},
};

class StuckActionTest : public testing::TestWithParam<StuckAction>
{
protected:
    void SetUp() override
    {
        VESK_SKIP_WITHOUT(test::StuckMount);
        ASSERT_TRUE(mount.mount());
        test::writeFile(mount.path(RootFile));
        before = everything();
    }

    // Runs the action in a dialog that shows its folder, with the mount answering no more.
    test::DialogOutcome runStuck(const std::function<void()> &whileStuck)
    {
        const StuckAction &action = GetParam();
        const DialogParams input = Dialog::in(mount.path(action.folder), action.options);
        dialog.waitsForFirstListing = QString(action.folder) != Partly;
        const auto script = [&] {
            action.prepare(dialog);
            dialog.settlesAfterInput = false;
            mount.stopAnswering();
            QElapsedTimer handling;
            handling.start();
            action.act(dialog);
            EXPECT_LT(handling.elapsed(), EscapeMs) << "the action waited";
            whileStuck();
        };
        return action.isSave ? dialog.save(input, script) : dialog.open(input, script);
    }

    bool showsWaiting() const
    {
        const VeskContentWidget *list = dialog.list();
        return list->cursor().shape() == Qt::BusyCursor
               && dialog.fileView()->viewport()->cursor().shape() == Qt::BusyCursor
               && (list->diskQuestion()->isBusy() || list->isCheckingPath()
                   || treeOf(dialog)->isLookingAtFolders());
    }

    bool toldNotAnswering()
    {
        m_messages += dialog.takeMessages();
        return !m_messages.filter(NotAnswering).isEmpty();
    }

    void escape()
    {
        QElapsedTimer clock;
        clock.start();
        dialog.press(Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([this] { return !dialog.isOpen(); }, EscapeMs));
        EXPECT_LT(clock.elapsed(), EscapeMs);
    }

    // What the folders of the actions and the trash hold, once the mount answers again. A look
    // into "partly" would hang.
    QStringList everything()
    {
        QStringList found = test::namesIn(test::homePath(".local/share/Trash/files"));
        for (const char *folder : {"", "ok", "stuck"}) {
            for (const QString &name : test::namesIn(mount.path(folder)))
                found.append(QString("%1/%2").arg(folder, name));
        }
        return found;
    }

    void expectNothingChanged(const test::DialogOutcome &outcome)
    {
        EXPECT_FALSE(outcome.accepted);
        EXPECT_THAT(outcome.files, testing::IsEmpty());
        EXPECT_TRUE(outcome["SaveFileName"].isEmpty());
        mount.answerAgain();
        // Whatever was left behind would go on now.
        QTest::qWait(WatchMs);
        EXPECT_EQ(everything(), before);
    }

    test::StuckMount mount;
    Dialog dialog;
    QStringList before;
    QStringList m_messages;
};

TEST_P(StuckActionTest, EscapeLeavesTheWaitAtOnce)
{
    const test::DialogOutcome outcome = runStuck([&] {
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        EXPECT_TRUE(showsWaiting()) << testing::PrintToString(dialog.takeMessages());
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        escape();
    });
    expectNothingChanged(outcome);
}

TEST_P(StuckActionTest, AFolderThatDoesNotAnswerIsSaidSoAndItsLateAnswerIsDropped)
{
    const test::DialogOutcome outcome = runStuck([&] {
        test::Heartbeat beat;
        EXPECT_TRUE(test::waitFor([&] { return toldNotAnswering(); }, DeadlineMs + EscapeMs));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_FALSE(showsWaiting());

        mount.answerAgain();
        QTest::qWait(WatchMs);
        EXPECT_TRUE(dialog.isOpen()) << "a late answer was acted on";
        escape();
    });
    expectNothingChanged(outcome);
}

std::string nameOf(const testing::TestParamInfo<StuckAction> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Actions, StuckActionTest, testing::ValuesIn(actions), nameOf);

// A network file system answers a look at what it has seen with what its server said last, while
// the calls that change the disk hang. An action left while it waits is still not done once the
// server is back.
class KeptStatusesTest : public StuckActionTest
{
protected:
    void SetUp() override
    {
        mount.keepStatuses();
        StuckActionTest::SetUp();
    }
};

TEST_P(KeptStatusesTest, AnActionLeftWhileItWaitsIsNotDoneOnceTheMountAnswers)
{
    const test::DialogOutcome outcome = runStuck([&] {
        QTest::qWait(WatchMs);
        EXPECT_TRUE(showsWaiting());
        escape();
    });
    expectNothingChanged(outcome);
}

std::vector<StuckAction> actionsThatChangeTheDisk()
{
    std::vector<StuckAction> found;
    for (const StuckAction &action : actions) {
        for (const char *name : {"ASave", "ASaveThatWouldReplace", "ARename", "ADeleteOfAFolder",
                                 "ADelete", "ANewFolder"}) {
            if (std::strcmp(action.name, name) == 0)
                found.push_back(action);
        }
    }
    return found;
}

INSTANTIATE_TEST_SUITE_P(Actions, KeptStatusesTest, testing::ValuesIn(actionsThatChangeTheDisk()),
                         nameOf);

} // namespace

namespace {

class OpenLook : public test::StuckWindowTest
{
protected:
    void SetUp() override
    {
        StuckWindowTest::SetUp();
        dialog.settlesAfterInput = false;
    }
};

// The open hands back what its look at the file has seen; a delete or a rename meanwhile could take
// the file away before it is handed back, so neither begins until the look has answered.
TEST_F(OpenLook, NothingIsDeletedOrRenamedWhileAFileThatIsOpenedIsLookedAt)
{
    const test::DialogOutcome outcome = dialog.open(Dialog::in(mount.path("ok")), [&] {
        dialog.clickRow("a.txt");
        mount.stopAnswering();
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return dialog.list()->isCheckingPath(); }));
        dialog.press(Qt::Key_Delete);
        dialog.press(Qt::Key_F2);
        EXPECT_THAT(dialog.takeMessages(), testing::IsEmpty());
        EXPECT_FALSE(dialog.window()->findChild<VeskItemRenamingEditor *>());
        mount.answerAgain();
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, testing::ElementsAre(mount.path("ok/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(mount.path("ok/a.txt")));
}

} // namespace
