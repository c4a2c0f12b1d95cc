// What the host's libraries write into its profile, the recent list and the cloud's space figures,
// is written behind the window: with the profile no longer answering, the window stays fluid and
// shows the change at once, and what was changed lands once the profile answers again.

#include "stuckwindow.h"

#include "support/recentfiles.h"
#include "support/testcloud.h"
#include "support/testdialog.h"

#include "veskfilelist/fileitemroles.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/veskfileview/delegates/veskdetailmodedelegate.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"

#include <brulite/hostlog.h>
#include <brulite/vxloggerlite.h>
#include <vyn/profile.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

using test::Dialog;
using test::EscapeMs;
using test::LongestStallMs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The menu of a recent row comes from the button on the row, once what it offers is known, and is
// modal: the entry is chosen from within.
void chooseFromMenuOfRow(Dialog &dialog, const QString &name, const QString &text)
{
    QAbstractItemView *view = dialog.fileView();
    auto *delegate = qobject_cast<VeskDetailModeDelegate *>(view->itemDelegate());
    ASSERT_TRUE(delegate);
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);

    auto *chooser = new QTimer(view);
    QObject::connect(chooser, &QTimer::timeout, [chooser, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser->start(10);
    emit delegate->menuButtonClicked(found.first());
}

class StuckProfileWrites : public test::StuckWindowTest
{
protected:
    void setUpMounted() override
    {
        ASSERT_TRUE(vyn::Profile::instance().open(test::makeFolder(profile)));
    }

    QStringList writtenRecentPaths(const QStringList &paths) const
    {
        return test::writtenRecentPaths(paths, profile);
    }

    const QString profile = mount.path("profile");

    const QString folder = test::makeFolder("documents");
    const QString file = test::writeFile("documents/a.docx");
};

// The host records the files that an open hands back, as the dialog closes.
TEST_F(StuckProfileWrites, AnOpenedFileIsRecordedAtOnceAndWrittenOnceTheProfileAnswers)
{
    VeskRecentFileProxy *const library = VeskRecentFileProxy::instance();
    const test::DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        mount.stopAnswering();
        const test::Heartbeat beat;
        dialog.doubleClickRow("a.docx");
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isOpen(); }, EscapeMs));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
    });
    ASSERT_THAT(outcome.files, ElementsAre(file));

    const test::Heartbeat beat;
    library->addRecentRecord(
        {{library->getRecordParamKey(RecordParamKey::Type), int(LocalFileRecord)},
         {library->getRecordParamKey(RecordParamKey::Path), outcome.files}});
    EXPECT_TRUE(library->containsRecord(file));
    QTest::qWait(test::WatchMs);
    EXPECT_LT(beat.longestStallMs(), LongestStallMs);

    mount.answerAgain();
    EXPECT_THAT(writtenRecentPaths({file}), ElementsAre(file));
}

TEST_F(StuckProfileWrites, ARecordRemovedFromTheRecentListGoesAtOnceAndFromTheFileLater)
{
    const QString other = test::writeFile("documents/b.docx");
    const QDateTime now = QDateTime::currentDateTime();
    test::seedRecent({test::recentRecord(file, now), test::recentRecord(other, now.addSecs(-60))});
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().size() == 2; }));
        mount.stopAnswering();

        const test::Heartbeat beat;
        dialog.answerNextBox("Yes");
        chooseFromMenuOfRow(dialog, "a.docx", "delete record");
        EXPECT_TRUE(
            test::waitFor([&] { return dialog.rows() == QStringList{"b.docx"}; }, EscapeMs));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        dialog.press(Qt::Key_Escape);
    });
    EXPECT_TRUE(QFileInfo::exists(file));

    mount.answerAgain();
    EXPECT_THAT(writtenRecentPaths({other}), ElementsAre(other));
}

