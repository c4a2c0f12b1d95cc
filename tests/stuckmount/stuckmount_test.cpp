// A file system that stops answering costs the window nothing: it stays fluid, shows that it is
// loading, and Escape ends it at once.

#include "stuckwindow.h"

#include "support/testcloud.h"
#include "support/testdialog.h"

#include "common/backgroundwriter.h"
#include "common/dialogkeys.h"
#include "navigation/locationbar/locationbarbuttons.h"
#include "navigation/locationbar/vesklocnavigationlineedit.h"
#include "navigation/vesknavigationtree.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskviewconfigprovider.h"

#include <platform/files.h>
#include <platform/mounts.h>
#include <vyn/profile.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QProcess>
#include <QTimer>

#include <functional>

using namespace std::chrono_literals;
using test::Dialog;

namespace {

using test::EscapeMs;
using test::LongestStallMs;
using test::WatchMs;

class StuckMountTest : public test::StuckWindowTest
{
protected:
    void SetUp() override
    {
        StuckWindowTest::SetUp();
        dialog.settlesAfterInput = false;
    }

    // A dialog on a folder of the mount once it has stopped answering, from when the look at
    // that first folder has begun: it begins once the cloud has said which companies there are,
    // and its deadline with it.
    void openOnTheStoppedMount(
        const std::function<void(const VeskNavigationTree &, const test::Heartbeat &)> &script)
    {
        mount.stopAnswering();
        dialog.waitsForFirstListing = false;
        dialog.open(Dialog::in(mount.path("ok")), [&] {
            const test::Heartbeat beat;
            const auto *tree = dialog.window()->findChild<VeskNavigationTree *>();
            ASSERT_TRUE(test::waitFor([&] { return tree->isLookingAtFolders(); }));
            script(*tree, beat);
        });
    }

    bool showsLoading() const
    {
        return dialog.list()->listingState() == VeskContentWidget::Loading
               && dialog.list()->findChild<VeskFileListView *>()->isLoading();
    }

    // What the user does comes back at once, since it waits for no file system. The window then
    // waits, fluid and showing it, and Escape ends the wait at once.
    void expectFluidWaitAfter(const std::function<void()> &action,
                              const std::function<bool()> &isWaiting = {})
    {
        QElapsedTimer handling;
        handling.start();
        action();
        EXPECT_LT(handling.elapsed(), EscapeMs) << "the action waited";

        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        EXPECT_TRUE(isWaiting ? isWaiting() : showsLoading());
        expectFluidUntilEscape(beat);
    }
};

TEST_F(StuckMountTest, ADoubleClickOnAFolderThatHangsKeepsTheWindowFluid)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        ASSERT_THAT(dialog.rows(), testing::Contains("stuck"));
        mount.blockStuckFolder();
        expectFluidWaitAfter([&] { dialog.doubleClickRow("stuck"); });
    });
}

TEST_F(StuckMountTest, AnotherFolderEndsTheWaitForOneThatHangs)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        mount.blockStuckFolder();
        dialog.doubleClickRow("stuck");
        ASSERT_TRUE(showsLoading());
        dialog.submit(mount.path("ok"));
        ASSERT_TRUE(test::waitFor([&] { return dialog.location() == mount.path("ok"); }));
        dialog.waitForListing();
        EXPECT_THAT(dialog.rows(), testing::ElementsAre("a.txt"));
        EXPECT_THAT(dialog.takeMessages(), testing::IsEmpty());
    });
}

TEST_F(StuckMountTest, ATypedPathThatHangsKeepsTheWindowFluid)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        mount.blockStuckFolder();
        expectFluidWaitAfter([&] { dialog.submit(mount.path("stuck")); });
    });
}

TEST_F(StuckMountTest, SeveralTypedPathsOfWhichOneHangsKeepTheWindowFluid)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        mount.blockStuckFolder();
        const QString typed =
            QString(R"("%1" "%2")").arg(mount.path("ok/a.txt"), mount.path("stuck/b.txt"));
        expectFluidWaitAfter([&] { dialog.submit(typed); });
    });
}

