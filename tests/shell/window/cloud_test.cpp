/*
 * Plays a user in the dialog window against a test cloud and compares the files and keys handed
 * back with what the cloud holds. A test sets up folders and options, then passes open or save a
 * script that runs while the window is up; the outcome can be read afterwards. Faults delay, fail
 * or silence a named request, which lets a script act between a request and its answer, and an
 * empty fault restores the request. CloudReload builds on CloudFiles for listings that land while
 * the user is changing the folder.
 */
#include "windowtest.h"

#include "cloud/progress/veskdownloadprogressdlg.h"
#include "cloud/veskcloudloginwidget.h"
#include "navigation/locationbar/vesklocnavigationlineedit.h"
#include "navigation/vesknavigationtree.h"
#include "othercloud/vthirdcloudctrl.h"
#include "shell/filenamehistory.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"

#include <cloudservice/vlumoeventobject.h>

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

using tev::lumo::CloudItem;

// Adds what several cloud tests need: a save that starts in the cloud, a group with restricted
// types, the transfer state of a row, and a way into a folder whose parent was not listed.
class CloudFiles : public WindowTest
{
protected:
    DialogOutcome save(const Dialog::Script &script, const DialogParams &options = {})
    {
        return dialog.save(Dialog::inCloud(saving(options)), script);
    }

    // If the wait runs out, the assertion leaves this helper alone; the test that called it
    // records the failure and goes on.
    void settle() { ASSERT_TRUE(cloud.waitUntilIdle()); }

    // A shared folder whose group is a team that allows only the second type.
    SecurityValues makeSecurityTeam()
    {
        cloud.addFolder("shared/Vault");
        test::setOption("switches/EnableSupportTeamSecurity", true);
        // The security values are stored under the group's numeric id, which is looked up from the
        // folder, so the folder has to be added first. They are also returned, so that a test can
        // compare them with what the dialog hands over.
        const SecurityValues values{{"switch_state", 1}, {"contacts_id", 7}, {"group_rights", 9}};
        dialog.groupSecurity.insert(cloud.groupId("shared/Vault").toULongLong(), values);
        return values;
    }

    void enterSecurityTeam()
    {
        dialog.clickPlace(LocationIdentifier::ShareItems);
        dialog.enter("Vault");
    }

    int cloudState(const QString &name) const
    {
        const QAbstractItemModel *rows = dialog.list()->viewModel();
        // Asks for one exact match from the first row on. If the name is not listed, value(0)
        // gives an invalid index and the state reads as 0, so a caller can poll before the row has
        // appeared.
        const QModelIndex row =
            rows->match(rows->index(0, 0), DisplayNameRole, name, 1, Qt::MatchExactly).value(0);
        return row.data(FileStateRole).toInt();
    }

    bool isDownloading(const QString &name) const
    {
        return cloudState(name) == CloudState::Downloading;
    }

    // As a pinned folder is reached: by its ids alone, without a listing of its parent.
    void jumpToDeepFolder()
    {
        // Both paths have three levels: the first holds the names, the second what each level is
        // reached by, with the keys of sub and deep at its end.
        dialog.window()->onNavGoToLocation(R"(My Cloud Document\sub\deep)",
                                           R"(0@virutal_item\)" + cloud.key("my/sub") + '\\'
                                               + cloud.key("my/sub/deep"));
        dialog.waitForListing();
    }
};

TEST_F(CloudFiles, AnOpenCommandGetsTheFilesIdentity)
{
    const DialogOutcome outcome = dialog.open(
        Dialog::inCloud({{"BusinessFrom", "FD_Tev_OpenFileMenu"}, {"GetGroupType", "1"}}), [&] {
            dialog.enter("sub");
            dialog.doubleClickRow("inner.docx");
            dialog.waitUntilClosed();
        });
    // This caller gets a bare name instead of a path; the ids and the cloud path in the outcome
    // say which file is meant.
    EXPECT_THAT(outcome.files, ElementsAre("inner.docx"));
    EXPECT_EQ(outcome["CloudFileId"], cloud.id("my/sub/inner.docx"));
    EXPECT_EQ(outcome["CloudGroupIds"], cloud.groupId("my"));
    EXPECT_EQ(outcome["CloudGroupType"], "1");
    EXPECT_EQ(outcome["CloudFilePath"], R"(My Cloud Document\sub\inner.docx)");
    EXPECT_EQ(outcome["IsNeedOpenByCloudLoading"], "1");
}