// The host's recent list reads its file behind the window as well: the list comes at once from
// what was read before, and what another process wrote meanwhile comes once the profile answers.
TEST_F(StuckProfileWrites, TheRecentListIsReadBehindTheWindow)
{
    const QString other = test::writeFile("documents/b.docx");
    const QDateTime now = QDateTime::currentDateTime();
    test::seedRecent({test::recentRecord(file, now)});
    // The list's files, without the headings of its groups.
    const auto files = [&] { return dialog.rows().filter(".docx"); };
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        ASSERT_TRUE(test::waitFor([&] { return files() == QStringList{"a.docx"}; }));
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        mount.stopAnswering();

        const test::Heartbeat beat;
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        EXPECT_TRUE(test::waitFor([&] { return files() == QStringList{"a.docx"}; }));
        QTest::qWait(test::WatchMs);
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        EXPECT_THAT(files(), ElementsAre("a.docx"));

        mount.answerAgain();
        test::seedRecent(
            {test::recentRecord(other, now.addSecs(60)), test::recentRecord(file, now)});
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        EXPECT_TRUE(test::waitFor([&] { return files() == QStringList{"b.docx", "a.docx"}; }));
        dialog.press(Qt::Key_Escape);
    });
}

// A profile that does not answer as the list is first read: the list is empty meanwhile, and fills
// in once the profile answers, without being asked again.
TEST_F(StuckProfileWrites, ARecentListFirstReadFromAStalledProfileFillsInOnceItAnswers)
{
    test::seedRecent({test::recentRecord(file, QDateTime::currentDateTime())});
    const auto files = [&] { return dialog.rows().filter(".docx"); };
    mount.stopAnswering();
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        QTest::qWait(test::WatchMs);
        EXPECT_THAT(files(), IsEmpty());

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] { return files() == QStringList{"a.docx"}; }));
        dialog.press(Qt::Key_Escape);
    });
}

// What a late reading brings comes into the list beside what the user did meanwhile: the row that
// was chosen while the profile stalled stays chosen.
TEST_F(StuckProfileWrites, ALateReadingOfTheRecentListKeepsTheRowChosenMeanwhile)
{
    const QString other = test::writeFile("documents/b.docx");
    const QString third = test::writeFile("documents/c.docx");
    const QDateTime now = QDateTime::currentDateTime();
    test::seedRecent({test::recentRecord(file, now), test::recentRecord(other, now.addSecs(-60))});
    const auto files = [&] { return dialog.rows().filter(".docx"); };
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        ASSERT_TRUE(test::waitFor([&] { return files() == QStringList{"a.docx", "b.docx"}; }));
        test::seedRecent({test::recentRecord(third, now.addSecs(60)), test::recentRecord(file, now),
                          test::recentRecord(other, now.addSecs(-60))});
        mount.stopAnswering();
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        ASSERT_TRUE(test::waitFor([&] { return files() == QStringList{"a.docx", "b.docx"}; }));
        dialog.clickRow("b.docx");
        ASSERT_EQ(dialog.name(), "b.docx");
        // Past the reading's patience, so that it answers late.
        QTest::qWait(test::WatchMs);

        mount.answerAgain();
        EXPECT_TRUE(test::waitFor([&] {
            return files() == QStringList{"c.docx", "a.docx", "b.docx"};
        }));
        const QModelIndexList chosen = dialog.fileView()->selectionModel()->selectedRows();
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.first().data(FileNameRole).toString(), "b.docx");
        EXPECT_EQ(dialog.name(), "b.docx");
        dialog.press(Qt::Key_Escape);
    });
}

// The host's log lies in the profile too. What the cloud's answers have logged waits for it behind
// the window, so that a click on the cloud holds up nothing.
TEST_F(StuckProfileWrites, TheCloudIsOpenedWithTheWindowFluidWhileTheLogWaits)
{
    test::Cloud cloud;
    cloud.addFile("my/a.docx");
    dialog.open(Dialog::in(folder), [&] {
        mount.stopAnswering();
        const test::Heartbeat beat;
        dialog.clickPlace(LocationIdentifier::CloudRoot);
        QTest::qWait(test::WatchMs);
        expectFluidUntilEscape(beat);
    });
    // The cloud's own work waits for the profile too, and the cloud waits for it as it goes.
    mount.answerAgain();
}