TEST_F(StuckMountTest, APathTypedInTheLocationBarThatHangsKeepsTheWindowFluid)
{
    dialog.open(Dialog::in(mount.root()), [&] {
        mount.blockStuckFolder();
        dialog.click(dialog.window()->findChild<VeskLocSpaceButton *>());
        auto *editor = dialog.window()->findChild<VeskLocNavigationLineEdit *>();
        ASSERT_TRUE(editor->hasFocus());
        QTest::keyClicks(editor, mount.path("stuck"));
        expectFluidWaitAfter([&] { QTest::keyClick(editor, Qt::Key_Return); });
    });
}

TEST_F(StuckMountTest, APinnedFolderThatHangsKeepsTheWindowFluid)
{
    dialog.open(Dialog::in(mount.path("ok")), [&] {
        auto *tree = dialog.window()->findChild<VeskNavigationTree *>();
        tree->onPinFavoriteLocRequest(mount.path("stuck"), {}, {}, {}, LocalFolderKind);
        mount.blockStuckFolder();
        expectFluidWaitAfter([&] { dialog.clickPlace(mount.path("stuck")); },
                             [&] { return tree->isLookingAtFolders(); });
    });
}

TEST_F(StuckMountTest, AFirstFolderThatHangsKeepsTheWindowFluid)
{
    mount.blockStuckFolder();
    dialog.waitsForFirstListing = false;
    dialog.open(Dialog::in(mount.path("stuck")), [&] {
        // The window settles first, as it would not if the folder held it up.
        QElapsedTimer settling;
        settling.start();
        QTest::qWait(WatchMs);
        EXPECT_LT(settling.elapsed(), 2 * WatchMs);
        expectFluidWaitAfter([] {});
    });
}

// The first folder is looked at no longer than any other: the user is told that it does not
// answer, and the dialog starts where it would have for a folder that has gone.
TEST_F(StuckMountTest, AFirstFolderThatDoesNotAnswerIsSaidSoAndTheDialogStartsElsewhere)
{
    openOnTheStoppedMount([&](const VeskNavigationTree &, const test::Heartbeat &beat) {
        QStringList messages;
        EXPECT_TRUE(test::waitFor(
            [&] {
                messages += dialog.takeMessages();
                return !messages.filter("does not answer").isEmpty();
            },
            int(DiskQuestion::AnswerDeadline.count()) + EscapeMs));
        EXPECT_TRUE(test::waitFor([&] { return dialog.list()->isRecentModelActive(); }));

        mount.answerAgain();
        QTest::qWait(WatchMs);
        EXPECT_TRUE(dialog.list()->isRecentModelActive()) << "a late answer was acted on";
        expectFluidUntilEscape(beat);
    });
}

// The location bar's buttons stay enabled while the first folder is looked at. Back, Forward and
// refresh have nowhere to go yet and leave that look alone; Up leaves it for the drives.
TEST_F(StuckMountTest, TheLocationBarsButtonsWhileTheFirstFolderIsLookedAtStartNoSecondLook)
{
    openOnTheStoppedMount([&](const VeskNavigationTree &shownTree, const test::Heartbeat &beat) {
        const VeskNavigationTree *tree = &shownTree;
        const auto press = [&](const char *toolTip) {
            QAbstractButton *found = nullptr;
            for (auto *button : dialog.window()->findChildren<VeskCleanHoverIconButton *>()) {
                if (button->toolTip() == toolTip)
                    found = button;
            }
            ASSERT_TRUE(found && found->isEnabled()) << toolTip;
            QElapsedTimer handling;
            handling.start();
            dialog.click(found);
            EXPECT_LT(handling.elapsed(), EscapeMs) << toolTip;
        };
        for (const char *toolTip : {"Return", "Forward", "refresh"}) {
            press(toolTip);
            EXPECT_TRUE(tree->isLookingAtFolders()) << toolTip;
            EXPECT_FALSE(dialog.list()->isCheckingPath()) << toolTip;
            EXPECT_TRUE(dialog.location().isEmpty()) << toolTip;
        }
        EXPECT_THAT(dialog.takeMessages(), testing::IsEmpty());

        press("Go To Parent");
        EXPECT_TRUE(test::waitFor([&] {
            return dialog.location() == LocationIdentifier::LocalRootDir
                   && dialog.rows().contains("Other Position");
        }));
        EXPECT_FALSE(dialog.list()->isCheckingPath());
        QTest::qWait(int(DiskQuestion::AnswerDeadline.count()));
        EXPECT_THAT(dialog.takeMessages(), testing::IsEmpty()) << "the look left was reported";
        mount.answerAgain();
        QTest::qWait(WatchMs);
        EXPECT_EQ(dialog.location(), LocationIdentifier::LocalRootDir)
            << "its late answer was acted on";
        expectFluidUntilEscape(beat);
    });
}