TEST_F(CloudFiles, OtherCallersGetTheDownloadedCopies)
{
    const DialogParams input{{"AllowMultiSel", "1"}, {"returnFilePath", "1"}};
    const DialogOutcome outcome = dialog.open(Dialog::inCloud(input), [&] {
        // The typed C.pdf finds c.pdf, since letter case does not count among cloud names. The
        // copies are compared without regard to order, so it does not matter which download ends
        // first.
        dialog.submit(R"("a.docx" "C.pdf")");
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, testing::UnorderedElementsAre(cloud.cachePath("my/a.docx"),
                                                             cloud.cachePath("my/c.pdf")));
    EXPECT_EQ(test::readFile(cloud.cachePath("my/c.pdf")), "content");
}

TEST_F(CloudFiles, AFailedDownloadNamesOneFileAndCountsTheOthers)
{
    cloud.setFault("download", "fail");
    // The number is that of the files chosen less the one named: three files give "other 2". A
    // single file has no such phrase, which the null pointer stands for.
    const std::pair<const char *, const char *> cases[] = {
        {R"("a.docx" "b.docx" "c.pdf")", "and other 2 files"},
        {R"("a.docx" "b.docx")", "and other 1 files"},
        {"a.docx", nullptr},
    };
    for (const auto &[typed, others] : cases) {
        SCOPED_TRACE(typed);
        const DialogParams input{{"AllowMultiSel", "1"}, {"returnFilePath", "1"}};
        const DialogOutcome outcome = dialog.open(Dialog::inCloud(input), [&] {
            dialog.submit(typed);
            dialog.waitForMessage();
        });
        const QStringList messages = dialog.takeMessages();
        EXPECT_THAT(messages, Says("occurs exception"));
        EXPECT_EQ(messages.value(0).contains("and other"), others != nullptr);
        // The first operand keeps the null pointer of the single file away from contains.
        EXPECT_TRUE(!others || messages.value(0).contains(others)) << qPrintable(messages.value(0));
        EXPECT_TRUE(outcome.stayedOpen);
    }
}

TEST_F(CloudFiles, ANameTypedBeforeTheListingHasComeIsFound)
{
    const DialogOutcome outcome = dialog.open(Dialog::inCloud(), [&] {
        // Set inside the script, so that the delay applies to the listing of sub. Return is
        // pressed while that listing is still out, and the name has to be kept until its rows are
        // there to be searched.
        cloud.setFault("getInfoList", "delay:200");
        dialog.doubleClickRow("sub");
        dialog.nameBox()->setEditText("inner");
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(dialog.takeMessages(), IsEmpty());
    EXPECT_EQ(outcome["CloudFilePath"], R"(My Cloud Document\sub\inner.docx)");
}

TEST_F(CloudFiles, ACancelledDownloadLeavesNoKeysBehind)
{
    // A silent download gets no answer, so the progress window stays up until the script closes
    // it.
    cloud.setFault("download", "silent");
    const auto afterCancelledDownload = [&](const Dialog::Script &ending) {
        return dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            dialog.doubleClickRow("a.docx");
            ASSERT_TRUE(test::waitFor([] {
                return qobject_cast<VeskDownloadProgressDlg *>(QApplication::activeModalWidget());
            }));
            QApplication::activeModalWidget()->close();
            QCoreApplication::processEvents();
            ASSERT_TRUE(dialog.isOpen());
            // The progress window had the focus; the dialog has to be active again before the
            // ending sends it keys or clicks.
            dialog.window()->activateWindow();
            ending();
        });
    };
    // A cloud key left by the cancelled download would show up in either outcome. Cancelling has
    // to leave nothing filled, and a file from the disk has to bring the three keys of a local
    // file and no more.
    EXPECT_THAT(filled(afterCancelledDownload([&] { dialog.clickButton("Cancel"); })), IsEmpty());
    EXPECT_THAT(filled(afterCancelledDownload([&] { dialog.submit(path("b.docx")); })).keys(),
                ElementsAre("FilesOfSetPicEffect", "LocalBase64FileNames", "OpenFileNames"));
}

// A download that ends while the user is asked to remove its file, or types a new name for it,
// hands the file back, and the question or the name goes with the window.
TEST_F(CloudFiles, AFileWhoseDownloadEndsWhileTheUserActsOnItIsHandedBackAsItWas)
{
    // Returns true so that it can stand in front of another condition, as in the first action.
    const auto liftFault = [&] {
        cloud.setFault("download", {});
        return true;
    };
    const std::pair<const char *, std::function<void()>> actions[] = {
        {"remove",
         [&] {
             // The condition lifts the fault while the question is on the screen and becomes true
             // once the window has closed. The download therefore ends with the question still
             // open. It is prepared before the key press that raises the box.
             dialog.answerNextBox("Cancel downloading",
                                  [&] { return liftFault() && !dialog.isOpen(); });
             dialog.press(Qt::Key_Delete);
         }},
        {"rename",
         [&] {
             dialog.press(Qt::Key_F2);
             dialog.type("renamed");
             liftFault();
             dialog.waitUntilClosed();
         }},
    };
    for (const auto &[name, act] : actions) {
        SCOPED_TRACE(name);
        cloud.setFault("download", "silent");
        // The round before left a copy in the cache. With that copy in place there would be
        // nothing to download, and the wait for the downloading state would fail.
        QFile::remove(cloud.cachePath("my/a.docx"));
        const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            dialog.doubleClickRow("a.docx");
            ASSERT_TRUE(test::waitFor([&] { return isDownloading("a.docx"); }));
            act();
        });
        settle();
        dialog.takeMessages();
        ASSERT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/a.docx")));
        EXPECT_EQ(test::readFile(outcome.files.first()), "content");
        // The file still exists in the cloud under its old name, so neither the removal nor the
        // new name took effect.
        EXPECT_TRUE(QFileInfo::exists(cloud.backingPath("my/a.docx")));
    }
}

// Whether the removal or the download is done first, the open ends with the removal.
TEST_F(CloudFiles, AFileRemovedWhileItDownloadsIsNotOpened)
{
    // Looks through the recorded pushes for a finished download. Each push carries a vector of
    // items as its first argument.
    const auto downloadEnds = [&](const QSignalSpy &pushes) {
        for (const QList<QVariant> &push : pushes) {
            for (const CloudItem &item : push.at(0).value<QVector<CloudItem>>()) {
                if (item.fileState == tev::lumo::FileState::DownloadOK)
                    return true;
            }
        }
        return false;
    };
    // In the first round the removal goes through while the download is silent, and the download
    // is released afterwards. In the second the removal is silent, so the download ends first.
    for (const bool removalFirst : {true, false}) {
        SCOPED_TRACE(removalFirst ? "removal first" : "download first");
        cloud.setFault("download", "silent");
        cloud.setFault("remove", removalFirst ? "" : "silent");
        QSignalSpy pushes(cloud.events(), &VLumoEventObject::signal_notifyRecentFileStateChanged);
        const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            // The first round removes a.docx from the cloud for good, so the second needs another
            // file.
            dialog.doubleClickRow(removalFirst ? "a.docx" : "b.docx");
            ASSERT_TRUE(
                test::waitFor([&] { return isDownloading(removalFirst ? "a.docx" : "b.docx"); }));
            dialog.answerNextBox("Cancel downloading");
            dialog.press(Qt::Key_Delete);
            if (removalFirst) {
                ASSERT_TRUE(test::waitFor(
                    [&] { return !QFileInfo::exists(cloud.backingPath("my/a.docx")); }));
            }
            cloud.setFault("download", {});
            // Each of these two waits applies to one round and is true at once in the other: the
            // download's push when the download comes first, an idle cloud when the removal does.
            ASSERT_TRUE(test::waitFor([&] { return removalFirst || downloadEnds(pushes); }));
            ASSERT_TRUE(test::waitFor([&] { return !removalFirst || cloud.waitUntilIdle(); }));
            // Delivers what is still queued while the window is up, so that a late opening of the
            // file would happen before the outcome is taken.
            QCoreApplication::sendPostedEvents();
        });
        EXPECT_THAT(dialog.takeMessages(), Says("The file is downloading"));
        EXPECT_TRUE(outcome.stayedOpen);
        EXPECT_THAT(outcome.files, IsEmpty());
    }
}