// A caller of the host's log never waits for it: while the profile does not answer, its lines wait,
// and those beyond what may wait are dropped.
TEST_F(StuckProfileWrites, LogLinesWaitBehindTheirCallersAndThoseBeyondAMegabyteAreDropped)
{
    constexpr int Lines = 3000; // some three megabytes
    const QString text(1000, 'x');
    mount.stopAnswering();
    QElapsedTimer clock;
    clock.start();
    for (int line = 0; line < Lines; ++line)
        VxLoggerLite::writeInfo("test", QString::number(line) + text);
    EXPECT_LT(clock.elapsed(), EscapeMs);
    EXPECT_FALSE(brulite::isLogWritten());

    mount.answerAgain();
    ASSERT_TRUE(brulite::waitUntilLogWritten(std::chrono::seconds(10)));
    const QByteArray log = test::readFile(profile + "/host.log");
    EXPECT_TRUE(log.contains(" [test] 0x"));
    EXPECT_FALSE(log.contains(QByteArray(" [test] ") + QByteArray::number(Lines - 1) + 'x'));
    // A megabyte waits, beside the write that hangs.
    EXPECT_LT(log.size(), 2 * 1024 * 1024);
}

using OnStuckMountRecords = test::OnStuckMount;

// The profile answers, but the file that the host records lies in a mount that has stopped: what
// the disk says of it is asked behind the caller.
TEST_F(OnStuckMountRecords, AFileOnAMountThatHasStoppedIsRecordedAndRenamedAtOnce)
{
    VeskRecentFileProxy *const library = VeskRecentFileProxy::instance();
    const auto key = [library](RecordParamKey parameter) {
        return library->getRecordParamKey(parameter);
    };
    const QString file = mount.path("ok/a.txt");
    mount.stopAnswering();

    const test::Heartbeat beat;
    library->addRecentRecord(
        {{key(RecordParamKey::Type), int(LocalFileRecord)}, {key(RecordParamKey::Path), file}});
    EXPECT_TRUE(library->updateRecentRecord(
        {{key(RecordParamKey::Path), file}, {key(RecordParamKey::FileName), "b.txt"}}));
    QTest::qWait(test::WatchMs);
    EXPECT_LT(beat.longestStallMs(), LongestStallMs);
    EXPECT_TRUE(library->containsRecord(mount.path("ok/b.txt")));

    mount.answerAgain();
    EXPECT_THAT(test::writtenRecentPaths({mount.path("ok/b.txt")}),
                ElementsAre(mount.path("ok/b.txt")));
}

// The profile answers, but the folder of its settings lies in the mount: a write of the space
// figures that hangs there holds up no request.
class StuckSettingsFolder : public test::OnStuckMount
{
protected:
    void setUpMounted() override
    {
        const QString settings = test::profilePath("settings");
        QDir(settings).removeRecursively();
        test::makeLink(settings, test::makeFolder(mount.path("settings")));
        cloud.addFile("my/a.docx");
        cloud.setSignedIn(false);
    }

    test::Cloud cloud;
    Dialog dialog;
};

TEST_F(StuckSettingsFolder, ACloudRequestIsAnsweredWhileTheSpaceFiguresWait)
{
    dialog.open(Dialog::in(test::makeFolder("documents")), [&] {
        mount.stopAnswering();
        // Measured and written as the user signs in.
        cloud.setSignedIn(true);
        dialog.clickPlace(LocationIdentifier::CloudRoot);
        EXPECT_TRUE(test::waitFor([&] { return dialog.rows().contains("a.docx"); }));
        EXPECT_THAT(dialog.takeMessages(), testing::IsEmpty());
        dialog.press(Qt::Key_Escape);
    });
}

} // namespace