// Nor do Open, Save and New Directory, over a location not known yet: they start no look of their
// own, hand nothing back and make no folder, before the first folder's look ends or after.
TEST_F(StuckMountTest, OpenSaveAndNewDirectoryWhileTheFirstFolderIsLookedAtDoNothing)
{
    for (const bool isSave : {false, true}) {
        SCOPED_TRACE(isSave ? "save" : "open");
        Dialog shown;
        shown.settlesAfterInput = false;
        shown.waitsForFirstListing = false;
        const auto script = [&] {
            test::Heartbeat beat;
            const VeskNavigationTree *tree = shown.window()->findChild<VeskNavigationTree *>();
            const auto expectStillLooking = [&](const char *step) {
                EXPECT_TRUE(tree->isLookingAtFolders()) << step;
                EXPECT_FALSE(shown.list()->isCheckingPath()) << step;
                EXPECT_FALSE(shown.list()->diskQuestion()->isBusy()) << step;
                EXPECT_TRUE(shown.location().isEmpty()) << step;
                EXPECT_TRUE(shown.isOpen()) << step;
            };
            ASSERT_TRUE(test::waitFor([&] { return tree->isLookingAtFolders(); }));
            shown.typeName("new.txt");
            for (const char *button : {isSave ? "save" : "open", "New Directory"}) {
                if (QAbstractButton *found = shown.button(button)) {
                    EXPECT_FALSE(found->isEnabled()) << button;
                    shown.click(found);
                }
                expectStillLooking(button);
            }
            shown.press(Qt::Key_Return);
            expectStillLooking("Return");
            EXPECT_THAT(shown.takeMessages(), testing::IsEmpty());

            mount.answerAgain();
            ASSERT_TRUE(test::waitFor([&] { return shown.location() == mount.path("ok"); }));
            QTest::qWait(WatchMs);
            EXPECT_TRUE(shown.isOpen()) << "a late press was acted on";
            EXPECT_THAT(shown.takeMessages(), testing::IsEmpty());
            expectFluidUntilEscape(beat);
        };
        const QStringList before = test::namesIn(mount.path("ok"));
        mount.stopAnswering();
        const test::DialogOutcome outcome = isSave
                                                ? shown.save(Dialog::in(mount.path("ok")), script)
                                                : shown.open(Dialog::in(mount.path("ok")), script);
        EXPECT_FALSE(outcome.accepted);
        EXPECT_THAT(outcome.files, testing::IsEmpty());
        EXPECT_TRUE(outcome["SaveFileName"].isEmpty());
        mount.answerAgain();
        EXPECT_EQ(test::namesIn(mount.path("ok")), before);
    }
}