// The host may clear its cache while the user waits for another file of the same open.
TEST_F(CloudFiles, ACopyClearedWhileAnotherFileDownloadsIsNotHandedBack)
{
    // This first open puts a.docx into the cache. In the second open c.pdf is then the one file
    // whose download is held up.
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.doubleClickRow("a.docx");
        dialog.waitUntilClosed();
    });
    settle();
    cloud.setFault("download", "silent");
    bool vouched = false;
    const DialogOutcome outcome =
        dialog.open(Dialog::inCloud({{"returnFilePath", "1"}, {"AllowMultiSel", "1"}}), [&] {
            dialog.clickRow("a.docx");
            dialog.clickRow("c.pdf", Qt::ControlModifier);
            dialog.press(Qt::Key_Return);
            ASSERT_TRUE(test::waitFor([&] { return isDownloading("c.pdf"); }));
            // The service vouches at once for a copy that is current.
            vouched = test::waitFor([&] { return cloudState("a.docx") == CloudState::DownloadOK; });
            // The copy goes after the service has vouched for it, so a check made at the start of
            // the open cannot notice the loss. The files have to be looked at again when the last
            // download has ended.
            ASSERT_TRUE(QFile::remove(cloud.cachePath("my/a.docx")));
            cloud.setFault("download", {});
            dialog.waitForMessage();
        });
    EXPECT_TRUE(vouched);
    EXPECT_THAT(outcome.files, IsEmpty());
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(dialog.takeMessages(), Says("\"a.docx\" changed while it was being opened"));
}