// The mount table names it, but nothing waits for it: neither the window at its start, nor the
// list of drives, which shows it as a drive all the same, nor a user's folder that leads to it.
TEST_F(StuckMountTest, AMountThatStopsAnsweringIsListedAndNeverWaitedFor)
{
    test::makeLink("Pictures", mount.path("ok"));
    test::makeLink("Documents", mount.path("ok"));
    mount.stopAnswering();
    QElapsedTimer start;
    start.start();
    dialog.open(Dialog::in(test::makeFolder("documents")), [&] {
        EXPECT_LT(start.elapsed(), EscapeMs) << "before the window was up";
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        ASSERT_TRUE(test::waitFor(
            [&] {
                return dialog.location() == LocationIdentifier::LocalRootDir
                       && dialog.list()->listingState() == VeskContentWidget::Listed;
            },
            EscapeMs));
        EXPECT_THAT(dialog.rows().filter(mount.root()), testing::SizeIs(1));
        EXPECT_THAT(dialog.rows(), testing::Contains("Pictures"));
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        expectFluidUntilEscape(beat);
    });
}

// The desktop looks for the drives' icons in the icon themes of the user's data folder too, which
// may lie on a server, here by a link, and stop answering before the dialog or while it is shown.
TEST_F(StuckMountTest, TheDrivesIconsWaitForNoIconFolderThatStopsAnswering)
{
    const QString icons = test::makeLink(test::homePath(".local/share/icons"), mount.path("stuck"));
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << icons);
    QIcon::setThemeName("hicolor");

    for (const bool beforeTheDialog : {true, false}) {
        if (beforeTheDialog)
            mount.blockStuckFolder();
        Dialog shown;
        shown.settlesAfterInput = false;
        shown.open(Dialog::in(test::makeFolder("documents")), [&] {
            if (!beforeTheDialog)
                mount.blockStuckFolder();
            test::Heartbeat beat;
            shown.clickPlace(LocationIdentifier::LocalRootDir);
            EXPECT_TRUE(test::waitFor(
                [&] {
                    return shown.location() == LocationIdentifier::LocalRootDir
                           && shown.list()->listingState() == VeskContentWidget::Listed;
                },
                EscapeMs))
                << beforeTheDialog;
            EXPECT_LT(beat.longestStallMs(), LongestStallMs) << beforeTheDialog;
            shown.press(Qt::Key_Escape);
        });
        mount.answerAgain();
    }
}

// The desktop names the user's folders in a file below the configuration folder, which a network
// home takes along. The host has read its fonts' configuration there long before, for windows of
// its own.
TEST_F(StuckMountTest, AConfigurationFolderThatStopsAnsweringNeverHoldsUpTheWindow)
{
    QFontDatabase().families();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mount.path("ok")));
    mount.stopAnswering();
    QElapsedTimer start;
    start.start();
    dialog.open(Dialog::in(test::makeFolder("documents")), [&] {
        EXPECT_LT(start.elapsed(), EscapeMs) << "before the window was up";
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        expectFluidUntilEscape(beat);
    });
}

// Whether the dialog ends where it began, in the user's folder, is told by the paths' text: the
// statistics of a button look at no folder.
TEST_F(StuckMountTest, CancelInAFolderThatStopsAnsweringReturnsAtOnce)
{
    test::makeFolder("Desktop");
    test::makeFolder("Documents");
    test::Cloud cloud;
    cloud.addFile("my/Notes/a.docx");
    cloud.setFault("getCloudItemInfoByCachePath", "fail");
    const DialogParams cachedDocument{{DialogKey::BusinessFrom, "FD_InsertPicture"},
                                      {DialogKey::InitialDir, cloud.cachePath("my/Notes/a.docx")}};
    dialog.open(cachedDocument, [&] {
        ASSERT_FALSE(dialog.location().startsWith(mount.root()));
        dialog.submit(mount.path("ok"));
        ASSERT_TRUE(test::waitFor([&] {
            return dialog.location() == mount.path("ok") && dialog.rows().contains("a.txt");
        }));
        mount.stopAnswering();
        test::Heartbeat beat;
        QElapsedTimer cancel;
        cancel.start();
        dialog.clickButton("Cancel");
        EXPECT_TRUE(test::waitFor([this] { return !dialog.isOpen(); }, EscapeMs));
        EXPECT_LT(cancel.elapsed(), EscapeMs);
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
    });
}

// A host that runs for days beside a dead mount gathers no thread for each dialog that lists the
// drives: one look at the mount is out, and every later dialog knows that it does not answer.
TEST_F(StuckMountTest, TwentyDialogsBesideADeadMountLeaveOneThreadInIt)
{
    constexpr int Dialogs = 20;
    const QString folder = test::makeFolder("documents");
    mount.stopAnswering();
    for (int i = 0; i < Dialogs; ++i) {
        Dialog another;
        another.open(Dialog::in(folder), [&] {
            another.clickPlace(LocationIdentifier::LocalRootDir);
            ASSERT_TRUE(test::waitFor([&] {
                return another.location() == LocationIdentifier::LocalRootDir
                       && another.list()->listingState() == VeskContentWidget::Listed;
            }));
            EXPECT_THAT(another.rows().filter(mount.root()), testing::SizeIs(1));
            another.press(Qt::Key_Escape);
        });
    }
    EXPECT_EQ(test::threadsStuckInAFileSystem(), 1);
}

TEST(StuckMountTable, AMountThatDoesNotAnswerIsKeptAsAFolder)
{
    VESK_SKIP_WITHOUT(test::StuckMount);
    test::StuckMount mount;
    ASSERT_TRUE(mount.mount());
    mount.stopAnswering();

    platform::refreshMounts();
    const QVector<platform::Mount> all = platform::mounts();
    QElapsedTimer clock;
    clock.start();
    const QVector<platform::Mount> folders = platform::withoutMountedFiles(all, 200ms);
    EXPECT_LT(clock.elapsed(), EscapeMs);
    EXPECT_TRUE(std::any_of(folders.begin(), folders.end(), [&](const platform::Mount &found) {
        return found.path == mount.root();
    }));
}

// A look that comes back while the program ends finds what it goes on with still there.
TEST(StuckMountTable, ALookThatComesBackAsTheProgramEndsEndsCleanly)
{
    VESK_SKIP_WITHOUT(test::StuckMount);
    test::StuckMount mount;
    ASSERT_TRUE(mount.mount());
    mount.stopAnswering();

    QProcess program;
    program.start(ENDWHILELOOKING_PROGRAM,
                  {PLATFORM_LIBRARY, mount.path("ok"), QString::number(mount.server())});
    ASSERT_TRUE(program.waitForFinished(10000));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(program.exitCode(), 0) << errors;
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("Sanitizer")));
}

// Once the look that hung has come back, the mount's paths are looked at again, and answer.
TEST(StuckMountTable, AMountThatAnswersAgainIsLookedAtAfresh)
{
    VESK_SKIP_WITHOUT(test::StuckMount);
    test::StuckMount mount;
    ASSERT_TRUE(mount.mount());
    constexpr std::chrono::milliseconds Patience(100);
    const QStringList paths{mount.path("ok"), mount.path("ok/a.txt")};
    mount.stopAnswering();
    const auto kinds = [&] { return platform::fileKindsWithin(paths, Patience); };
    const QVector<std::optional<platform::FileKind>> none(paths.size());
    EXPECT_EQ(kinds(), none);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(kinds(), none);
    EXPECT_LT(clock.elapsed(), Patience.count()) << "a mount known not to answer was waited for";

    mount.answerAgain();
    const QVector<std::optional<platform::FileKind>> answered{platform::FileKind::Folder,
                                                              platform::FileKind::Regular};
    EXPECT_TRUE(test::waitFor([&] { return kinds() == answered; }));
}

// The entries that answer are shown while the one that does not holds up the rest, which this
// file system looks up one at a time, and the list says that it goes on loading.
TEST_F(StuckMountTest, TheRowsBeforeAnEntryThatHangsAreShownWhileTheListingWaits)
{
    dialog.waitsForFirstListing = false;
    dialog.open(Dialog::in(mount.path("partly")), [&] {
        ASSERT_TRUE(test::waitFor([&] {
            return dialog.rows().contains("first.txt") && dialog.rows().contains("second.txt");
        }));
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        EXPECT_FALSE(dialog.rows().contains("later.txt"));
        EXPECT_EQ(dialog.list()->listingState(), VeskContentWidget::Loading);
        EXPECT_TRUE(dialog.list()->findChild<VeskFileListView *>()->showsListingGoesOn());
        expectFluidUntilEscape(beat);
    });
}