TEST_F(CloudFiles, ASaveGoesToTheCacheAndTheNextOneStartsThere)
{
    const DialogOutcome outcome = save([&] {
        dialog.enter("sub");
        // INNER collides with inner.docx because letter case does not count. Choosing the
        // duplicate keeps the user's spelling and adds the number: INNER(1).docx.
        dialog.answerNextBox("create duplication");
        dialog.submit("INNER");
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/sub") + "/INNER(1).docx"));
    EXPECT_EQ(outcome["CloudGroupIds"], cloud.groupId("my"));
    EXPECT_TRUE(QFileInfo(cloud.cachePath("my/sub")).isDir());
    // A cloud save leaves the history of saved files empty. The folder is remembered all the same,
    // as the next dialog shows by starting in it without being told.
    EXPECT_THAT(historyRecords(SaveHistoryRecords), IsEmpty());

    dialog.save({}, [&] { EXPECT_EQ(dialog.location(), R"(My Cloud Document\sub)"); });
}

TEST_F(CloudFiles, ASaveWaitsForTheListingBeforeItReplacesAnything)
{
    const DialogOutcome outcome = save([&] {
        // Save is pressed within the 200 ms that the listing takes. That inner.docx exists is
        // known once the listing has come, so the question about replacing proves that the save
        // waited.
        cloud.setFault("getInfoList", "delay:200");
        dialog.typeName("inner");
        dialog.doubleClickRow("sub");
        dialog.clickButton("save");
        dialog.waitForMessage();
        EXPECT_THAT(dialog.takeMessages(), Says("Do you want to replace"));

        cloud.setFault("getInfoList", "fail");
        dialog.list()->refresh(false, false, false);
        dialog.waitForMessage();
        // Takes away the message of the failed refresh, so that the next check sees what the save
        // itself reports.
        dialog.takeMessages();
        // Without a listing nobody can tell whether inner exists, so the save has to stop with an
        // error and not go ahead unasked.
        dialog.submit("inner");
        EXPECT_THAT(dialog.takeMessages(), Says("Service exceptions"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(CloudFiles, OneConfirmationActsOnOneAnswerAboutTheParent)
{
    cloud.addFile("my/sub/deep/x.docx");
    const DialogOutcome outcome = save([&] {
        jumpToDeepFolder();
        // The folder was reached without a listing of its parent, so the save has to ask the cloud
        // first. The count taken here shows below that it did.
        const int listings = cloud.requestCount("getInfoList");
        dialog.submit("x");
        dialog.waitForMessage();
        EXPECT_THAT(dialog.takeMessages(), Says("Do you want to replace"));
        EXPECT_GT(cloud.requestCount("getInfoList"), listings);

        // News of the parent is no confirmation.
        cloud.addFile("my/sub/news.docx");
        // The push concerns my/sub, the parent of the folder shown. It arrives after the first
        // confirmation was turned down, so it must neither repeat the question nor save. The later
        // y.docx shows that a new confirmation still works.
        NotifyFileCreationArg push;
        push.item.groupId = cloud.groupId("my").toStdString();
        push.item.parentId = cloud.id("my/sub").toStdString();
        push.files = {push.item};
        emit cloud.events()->signal_notifyFileCreation(push);
        settle();
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
        dialog.submit("y");
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/sub/deep") + "/y.docx"));
}

TEST_F(CloudFiles, AnAnswerForAFolderThatWasLeftSavesNothing)
{
    test::setOption("product/driveMode", true);
    const DialogOutcome outcome = save([&] {
        // A save in this mode waits for the answer to this message. The user moves to a folder on
        // the disk within the 300 ms, and settle then lets the late answer arrive: the window has
        // to stay open.
        cloud.setFault("notifyCloudFolderBrowseMessage", "delay:300");
        dialog.nameBox()->setEditText("x");
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
        dialog.window()->onNavGoToLocation(folder, {});
        settle();
        ASSERT_TRUE(dialog.isOpen());

        dialog.clickPlace(LocationIdentifier::CloudRoot);
        dialog.enter("sub");
        // A failed answer stops the save with a message but must not block the next try: the same
        // name is accepted once the fault is gone.
        cloud.setFault("notifyCloudFolderBrowseMessage", "fail");
        dialog.submit("x");
        dialog.waitForMessage();
        EXPECT_THAT(dialog.takeMessages(), Says("Service exceptions"));

        cloud.setFault("notifyCloudFolderBrowseMessage", {});
        dialog.submit("x");
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/sub") + "/x.docx"));
}

TEST_F(CloudFiles, AReaderOfAGroupCannotSaveThere)
{
    cloud.addFolder("shared/Plans");
    // The option names the groups in which the account may read but not write. The refusal has to
    // keep the window open so that the user can choose another place.
    test::setOption("cloud/readOnlyGroups", "Plans");
    const DialogOutcome outcome = save([&] {
        dialog.clickPlace(LocationIdentifier::ShareItems);
        dialog.enter("Plans");
        dialog.submit("x");
        EXPECT_THAT(dialog.takeMessages(), Says("No permission"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(CloudFiles, ACompanyMayForbidTheLocalDisk)
{
    cloud.addFolder("companies/Acme/Sales");
    test::setOption("cloud/companyAccount", true);
    test::setOption("cloud/noLanding", true);
    const DialogOutcome outcome = save([&] {
        // Lets the company's limit arrive before the save to the disk. The next test covers a save
        // that is confirmed earlier than that.
        settle();
        dialog.submit(path("x"));
        EXPECT_THAT(dialog.takeMessages(), Says("disabled save files to local"));
        dialog.clickPlace(LocationIdentifier::CloudCompany);
        dialog.enter("Sales");
        dialog.submit("x");
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("companies/Acme/Sales") + "/x.docx"));
    // The id is that of the company, although the file was saved one level below, in Sales.
    EXPECT_EQ(outcome["CompanyId"], cloud.id("companies/Acme"));
}

// The company's answer may come after the user has pressed Save; the save waits for it, and shows
// that it does: the pointer is busy and Save cannot be pressed again.
TEST_F(CloudFiles, ASaveToTheDiskWaitsForTheCompanysLimit)
{
    test::setOption("cloud/companyAccount", true);
    for (const bool forbidden : {false, true}) {
        SCOPED_TRACE(forbidden);
        test::setOption("cloud/noLanding", forbidden);
        // Three seconds leave room to look at the pointer and the button while the answer is still
        // out.
        cloud.setFault("batchGetCompanyAccessConfig", "delay:3000");
        const DialogOutcome outcome = dialog.save(Dialog::in(folder, saving()), [&] {
            dialog.submit("x");
            EXPECT_EQ(dialog.list()->cursor().shape(), Qt::BusyCursor);
            EXPECT_FALSE(dialog.button("save")->isEnabled());
            if (!forbidden)
                return dialog.waitUntilClosed();
            dialog.waitForMessage();
            EXPECT_THAT(dialog.takeMessages(), Says("disabled save files to local"));
        });
        EXPECT_EQ(outcome.accepted, !forbidden);
        EXPECT_EQ(outcome.files, forbidden ? QStringList() : QStringList{path("x.docx")});
        // The fault is lifted and the cloud left to finish, so that no late answer reaches the
        // dialog of the next round.
        cloud.setFault("batchGetCompanyAccessConfig", {});
        settle();
    }
}

TEST_F(CloudFiles, TheDocumentCentreIsToldTheDriveAndTheFolder)
{
    cloud.addFolder("companies/Acme/Sales/Q1");
    cloud.addFolder("companies/Acme/Legal");
    test::setOption("product/docCenter", true);
    test::setOption("cloud/readOnlyGroups", "Legal");
    const DialogOutcome outcome = save([&] {
        dialog.clickPlace(LocationIdentifier::CloudCompany);
        dialog.enter("Legal");
        settle();
        dialog.submit("x");
        EXPECT_THAT(dialog.takeMessages(), Says("permission"));

        dialog.clickPlace(LocationIdentifier::CloudCompany);
        dialog.enter("Sales");
        dialog.enter("Q1");
        dialog.submit("x");
        dialog.waitUntilClosed();
    });
    // The parent is the folder shown, Q1, while the group is that of Sales above it. Legal was
    // tried first and refused in the same window, and none of its ids may turn up here.
    EXPECT_EQ(outcome["V7CloudParentId"], cloud.id("companies/Acme/Sales/Q1"));
    EXPECT_EQ(outcome["V7CloudGroupId"], cloud.groupId("companies/Acme/Sales"));
    EXPECT_NE(outcome["V7CloudDriveId"], "");
    EXPECT_EQ(outcome["V7DstFileName"], "x.docx");
}

TEST_F(CloudFiles, ASecurityTeamNarrowsTheTypes)
{
    const SecurityValues values = makeSecurityTeam();
    const DialogOutcome outcome = save(
        [&] {
            enterSecurityTeam();
            // SecurityFilterIndexes counts from one, so 2 leaves the pdf type. On entering the
            // team the type box shrinks to one entry and the proposed x.docx becomes x.pdf.
            EXPECT_EQ(dialog.typeBox()->count(), 1);
            EXPECT_EQ(dialog.name(), "x.pdf");

            // A suffix that the caller offers, but the team does not, is no choice.
            dialog.typeName("y.docx");
            dialog.clickButton("save");
        },
        {{"SecurityFilterIndexes", "2"}, {"InitialName", "x.docx"}});
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("shared/Vault") + "/y.docx.pdf"));
    // The index still refers to the caller's whole list: it is 2, although the box showed a single
    // entry.
    EXPECT_EQ(outcome["GetFileExtendSel"], "2");
    EXPECT_EQ(dialog.handedOver, values);
}

// The folder where the last save went is not known to the cloud's cache when a dialog starts
// there, nor is its group; that is known once it has been listed, and a save waits for it.
TEST_F(CloudFiles, ADialogThatStartsInASecurityTeamNarrowsTheTypesBeforeItSaves)
{
    const SecurityValues values = makeSecurityTeam();
    cloud.addFolder("shared/Vault/Inner");
    const DialogParams options = saving({{"SecurityFilterIndexes", "2"}});
    // This save makes Inner the folder in which the dialogs of the loop below start.
    save(
        [&] {
            enterSecurityTeam();
            dialog.enter("Inner");
            dialog.submit("first");
        },
        options);

    for (const bool slowListing : {false, true}) {
        SCOPED_TRACE(slowListing ? "slow listing" : "quick listing");
        cloud.setFault("getInfoList", slowListing ? "delay:300" : "");
        // The values of the save before would otherwise satisfy the comparison at the end of the
        // round.
        dialog.handedOver.clear();
        // As in a new process: the cloud's cache starts empty.
        cloud.setSignedIn(false);
        cloud.setSignedIn(true);

        // Confirmed while the folder is being listed, a save stops when its types change.
        QTimer earlyUser;
        // Plays a user who is faster than the listing. The timer polls from before the window
        // opens and confirms z as soon as Inner is the location and its listing is still loading,
        // a moment that the script passed to save could miss.
        QObject::connect(&earlyUser, &QTimer::timeout, [&] {
            if (dialog.isOpen() && dialog.location().endsWith("Inner")
                && dialog.list()->listingState() == VeskContentWidget::Loading) {
                // Stopped before the submit, because events handled during the submit could fire
                // the timer a second time.
                earlyUser.stop();
                dialog.submit("z");
            }
        });
        if (slowListing)
            earlyUser.start(1);

        const DialogOutcome outcome = dialog.save(options, [&] {
            ASSERT_TRUE(dialog.isOpen());
            ASSERT_TRUE(test::waitFor([&] { return dialog.typeBox()->count() == 1; }));
            // An inactive timer shows that the early confirmation did happen in the slow round; in
            // the quick round it was not started.
            EXPECT_FALSE(earlyUser.isActive());
            // In the slow round the early save has stopped and left z with the suffix of the one
            // type that remains. In the quick round the name is typed now. Return then has to save
            // in both.
            if (slowListing)
                EXPECT_EQ(dialog.name(), "z.pdf");
            else
                dialog.typeName("z");
            dialog.press(Qt::Key_Return);
            dialog.waitUntilClosed();
        });
        EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("shared/Vault/Inner") + "/z.pdf"));
        EXPECT_EQ(dialog.handedOver, values);
    }
}

TEST_F(CloudFiles, TheStandardDialogTakesNoTeamAlong)
{
    makeSecurityTeam();
    const DialogOutcome outcome = save(
        [&] {
            enterSecurityTeam();
            chooseInStandardDialog(path("x.pdf"));
        },
        {{"SecurityFilterIndexes", "2"}});
    EXPECT_THAT(outcome.files, ElementsAre(path("x.pdf")));
    // The window stood in the team's folder, but the file went to the disk. The outcome holds the
    // keys of a plain save, and no security values are handed to the host.
    EXPECT_EQ(filled(outcome),
              (DialogParams{{"SaveFileName", path("x.pdf")}, {"GetFileExtendSel", "1"}}));
    EXPECT_TRUE(dialog.handedOver.isEmpty());
}

TEST_F(CloudFiles, DriveSyncIsSwitchedOnOnlyByItsOwnButton)
{
    test::setOption("product/overseas", true);
    test::setOption("online/pc_autoupload.settingpage_autoupload", "on");
    const auto saveBy = [&](const Dialog::Script &accept) {
        const DialogOutcome outcome = save([&] {
            // A colon is not allowed in a name, so this press of the sync button is refused. It
            // must not be remembered: if the user then corrects the name and saves with Return,
            // sync has to stay off.
            dialog.typeName("a:");
            dialog.clickButton("enable drive sync and save");
            EXPECT_THAT(dialog.takeMessages(), Says("File name error"));
            dialog.typeName("x1");
            accept();
            dialog.waitUntilClosed();
        });
        settle();
        return cloud.requestCount("changeRoamingMode");
    };
    // Return goes first because the request count is a running total: it has to be 0 here and 1
    // after the button.
    EXPECT_EQ(saveBy([&] { dialog.press(Qt::Key_Return); }), 0);
    EXPECT_EQ(saveBy([&] { dialog.clickButton("enable drive sync and save"); }), 1);
}

TEST_F(CloudFiles, OnlyAYesStartsTheLogin)
{
    test::setOption("product/features", 0x80);
    cloud.setSignedIn(false);
    dialog.save(Dialog::in(folder), [&] {
        // No answer is prepared for this first question, and the button has to be there
        // afterwards. The second click is answered with Login, and the button goes away.
        dialog.clickButton("Cloud Sync");
        settle();
        ASSERT_TRUE(dialog.button("Cloud Sync"));
        dialog.answerNextBox("Login");
        dialog.clickButton("Cloud Sync");
        EXPECT_TRUE(test::waitFor([&] { return !dialog.button("Cloud Sync"); }));
    });
}

TEST_F(CloudFiles, TheSpaceReminderLeadsToTheHostOrRestsForADay)
{
    test::setOption("cloud/totalSpace", 30);
    const auto isReminded = [&] { return dialog.button("Managing Storage Space") != nullptr; };
    // The host's service keeps the figures, which a dialog reads as it starts: a first dialog has
    // the service started, which measures the space.
    dialog.open(Dialog::in(folder), [&] { settle(); });
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        settle();
        // The reminder belongs to the cloud places: on the disk it is not shown, even when the
        // figures are known.
        EXPECT_FALSE(isReminded());
        dialog.clickPlace(LocationIdentifier::CloudRoot);
        dialog.clickButton("Managing Storage Space");
        settle();
    });
    // The button sends the user to the host's own page, so the window has to go and the host has
    // to be asked once.
    EXPECT_FALSE(outcome.stayedOpen);
    EXPECT_EQ(cloud.requestCount("openCloudSpacePage"), 1);

    dialog.open(Dialog::inCloud(), [&] {
        ASSERT_TRUE(isReminded());
        const QWidget *bar = dialog.button("Managing Storage Space")->parentWidget();
        // The last button of the bar dismisses the reminder. The next dialog then has to stay
        // quiet, although the space is as scarce as before.
        dialog.click(bar->findChildren<QAbstractButton *>().last());
        EXPECT_FALSE(isReminded());
    });
    dialog.open(Dialog::inCloud(), [&] { EXPECT_FALSE(isReminded()); });
}

TEST_F(CloudFiles, AnotherProvidersDriveTakesTheColumnsPlace)
{
    test::setOption("product/overseas", true);
    test::writeFile(test::profilePath("cloud/dropbox/d.docx"), "dropped");
    const DialogParams input =
        saving({{"IsShowThirdCloud", "1"}, {"isSaveAs", "1"}, {"InitialName", "new.docx"}});
    // Opens the other provider's place and returns its control, which takes the place of the list
    // until another place is clicked.
    const auto showDropbox = [&] {
        dialog.clickPlace(LocationIdentifier::Dropbox);
        settle();
        return dialog.window()->findChild<VThirdCloudCtrl *>();
    };

    const DialogOutcome saved = dialog.save(input, [&] {
        EXPECT_TRUE(showDropbox()->isVisible());
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        EXPECT_TRUE(dialog.list()->isVisible());
        showDropbox();
        // The keys land between the base name and the suffix of new.docx, which gives newer.docx.
        dialog.type("er");
        dialog.press(Qt::Key_Return);
    });
    ASSERT_EQ(saved.files.size(), 1);
    // The folder is the dialog's own affair, so the path is checked for being absolute, for its
    // name and for having no doubled slash.
    EXPECT_TRUE(saved.files[0].startsWith('/') && saved.files[0].endsWith("/newer.docx"));
    EXPECT_FALSE(saved.files[0].contains("//"));

    const DialogOutcome opened = dialog.open(input, [&] {
        showDropbox();
        // Without a name proposed, the typed letter picks the file whose name starts with it.
        dialog.type("d");
        dialog.press(Qt::Key_Return);
    });
    EXPECT_THAT(opened.files, ElementsAre("d.docx"));
    EXPECT_EQ(opened["IsOpenFromThirdCloud"], "1");
    // The file's content, "dropped", is seven bytes long.
    EXPECT_EQ(opened["ThirdCloudFileSize"], "7");
}

TEST_F(CloudFiles, AnUploadNameThatLeavesTheFolderIsRefusedWithAWord)
{
    test::setOption("product/overseas", true);
    test::makeFolder(test::profilePath("cloud/dropbox"));
    const DialogOutcome outcome = dialog.save(saving({{"IsShowThirdCloud", "1"}}), [&] {
        dialog.clickPlace(LocationIdentifier::Dropbox);
        settle();
        for (const QString name : {"../x.docx", "a/b.docx", "a\\b.docx"}) {
            // Selects the name of the round before, so that the next one replaces it and is not
            // appended. The message has to quote the name just typed.
            dialog.press(Qt::Key_A, Qt::ControlModifier);
            dialog.type(name);
            dialog.press(Qt::Key_Return);
            EXPECT_THAT(dialog.takeMessages(), Says('"' + name + "\" contains invalid characters"));
        }
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(CloudFiles, ACompanysPathIsShownShortAndItsLevelsLeadToTheRealFolders)
{
    // The company is itself called Company, a word that the first level, Cloud Company, holds as
    // well. The bar leaves that level out, so a click on the shown Company has to lead to the
    // second level of the real path.
    cloud.addFolder("companies/Company/Sales/Q1");
    const DialogOutcome outcome = save([&] {
        dialog.clickPlace(LocationIdentifier::CloudCompany);
        dialog.enter("Sales");
        dialog.enter("Q1");
        EXPECT_EQ(dialog.window()->findChild<VeskLocNavigationLineEdit *>()->text(),
                  R"(Company\Sales\Q1)");
        dialog.clickButton("Company");
        EXPECT_EQ(dialog.location(), R"(Cloud Company\Company)");
        dialog.waitForListing();
        dialog.enter("Sales");
        dialog.submit("x");
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("companies/Company/Sales") + "/x.docx"));
    EXPECT_EQ(outcome["CompanyId"], cloud.id("companies/Company"));
}

TEST_F(CloudFiles, ALateCompanyListLeavesTheUserInTheFolderThatTheyEntered)
{
    cloud.addFolder("companies/Acme/Sales");
    test::setOption("cloud/companyAccount", true);
    // The list of companies arrives after the user has entered sub on the disk. The settle below
    // waits for it, and the save then has to land in sub, with no jump to another place.
    cloud.setFault("getCompanyInfoList", "delay:2500");
    const DialogOutcome outcome = dialog.save(Dialog::in(folder, saving()), [&] {
        dialog.enter("sub");
        settle();
        dialog.submit("x");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("sub/x.docx")));
}

TEST_F(CloudFiles, AFolderWithTheFilesNameIsEntered)
{
    cloud.addFolder("my/plan.docx");
    const DialogOutcome outcome = save([&] {
        // Plan is completed to Plan.docx, which is the folder's name but for letter case. A folder
        // cannot be replaced by a file, so the dialog enters it and stays open.
        dialog.submit("Plan");
        EXPECT_EQ(dialog.location(), R"(My Cloud Document\plan.docx)");
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

// The cloud ignores the letter case of names, so a second file by another spelling would stand
// beside the one that the user agreed to replace.
TEST_F(CloudFiles, AReplacedFileKeepsItsOwnSpelling)
{
    // The stored spelling has to be used whether or not the user is asked. Without confirmation no
    // box is expected, so no answer is prepared.
    for (const bool confirm : {true, false}) {
        const DialogOutcome outcome = save(
            [&] {
                dialog.enter("sub");
                if (confirm)
                    dialog.answerNextBox("replace the file");
                dialog.submit("INNER");
            },
            {{"IsConfirmOverwrite", confirm ? "1" : ""}});
        EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/sub") + "/inner.docx"));
    }
}

TEST_F(CloudFiles, TheLoginPageFitsTheWindowAndNeverEnlargesIt)
{
    test::setOption("product/overseas", true);
    cloud.setSignedIn(false);
    dialog.save(Dialog::in(folder), [&] {
        // The window is resized while a disk folder is shown, so the login page is then opened at
        // the size under test. Comparing the size afterwards shows whether the page pushed the
        // window larger.
        const auto showLoginPageAt = [&](const QSize &size) {
            dialog.clickPlace(LocationIdentifier::LocalRootDir);
            dialog.window()->resize(size);
            dialog.clickPlace(LocationIdentifier::CloudRoot);
            settle();
            EXPECT_EQ(dialog.window()->size(), size);
        };
        showLoginPageAt(dialog.window()->sizeHint());
        // A scroll range that ends at 0 means that the whole page fits at the suggested size. At
        // 900 by 450, below, the page may scroll, but the window must not grow.
        EXPECT_EQ(dialog.list()->findChild<QScrollArea *>()->verticalScrollBar()->maximum(), 0);
        showLoginPageAt({900, 450});
    });
}

TEST_F(CloudFiles, TabOnTheLoginPageVisitsOnlyWhatIsShown)
{
    cloud.setSignedIn(false);
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::CloudRoot);
        settle();
        QWidgetList stops;
        // Follows the Tab key until it meets a widget for the second time. The null pointer serves
        // as a first entry to start the loop, since no widget has been visited yet.
        for (QWidget *stop = nullptr; !stops.contains(stop);) {
            stops.append(stop);
            dialog.press(Qt::Key_Tab);
            stop = QApplication::focusWidget();
            EXPECT_TRUE(stop->isVisible()) << stop->metaObject()->className();
        }
        const auto *login = dialog.list()->findChild<VeskCloudLoginWidget *>();
        // Skips that null entry. At least one stop has to lie inside the login page, or the test
        // would pass with a page that the keyboard cannot reach.
        EXPECT_TRUE(std::any_of(stops.begin() + 1, stops.end(),
                                [&](QWidget *stop) { return login->isAncestorOf(stop); }));
    });
}

// The cloud has no request that renames a team, so a rename could only ever fail.
TEST_F(CloudFiles, ATeamOffersNoRename)
{
    test::setOption("switches/IntranetVersion", true);
    cloud.addFolder("teams/Design");
    dialog.open(Dialog::inCloud(), [&] {
        dialog.enter(QStringLiteral("团队文档"));
        dialog.clickRow("Design");
        dialog.press(Qt::Key_F2);
        auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        EXPECT_FALSE(view->isRenaming());
        // Should an editor open after all, the rename is carried through, so that the checks on
        // messages and rows below show its effect too.
        if (view->isRenaming()) {
            dialog.type("Other");
            dialog.press(Qt::Key_Return);
        }

        const QPoint point = view->visualRect(view->currentIndex()).center();
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, point);
        QApplication::sendEvent(view->viewport(), &menuRequest);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        // The entry may be in the menu, as long as it is not both visible and enabled.
        for (const QAction *action : menu->actions())
            EXPECT_FALSE(action->text() == "rename" && action->isVisible() && action->isEnabled());
        // An open menu would keep taking the input that is meant for the dialog.
        menu->close();

        settle();
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
        EXPECT_THAT(dialog.rows(), ElementsAre("Design"));
    });
}

TEST_F(CloudFiles, TheIntranetsListOfTeamsTakesNoFolderAndNoFile)
{
    test::setOption("switches/IntranetVersion", true);
    cloud.addFolder("teams/Design");
    const DialogOutcome outcome = save(
        [&] {
            EXPECT_TRUE(dialog.button("save")->isEnabled());
            dialog.enter(QStringLiteral("团队文档"));
            // The list of teams is no folder that can hold a file, so Save and New Directory are
            // switched off there. Inside a team Save has to come back without the name being typed
            // again.
            EXPECT_FALSE(dialog.button("save")->isEnabled());
            EXPECT_FALSE(dialog.button("New Directory")->isEnabled());
            dialog.enter("Design");
            EXPECT_TRUE(dialog.button("save")->isEnabled());
        },
        {{"InitialName", "new.docx"}});
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(CloudFiles, ANameThatIsAlreadyTooLongSaysSoAsTheEditorOpens)
{
    // With its suffix the name has 245 characters, above the limit of 240. Pressing F2 has to
    // bring the hint before a letter is typed.
    const QString name = QString(240, 'x') + ".docx";
    cloud.addFile("my/" + name);
    dialog.open(Dialog::inCloud(), [&] {
        dialog.clickRow(name);
        dialog.press(Qt::Key_F2);
        EXPECT_TRUE(test::waitFor(
            [] { return QToolTip::text() == "filename's length is limited to 240 characters."; }));
    });
}

TEST_F(CloudFiles, AClickOnAnotherProvidersDriveListsItOnce)
{
    test::setOption("product/overseas", true);
    test::writeFile(test::profilePath("cloud/dropbox/d.docx"), "dropped");
    dialog.open({}, [&] {
        // Lets the requests of the start finish, so that the listing counted below belongs to the
        // click.
        settle();
        dialog.clickPlace(LocationIdentifier::Dropbox);
        settle();
        EXPECT_EQ(cloud.requestCount("loadOtherCloudFiles"), 1);
    });
}

TEST_F(CloudFiles, AMessageBreaksItsLinesBetweenWords)
{
    const QString name = "minutes of the quarterly planning meeting.docx";
    cloud.addFile("my/" + name);
    cloud.setFault("download", "fail");
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.doubleClickRow(name);
        dialog.waitForMessage();
    });
    const QStringList messages = dialog.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    // Cuts off what stands before the first ": ", so that the sentence itself is left to compare.
    const QString content = messages.first().section(": ", 1);
    EXPECT_TRUE(content.contains('\n'));
    // Turning the breaks back into spaces has to restore the whole sentence. That holds if each
    // break took the place of a space, and fails if one was put inside a word.
    EXPECT_EQ(QString(content).replace('\n', ' '),
              "Open occurs exception, \"" + name + "\"failed to download. ");
}

// A relisting of the cloud folder shown keeps the row that the user chose, and the name that it put
// in the box, while its file is still there.
TEST_F(CloudFiles, ARelistingKeepsTheChosenRowAndItsNameInTheBox)
{
    cloud.addFile("my/report.docx");
    cloud.addFile("my/other.docx");
    const DialogOutcome outcome = save([&] {
        dialog.clickRow("report.docx");
        // Taken before the relisting, because the click itself changes the name in the box.
        const QString named = dialog.name();
        ASSERT_FALSE(named.isEmpty());
        // Added after the choice, so the row's appearance marks that the new listing has landed.
        cloud.addFile("my/news.docx");

        // The refresh asks the cloud on its own lane: the listing may not have begun on return.
        dialog.clickButton("refresh");
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains("news.docx"); }));
        dialog.waitForListing();
        settle();

        EXPECT_EQ(dialog.name(), named);
        EXPECT_EQ(dialog.fileView()->currentIndex().data(DisplayNameRole).toString(),
                  "report.docx");
        // The current row and the selected rows are kept apart by Qt, so a relisting could restore
        // one and lose the other.
        EXPECT_TRUE(
            dialog.fileView()->selectionModel()->isSelected(dialog.fileView()->currentIndex()));
        dialog.answerNextBox("replace the file");
        dialog.clickButton("save");
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my") + "/report.docx"));
}

namespace {

// Where a reload of a cloud folder is tried: in the user's own documents and in a company group.
struct CloudPlace
{
    const char *name;
    QString folder;
    bool isCompanyAccount;
    // Leads from the place where a cloud dialog starts to the folder. For the user's own documents
    // it does nothing, because the dialog is there already.
    std::function<void(Dialog &)> enter;
};

} // namespace

class CloudReload : public CloudFiles
{
protected:
    // Gives the company group files named a.docx and b.docx, like those in the user's own
    // documents, so that one script can run in both places.
    CloudReload()
    {
        cloud.addFile("companies/Acme/Sales/a.docx");
        cloud.addFile("companies/Acme/Sales/b.docx");
        // Only the listing that is out shows the folder meanwhile.
        test::setOption("cloud/pushChanges", false);
    }

    const CloudPlace places[2] = {
        {"my cloud", "my", false, [](Dialog &) {}},
        {"company group", "companies/Acme/Sales", true,
         [](Dialog &dialog) {
             dialog.clickPlace(LocationIdentifier::CloudCompany);
             dialog.enter("Sales");
         }},
    };

    VeskFileListView *view() const { return static_cast<VeskFileListView *>(dialog.fileView()); }

    // The folder is shown, and a listing of it is out that reads it as it is now.
    void reloadSlowly(const CloudPlace &place)
    {
        place.enter(dialog);
        dialog.waitForListing();
        // Earlier requests are finished before the delay is set, so the listing held back for
        // three seconds is the one that the refresh asks for.
        settle();
        cloud.setFault("getInfoList", "delay:3000");
        dialog.clickButton("refresh");
    }

    // What the list shows at one moment: its rows, and the current one.
    struct Shown
    {
        QStringList rows;
        QString current;
    };

    // The listing lands; what the list showed after each of its changes meanwhile.
    QVector<Shown> land()
    {
        QVector<Shown> seen;
        const auto look = [&] {
            seen.append({dialog.rows(), view()->currentIndex().data(DisplayNameRole).toString()});
        };
        const QAbstractItemModel *shown = dialog.list()->viewModel();
        // These signals cover changed data, new rows, a new order and a reset. Looking at each of
        // them catches a row that comes back for a moment and is gone again at the end.
        const QMetaObject::Connection watches[] = {
            QObject::connect(shown, &QAbstractItemModel::dataChanged, look),
            QObject::connect(shown, &QAbstractItemModel::rowsInserted, look),
            QObject::connect(shown, &QAbstractItemModel::layoutChanged, look),
            QObject::connect(shown, &QAbstractItemModel::modelReset, look),
        };
        cloud.setFault("getInfoList", {});
        settle();
        // Handles what the cloud's answers have queued for the window, while the watches are still
        // connected.
        QCoreApplication::processEvents();
        // The watches write to a local vector, so they have to be gone before it is returned; a
        // later change of the model would otherwise reach a variable that no longer exists.
        for (const QMetaObject::Connection &watch : watches)
            QObject::disconnect(watch);
        return seen;
    }

    // Never a row that the user renamed or deleted, meanwhile and after.
    static void expectNone(const QVector<Shown> &seen, const QStringList &names)
    {
        // A single snapshot that holds one of the names is enough to fail.
        for (const Shown &shown : seen) {
            for (const QString &name : names)
                EXPECT_THAT(shown.rows, testing::Not(testing::Contains(name)));
        }
    }

    // The new name is given without its suffix, which the editor keeps: renaming a.docx to
    // "renamed" is waited for as renamed.docx.
    void rename(const QString &from, const QString &to)
    {
        dialog.clickRow(from);
        dialog.press(Qt::Key_F2);
        dialog.type(to);
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains(to + ".docx"); }));
    }
};

// A reload of the folder is out while the user renames a file, deletes one and names a new folder:
// the listing, read before all three, lands without undoing any even for a moment, the editor stays
// open through it, and the rest of the name goes into it.
TEST_F(CloudReload, KeepsWhatWasRenamedDeletedAndMadeMeanwhile)
{
    for (const CloudPlace &place : places) {
        SCOPED_TRACE(place.name);
        test::setOption("cloud/companyAccount", place.isCompanyAccount);
        const DialogOutcome outcome = dialog.open(Dialog::inCloud(), [&] {
            reloadSlowly(place);
            // From here to the landing the cloud's answer is older than what the user does, and it
            // still lists a.docx and b.docx.
            rename("a.docx", "renamed");
            dialog.clickRow("b.docx");
            dialog.answerNextBox("Yes");
            dialog.press(Qt::Key_Delete);
            ASSERT_TRUE(test::waitFor([&] { return !dialog.rows().contains("b.docx"); }));
            dialog.clickButton("New Directory");
            // The listing lands with this editor open. If the editor were closed or filled anew,
            // the two halves typed before and after, "ma" and "de", would not make up the name
            // made.
            ASSERT_TRUE(view()->isRenaming());
            dialog.type("ma");
            expectNone(land(), {"a.docx", "b.docx"});

            EXPECT_TRUE(view()->isRenaming());
            dialog.type("de");
            dialog.press(Qt::Key_Return);
            settle();
            QCoreApplication::processEvents();
            // Read once everything has arrived, so that the checks below concern the final state
            // and not a passing one.
            const QStringList rows = dialog.rows();
            EXPECT_THAT(rows, testing::IsSupersetOf({"renamed.docx", "made"}));
            EXPECT_THAT(rows, testing::Not(testing::Contains("a.docx")));
            EXPECT_THAT(rows, testing::Not(testing::Contains("b.docx")));
            // The name that a new folder starts with must not be left over beside the one typed.
            EXPECT_THAT(rows, testing::Not(testing::Contains("NewFolder")));
            EXPECT_TRUE(dialog.isOpen());
            // The rows could be right in the window alone, so the cloud's own files are looked at
            // as well.
            EXPECT_TRUE(QFileInfo(cloud.backingPath(place.folder + "/made")).isDir());
            EXPECT_TRUE(QFileInfo::exists(cloud.backingPath(place.folder + "/renamed.docx")));
            dialog.press(Qt::Key_Escape);
        });
        EXPECT_THAT(outcome.files, testing::IsEmpty());
        settle();
    }
}

// A file renamed while a reload is out keeps its new name and stays the current and the selected
// row as the listing lands, and the save's name box keeps what it held.
TEST_F(CloudReload, AFileRenamedMeanwhileStaysCurrentAndSelected)
{
    for (const CloudPlace &place : places) {
        SCOPED_TRACE(place.name);
        test::setOption("cloud/companyAccount", place.isCompanyAccount);
        const DialogOutcome outcome = save([&] {
            reloadSlowly(place);
            rename("a.docx", "renamed");
            // Read after the rename and before the landing, so the comparison below concerns the
            // listing's effect on the box and not the rename's.
            const QString named = dialog.name();
            const QVector<Shown> seen = land();
            expectNone(seen, {"a.docx"});
            // The renamed row has to be current in each snapshot. Losing it and choosing it again
            // later would not do, because the name box could follow the change in between.
            for (const Shown &shown : seen)
                EXPECT_EQ(shown.current, "renamed.docx");

            const QModelIndex current = view()->currentIndex();
            EXPECT_EQ(current.data(DisplayNameRole).toString(), "renamed.docx");
            EXPECT_TRUE(view()->selectionModel()->isSelected(current));
            // One selected index rules out that the row under its old name, or a neighbour, was
            // selected along with it.
            EXPECT_EQ(view()->selectionModel()->selectedIndexes().size(), 1);
            EXPECT_EQ(dialog.name(), named);
            dialog.press(Qt::Key_Escape);
        });
        EXPECT_THAT(outcome.files, testing::IsEmpty());
        // Lets the cloud finish before the next place is tried, so that no answer of this round
        // lands in the next window.
        settle();
    }
}