// Rows have come, but none of the chosen type: the list is not empty, it is still loading.
TEST_F(StuckMountTest, AListingThatWaitsWithNoRowOfTheChosenTypeSaysThatItIsLoading)
{
    dialog.waitsForFirstListing = false;
    dialog.open(Dialog::in(mount.path("partly"), {{"Filters", "Word|*.docx"}}), [&] {
        auto *view = dialog.list()->findChild<VeskFileListView *>();
        EXPECT_TRUE(test::waitFor([&] { return view->pageTexts() == QStringList{"Now Loading"}; }));
        test::Heartbeat beat;
        QTest::qWait(WatchMs);
        EXPECT_EQ(view->pageTexts(), QStringList{"Now Loading"});
        EXPECT_THAT(dialog.rows(), testing::IsEmpty());
        expectFluidUntilEscape(beat);
    });
}

// A link into a folder that does not answer is looked at no longer than any other entry: the
// folder that holds it is listed whole, and its listing ends.
TEST_F(StuckMountTest, ALinkIntoAFolderThatHangsHoldsBackNoOtherEntry)
{
    constexpr int Files = 21;
    const QString folder = test::makeFolder("desktop");
    for (int i = 0; i < Files; ++i)
        test::writeFile(QString("desktop/%1.txt").arg(i, 2, 10, QChar('0')));
    test::makeLink("desktop/share", mount.path("stuck"));
    mount.blockStuckFolder();
    dialog.waitsForFirstListing = false;
    dialog.open(Dialog::in(folder), [&] {
        test::Heartbeat beat;
        EXPECT_TRUE(test::waitFor(
            [&] { return dialog.list()->listingState() == VeskContentWidget::Listed; }));
        EXPECT_THAT(dialog.rows(), testing::SizeIs(Files + 1));
        EXPECT_THAT(dialog.rows(), testing::Contains("share"));
        EXPECT_FALSE(dialog.list()->findChild<VeskFileListView *>()->showsListingGoesOn());
        expectFluidUntilEscape(beat);
    });
}

// Once the look at one link's target hangs, the other links into that mount are shown at once, of
// unknown kind, and no further thread waits in it: neither for this listing nor for the next.
TEST_F(StuckMountTest, ManyLinksIntoAFolderThatHangsLeaveOneThreadInIt)
{
    constexpr int Links = 20;
    const QString folder = test::makeFolder("desktop");
    test::writeFile("desktop/a.txt");
    for (int i = 0; i < Links; ++i)
        test::makeLink(QString("desktop/share%1").arg(i, 2, 10, QChar('0')), mount.path("stuck"));
    mount.blockStuckFolder();
    for (int i = 0; i < 2; ++i) {
        Dialog another;
        another.waitsForFirstListing = false;
        QElapsedTimer listing;
        listing.start();
        another.open(Dialog::in(folder), [&] {
            EXPECT_TRUE(test::waitFor(
                [&] { return another.list()->listingState() == VeskContentWidget::Listed; }));
            EXPECT_LT(listing.elapsed(), EscapeMs * STUCKMOUNT_SLOWDOWN);
            EXPECT_THAT(another.rows(), testing::SizeIs(Links + 1));
            EXPECT_THAT(another.rows(), testing::Contains("share19"));
            another.press(Qt::Key_Escape);
        });
        EXPECT_EQ(test::threadsStuckInAFileSystem(), 1);
    }
}

// What is remembered of a mount that did not answer holds only until it answers again: the next
// dialog finds the links' target a folder.
TEST_F(StuckMountTest, ALinkIntoAFolderThatAnswersAgainIsShownAsAFolderByTheNextDialog)
{
    const QString folder = test::makeFolder("desktop");
    test::makeLink("desktop/share", mount.path("stuck"));
    test::makeLink("desktop/other", mount.path("stuck"));
    mount.blockStuckFolder();
    // The kinds of the links' rows, once the folder is listed.
    const auto kindsOfLinks = [&] {
        QList<int> kinds;
        Dialog another;
        another.waitsForFirstListing = false;
        another.open(Dialog::in(folder), [&] {
            ASSERT_TRUE(test::waitFor(
                [&] { return another.list()->listingState() == VeskContentWidget::Listed; }));
            const QAbstractItemModel *rows = another.fileView()->model();
            for (const char *name : {"share", "other"}) {
                const QModelIndexList found =
                    rows->match(rows->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly);
                kinds.append(found.isEmpty() ? 0 : found.first().data(KindRole).toInt());
            }
            another.press(Qt::Key_Escape);
        });
        return kinds;
    };
    EXPECT_THAT(kindsOfLinks(), testing::Each(testing::Ne(LocalFolderKind)));

    mount.answerAgain();
    ASSERT_TRUE(test::waitFor([] { return test::threadsStuckInAFileSystem() == 0; }));
    EXPECT_THAT(kindsOfLinks(), testing::ElementsAre(LocalFolderKind, LocalFolderKind));
}

// The host's profile lies in the mount: what the window leaves there, its settings, its log lines
// and its statistics, is written behind it.
class StuckProfileTest : public StuckMountTest
{
protected:
    void SetUp() override
    {
        StuckMountTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(vyn::Profile::instance().open(mount.path("ok")));
    }

    // What the window left still waits in the file system that does not answer.
    static bool writesWait() { return !BackgroundWriter::waitUntilWritten(); }

    void expectAnswerWhileTheProfileHangs(const std::function<void()> &action)
    {
        mount.stopAnswering();
        dialog.list()->setViewMode(provider::LargeIconsMode);
        action();
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isOpen(); }));
    }

    const QString folder = test::makeFolder("documents");
    const QString file = test::writeFile("documents/a.docx");
};

TEST_F(StuckProfileTest, EscapeReturnsToTheHostWhileTheProfileHangs)
{
    const test::DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        expectAnswerWhileTheProfileHangs([&] { dialog.press(Qt::Key_Escape); });
    });
    EXPECT_FALSE(outcome.stayedOpen);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
    EXPECT_TRUE(writesWait());
}

TEST_F(StuckProfileTest, OpenReturnsTheFileToTheHostWhileTheProfileHangs)
{
    const test::DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        expectAnswerWhileTheProfileHangs([&] { dialog.doubleClickRow("a.docx"); });
    });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_THAT(outcome.files, testing::ElementsAre(file));
    EXPECT_TRUE(writesWait());
}

// The settings that the cloud's page reads were read as the dialog started, and the cloud, which
// lies in the profile too, is listed behind the window.
TEST_F(StuckProfileTest, TheCloudOpensFluidlyWhileTheProfileHangs)
{
    dialog.open(Dialog::in(folder), [&] {
        mount.stopAnswering();
        dialog.settlesAfterInput = false;
        expectFluidWaitAfter([&] { dialog.clickPlace(LocationIdentifier::CloudRoot); });
    });
}

// Nothing can be written to this profile, yet the next dialog comes back as the last one left it.
TEST_F(StuckProfileTest, TheNextDialogGetsTheViewModeAndHistoryThatTheLastOneLeft)
{
    const test::DialogOutcome first = dialog.open(Dialog::in(folder), [&] {
        dialog.list()->setViewMode(provider::LargeIconsMode);
        dialog.doubleClickRow("a.docx");
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isOpen(); }));
    });
    ASSERT_THAT(first.files, testing::ElementsAre(file));
    dialog.open({}, [&] {
        EXPECT_EQ(dialog.list()->viewMode(), provider::LargeIconsMode);
        EXPECT_EQ(dialog.location(), folder);
        ASSERT_EQ(dialog.nameBox()->count(), 1);
        EXPECT_EQ(dialog.nameBox()->itemText(0), file);
    });
}

} // namespace
