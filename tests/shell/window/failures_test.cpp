#include "windowtest.h"

#include "cloud/progress/veskdownloadprogressdlg.h"
#include "othercloud/vthirdclouderrorpage.h"
#include "othercloud/vthirdcloudfilelistpage.h"
#include "othercloud/vthirdcloudinitpage.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchlineeditwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"

#include <cloudservice/standin.h>
#include <vyn/dirs.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>

namespace {

// Long enough for a reply that comes on a busy machine, short enough for a test of one that never
// does.
constexpr int ShortReplyTimeoutMs = 1000;

// A reply that is slow, but well within the deadline.
const QString SlowReply = QStringLiteral("delay:300");

const QString LoginButton = QStringLiteral("login with tev account");

// Every file below the folder, with its content.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        files.insert(path, entries.fileInfo().isFile() ? test::readFile(path) : QByteArray());
    }
    return files;
}

} // namespace

// The cloud's requests answered as failed, not at all, or with nonsense.
class CloudFailures : public WindowTest
{
protected:
    CloudFailures()
    {
        cloud.addFolder("shared/Plans");
        cloud.addFolder("companies/Acme/Sales");
        test::setOption("plugins/replyTimeoutMs", ShortReplyTimeoutMs);
    }

    QMap<QString, QByteArray> disk() const
    {
        QMap<QString, QByteArray> files = filesBelow(test::profilePath("cloud"));
        files.insert(filesBelow(folder));
        return files;
    }

    VeskFileListView *listView() const { return dialog.list()->findChild<VeskFileListView *>(); }

    // What the dialog asked of the cloud as it started ends first, by its reply or its deadline,
    // so that every message after it is the action's.
    void letTheStartEnd()
    {
        ASSERT_TRUE(cloud.waitUntilIdle());
        (void)dialog.takeMessages();
    }

    // A page that says so, or a box or toast.
    bool toldOfFailure(QStringList &messages)
    {
        return test::waitFor([&] {
            messages += dialog.takeMessages();
            const int page = listView()->isVisible() ? listView()->stateType() : -1;
            const auto *otherCloudError = dialog.window()->findChild<VThirdCloudErrorPage *>();
            return !messages.isEmpty() || page == VeskFileListView::LoadFailedState
                   || page == VeskFileListView::SearchFailedState
                   || page == VeskFileListView::RecentFailedState
                   || (otherCloudError && otherCloudError->isVisible());
        });
    }

    // Among the locations.
    bool offersPlace(const QString &identifier) const
    {
        const QAbstractItemModel *places = dialog.placesView()->model();
        return !places->match(places->index(0, 0), FilePathRole, identifier, 1, Qt::MatchExactly)
                    .isEmpty();
    }

    void search(const QString &text)
    {
        dialog.click(dialog.window()->findChild<VeskSearchLineEditWidget *>());
        dialog.type(text);
        dialog.press(Qt::Key_Return);
    }
};

TEST_F(CloudFailures, EveryRequestThatTheUserWaitsForEndsInAFailureThatTheyAreTold)
{
    struct Request
    {
        const char *method;
        DialogParams start;
        std::function<void()> act; // sends the request; none for one sent as the window opens
        std::function<void()> check = [] {};
        int escapes = 1;                                 // the first one leaves a search
        std::function<void(bool)> arrange = [](bool) {}; // true before the dialog, false after it
        bool saves = false;
        bool sentAsTheWindowOpens = false; // though there is an action that waits for it
        const char *said = "";             // among the messages
    };
    const auto companyAccount = [](bool on) { test::setOption("cloud/companyAccount", on); };
    const auto signedOut = [&](bool out) { cloud.setSignedIn(!out); };
    const auto overseas = [](bool on) { test::setOption("product/overseas", on); };
    test::writeFile(test::profilePath("cloud/dropbox/d.docx"));
    const DialogParams local = Dialog::in(folder);
    const DialogParams inCloud = Dialog::inCloud();
    const Request requests[] = {
        {"getGroupInfoList", local, [&] { dialog.clickPlace(LocationIdentifier::CloudRoot); }},
        {"getInfoList", inCloud, [&] { dialog.doubleClickRow("sub"); }},
        {"getLinkInfoList", local, [&] { dialog.clickPlace(LocationIdentifier::ShareItems); }},
        {"getCompanyGroupInfoList", local,
         [&] { dialog.clickPlace(LocationIdentifier::CloudCompany); }},
        {"getCompanyInfoList",
         local,
         {},
         [&] { EXPECT_TRUE(offersPlace(LocationIdentifier::CloudCompany)); }},
        {"getCorpSpecial", local, {}, [] {}, 1, companyAccount},
        {"createFolder", inCloud,
         [&] {
             dialog.clickButton("New Directory");
             dialog.type("made");
             dialog.press(Qt::Key_Return);
         },
         [&] { EXPECT_TRUE(test::waitFor([&] { return !dialog.rows().contains("made"); })); }},
        {"rename", inCloud,
         [&] {
             dialog.clickRow("a.docx");
             dialog.press(Qt::Key_F2);
             dialog.type("renamed");
             dialog.press(Qt::Key_Return);
         },
         [&] { EXPECT_TRUE(test::waitFor([&] { return dialog.rows().contains("a.docx"); })); }},
        {"remove", inCloud,
         [&] {
             dialog.clickRow("b.docx");
             dialog.answerNextBox("Yes");
             dialog.press(Qt::Key_Delete);
         },
         [&] { EXPECT_TRUE(test::waitFor([&] { return dialog.rows().contains("b.docx"); })); }},
        {"cloudDocSearch", inCloud, [&] { search("a"); }, [] {}, 2},
        {"downloadItems", Dialog::inCloud({{"returnFilePath", "1"}}),
         [&] { dialog.doubleClickRow("a.docx"); }},
        {"login", local,
         [&] {
             dialog.clickPlace(LocationIdentifier::CloudRoot);
             ASSERT_TRUE(test::waitFor([&] { return dialog.button(LoginButton); }));
             dialog.clickButton(LoginButton);
         },
         [] {}, 1, signedOut},
        {"loadOtherCloudFiles", Dialog::in(folder, {{"IsShowThirdCloud", "1"}}),
         [&] { dialog.clickPlace(LocationIdentifier::Dropbox); }, [] {}, 1, overseas},
        {"batchGetCompanyAccessConfig", local, [&] { dialog.submit("x.docx"); }, [] {}, 1,
         companyAccount, true, true, "The company's settings could not be read"},
    };

    for (const Request &request : requests) {
        for (const char *fault : {"fail", "silent", "garbage"}) {
            SCOPED_TRACE(std::string(request.method) + " " + fault);
            request.arrange(true);
            QFile::remove(cloud.cachePath("my/a.docx"));
            const auto before = disk();
            const bool sentAtOnce = !request.act || request.sentAsTheWindowOpens;
            if (sentAtOnce)
                cloud.setFault(request.method, fault);

            QStringList messages;
            const auto run = request.saves ? &Dialog::save : &Dialog::open;
            const DialogOutcome outcome = (dialog.*run)(request.start, [&] {
                if (request.act) {
                    cloud.setFault(request.method, fault);
                    request.act();
                }
                EXPECT_TRUE(toldOfFailure(messages));
                EXPECT_TRUE(messages.join('\n').contains(request.said))
                    << qPrintable(messages.join('\n'));
                request.check();
                for (int escape = 0; escape < request.escapes; ++escape)
                    dialog.press(Qt::Key_Escape);
                dialog.waitUntilClosed();
            });
            EXPECT_FALSE(outcome.stayedOpen || outcome.accepted);
            EXPECT_THAT(outcome.files, IsEmpty());

            cloud.setFault(request.method, {});
            ASSERT_TRUE(cloud.waitUntilIdle());
            EXPECT_EQ(disk(), before);
            request.arrange(false);
        }
    }
}

// Whether a drive is authorised is not known when the accounts cannot be had, so the browser must
// not invite the user to authorise one that may be; trying again asks once more.
TEST_F(CloudFailures, AccountsThatCannotBeHadAreAFailureAndNotAnInvitationToAuthorise)
{
    test::setOption("product/overseas", true);
    test::writeFile(test::profilePath("cloud/dropbox/d.docx"));
    for (const char *fault : {"fail", "silent", "garbage"}) {
        SCOPED_TRACE(fault);
        cloud.setFault("getOtherCloudService", fault);
        const DialogOutcome outcome =
            dialog.open(Dialog::in(folder, {{"IsShowThirdCloud", "1"}}), [&] {
                dialog.clickPlace(LocationIdentifier::Dropbox);
                const auto *error = dialog.window()->findChild<VThirdCloudErrorPage *>();
                ASSERT_TRUE(test::waitFor([&] { return error->isVisible(); }));
                EXPECT_FALSE(dialog.window()->findChild<VThirdCloudInitPage *>()->isVisible());

                cloud.setFault("getOtherCloudService", {});
                dialog.click(error->findChild<QPushButton *>());
                EXPECT_TRUE(test::waitFor([&] {
                    return dialog.window()->findChild<VThirdCloudFileListPage *>()->isVisible();
                }));
                dialog.press(Qt::Key_Escape);
                dialog.waitUntilClosed();
            });
        EXPECT_FALSE(outcome.stayedOpen || outcome.accepted);
        ASSERT_TRUE(cloud.waitUntilIdle());
    }
}

// A host that names no user has nobody's shares: nothing is asked, and the list says it failed.
TEST_F(CloudFailures, TheSharesOfNoUserAreAFailureAndNoRequest)
{
    test::setOption("cloud/userId", QString());
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::ShareItems);
        QStringList messages;
        ASSERT_TRUE(toldOfFailure(messages));
        ASSERT_TRUE(cloud.waitUntilIdle());
        // Nor are the companies of nobody listed.
        EXPECT_THAT(messages + dialog.takeMessages(),
                    testing::Contains("Failed to load the folder, please try again."));
        EXPECT_EQ(listView()->stateType(), VeskFileListView::LoadFailedState);
        EXPECT_THAT(dialog.rows(), IsEmpty());
        EXPECT_EQ(cloud.requestCount("getLinkInfoList"), 0);
    });
}

// A failure names what could not be had, and asks for no second try where nothing tries again.
TEST_F(CloudFailures, ACompanyFailureSaysWhatWasNotHad)
{
    const struct
    {
        const char *method;
        bool companyAccount;
        const char *message;
    } cases[] = {
        {"getCompanyInfoList", false, "The company locations could not be loaded."},
        {"getCorpSpecial", true, "Some of the company locations could not be loaded."},
    };
    for (const auto &[method, companyAccount, message] : cases) {
        SCOPED_TRACE(method);
        test::setOption("cloud/companyAccount", companyAccount);
        cloud.setFault(method, "fail");
        dialog.open(Dialog::in(folder), [&] {
            QStringList messages;
            ASSERT_TRUE(toldOfFailure(messages));
            ASSERT_TRUE(cloud.waitUntilIdle());
            EXPECT_THAT(messages + dialog.takeMessages(), ElementsAre(message));
        });
        cloud.setFault(method, {});
    }
}

// Late by far, so that even a busy machine handles the deadline first.
TEST_F(CloudFailures, AReplyAfterTheDeadlineIsDropped)
{
    dialog.open(Dialog::inCloud(), [&] {
        cloud.setFault("getInfoList", QString("delay:%1").arg(4 * ShortReplyTimeoutMs));
        dialog.doubleClickRow("sub");
        QStringList messages;
        ASSERT_TRUE(toldOfFailure(messages));
        ASSERT_TRUE(cloud.waitUntilIdle());
        QCoreApplication::processEvents();
        EXPECT_EQ(listView()->stateType(), VeskFileListView::LoadFailedState);
        EXPECT_THAT(dialog.rows(), IsEmpty());
        EXPECT_THAT(messages + dialog.takeMessages(), Says("Failed to load the folder"));
    });
}

// A change whose reply does not come by its deadline may have been made all the same, or may be
// still. The user is told so once, at the deadline, in words that invite no second try, and the
// listing of the change's folder, asked for then, shows what was made: in the folder, and in it
// again after a visit to another.
TEST_F(CloudFailures, AChangeWithoutAnAnswerIsInDoubtAtItsDeadlineAndTheListShowsWhatWasMade)
{
    const struct
    {
        const char *method;
        std::function<void()> act;
        std::function<bool()> made;
        std::function<bool()> undone;
        std::function<void()> undo; // in the cloud, once made
    } changes[] = {
        {"createFolder",
         [&] {
             dialog.clickButton("New Directory");
             dialog.type("made");
             dialog.press(Qt::Key_Return);
         },
         [&] { return dialog.rows().contains("made"); },
         [&] { return !dialog.rows().contains("made"); },
         [&] { QDir(cloud.backingPath("my/made")).removeRecursively(); }},
        {"rename",
         [&] {
             dialog.clickRow("a.docx");
             dialog.press(Qt::Key_F2);
             dialog.type("renamed");
             dialog.press(Qt::Key_Return);
         },
         [&] {
             return dialog.rows().contains("renamed.docx") && !dialog.rows().contains("a.docx");
         },
         [&] {
             return !dialog.rows().contains("renamed.docx") && dialog.rows().contains("a.docx");
         },
         [&] {
             QFile::rename(cloud.backingPath("my/renamed.docx"), cloud.backingPath("my/a.docx"));
         }},
        {"remove",
         [&] {
             dialog.clickRow("b.docx");
             dialog.answerNextBox("Yes");
             dialog.press(Qt::Key_Delete);
         },
         [&] { return !dialog.rows().contains("b.docx"); },
         [&] { return dialog.rows().contains("b.docx"); }, [&] { cloud.addFile("my/b.docx"); }},
    };
    const QString inDoubt = "No answer has come yet. The change may still be made, and the list "
                            "will show it.";
    const QString failed = "The cloud operation failed, please try again.";
    for (const auto &[method, act, made, undone, undo] : changes) {
        // A silent fault makes no change; a late reply comes after the change is made.
        for (const bool done : {false, true}) {
            for (const bool goesElsewhere : {false, true}) {
                SCOPED_TRACE(std::string(method) + (done ? " made" : " not made")
                             + (goesElsewhere ? " elsewhere" : ""));
                QStringList messages;
                dialog.open(Dialog::inCloud(), [&] {
                    letTheStartEnd();
                    cloud.setFault(method, done ? QString("delay:%1").arg(6 * ShortReplyTimeoutMs)
                                                : QString("silent"));
                    QElapsedTimer sent;
                    sent.start();
                    act();
                    if (goesElsewhere)
                        dialog.enter("sub");
                    EXPECT_TRUE(test::waitFor([&] {
                        messages += dialog.takeMessages();
                        return messages.contains(inDoubt);
                    }));
                    // At the deadline, not a second deadline later.
                    EXPECT_LT(sent.elapsed(), 2 * ShortReplyTimeoutMs);
                    if (goesElsewhere)
                        dialog.press(Qt::Key_Backspace);
                    EXPECT_TRUE(test::waitFor(done ? made : undone));
                    cloud.setFault(method, {});
                    ASSERT_TRUE(cloud.waitUntilIdle());
                    QCoreApplication::processEvents();
                    EXPECT_TRUE(done ? made() : undone());
                    messages += dialog.takeMessages();
                    dialog.press(Qt::Key_Escape);
                });
                EXPECT_EQ(messages.count(inDoubt), 1) << messages.join('\n').toStdString();
                EXPECT_EQ(messages.count(failed), 0);
                ASSERT_TRUE(cloud.waitUntilIdle());
                // The next round starts from the same files.
                cloud.setFault(method, {});
                if (done)
                    undo();
            }
        }
    }
}

// The download box closes on Cancel. A cancel that the service refuses, or never carries out,
// leaves the files arriving, and the user is told; one whose answer comes after its deadline was
// carried out all the same, and is no failure.
TEST_F(CloudFailures, ACancelIsToldAsFailedOnlyWhenTheDownloadWentOn)
{
    // Long enough to be cancelled, short enough to end on its own when it is not.
    test::setOption("cloud/downloadMs", 3000);
    const struct
    {
        const char *fault;
        bool wentOn;
    } cancels[] = {{"", false}, {"fail", true}, {"silent", true}, {"delay:4000", false}};
    for (const auto &[fault, wentOn] : cancels) {
        SCOPED_TRACE(fault);
        QFile::remove(cloud.cachePath("my/a.docx"));
        const int cancelsBefore = cloud.requestCount("doTransFileActionByCacheItemId");
        QStringList messages;
        dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            cloud.setFault("doTransFileActionByCacheItemId", fault);
            dialog.doubleClickRow("a.docx");
            VeskDownloadProgressDlg *box = nullptr;
            ASSERT_TRUE(test::waitFor([&] {
                box = qobject_cast<VeskDownloadProgressDlg *>(QApplication::activeModalWidget());
                return box && box->isVisible() && box->progress() > 0;
            }));
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
                if (button->text() == "Cancel" && button->isVisible())
                    button->click();
            }
            ASSERT_TRUE(test::waitFor([&] {
                return cloud.requestCount("doTransFileActionByCacheItemId") > cancelsBefore;
            }));
            const QString failed = "The download could not be cancelled.";
            if (wentOn) {
                EXPECT_TRUE(test::waitFor([&] {
                    messages += dialog.takeMessages();
                    return messages.contains(failed);
                }));
            }
            // The download would have ended by now, and the late answer come.
            ASSERT_TRUE(cloud.waitUntilIdle());
            QTest::qWait(ShortReplyTimeoutMs);
            cloud.setFault("doTransFileActionByCacheItemId", {});
            messages += dialog.takeMessages();
            EXPECT_EQ(messages.count(failed), wentOn ? 1 : 0);
            dialog.press(Qt::Key_Escape);
        });
        ASSERT_TRUE(cloud.waitUntilIdle());
        EXPECT_EQ(QFileInfo::exists(cloud.cachePath("my/a.docx")), wentOn);
    }
}

// The deadline is the reply's. The files that it starts downloading take as long as they take.
TEST_F(CloudFailures, ARunningDownloadKeepsItsProgressAndItsCancel)
{
    cloud.setFault("download", "silent");
    QFile::remove(cloud.cachePath("my/a.docx"));
    const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.doubleClickRow("a.docx");
        const auto progress = [] {
            return qobject_cast<VeskDownloadProgressDlg *>(QApplication::activeModalWidget());
        };
        ASSERT_TRUE(test::waitFor(progress));
        QTest::qWait(2 * ShortReplyTimeoutMs);
        ASSERT_TRUE(progress());
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
        progress()->close();
        EXPECT_TRUE(test::waitFor([&] { return !progress(); }));
        EXPECT_TRUE(dialog.isOpen());
    });
    EXPECT_THAT(outcome.files, IsEmpty());
    EXPECT_THAT(dialog.takeMessages(), IsEmpty());
}

TEST_F(CloudFailures, ALoginFromTheSaveButtonsSaysWhenItFails)
{
    test::setOption("product/features", 0x80);
    cloud.setSignedIn(false);
    cloud.setFault("login", "silent");
    dialog.save(Dialog::in(folder), [&] {
        dialog.answerNextBox("Login");
        dialog.clickButton("Cloud Sync");
        QStringList messages;
        EXPECT_TRUE(test::waitFor([&] {
            messages += dialog.takeMessages();
            return messages.size() == 2;
        }));
        EXPECT_THAT(messages.mid(1), Says("The login failed, please try again."));
    });
}

// The mode is read once a process. A list that was shown stays, and one that never came is not
// taken for an empty one.
TEST_F(CloudFailures, TheDocumentCentresRecentListSaysWhenItCannotBeHad)
{
    test::setOption("product/docCenter", true);
    bool listed = false;
    for (const char *fault : {"fail", "silent", "garbage"}) {
        SCOPED_TRACE(fault);
        dialog.open(Dialog::in(folder), [&] {
            cloud.setFault("getRecentRecordList", fault);
            dialog.clickPlace(LocationIdentifier::RecentVisit);
            QStringList messages;
            EXPECT_TRUE(toldOfFailure(messages));
            EXPECT_THAT(messages, Says("The recent list could not be loaded"));
            if (listed)
                EXPECT_THAT(dialog.rows(), ElementsAre("r.docx"));
            else
                EXPECT_EQ(listView()->stateType(), VeskFileListView::RecentFailedState);

            cloud.setFault("getRecentRecordList", {});
            cloudservice::recordRecentDocument(test::writeFile(test::homePath("r.docx")));
            dialog.clickPlace(LocationIdentifier::LocalRootDir);
            dialog.clickPlace(LocationIdentifier::RecentVisit);
            EXPECT_TRUE(test::waitFor([&] { return dialog.rows() == QStringList{"r.docx"}; }));
            listed = true;
        });
    }
}

// A host without its search or recent-files add-on: the files and the records may well be there,
// so neither list may say that there are none.
TEST_F(CloudFailures, AMissingAddOnIsNoEmptyList)
{
    // The frameworks again, without the search add-on; the recent-files one is named apart.
    const QString frameworks = test::makeFolder("frameworks");
    const QDir installed(vyn::dirs::frameworks());
    for (const QString &entry : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != "addons")
            QFile::link(installed.filePath(entry), frameworks + '/' + entry);
    }
    test::setOption("dirs/frameworks", frameworks);
    test::setOption("addons/vrecentfile", test::makeFolder("empty"));
    test::writeFile(test::homePath("a.docx"));

    dialog.open(Dialog::in(folder), [&] {
        search("a");
        ASSERT_TRUE(test::waitFor(
            [&] { return listView()->stateType() == VeskFileListView::SearchUnavailableState; }));
        EXPECT_FALSE(listView()->isLoading());

        dialog.clickPlace(LocationIdentifier::RecentVisit);
        EXPECT_TRUE(test::waitFor(
            [&] { return listView()->stateType() == VeskFileListView::RecentUnavailableState; }));
        EXPECT_THAT(dialog.rows(), IsEmpty());
    });
}

// Enter, a double click and OK, pressed again before the files have come, are the open that is
// under way: it alone is sent, and it alone is answered, with its files or with one failure.
TEST_F(CloudFailures, AnOpenThatIsPressedAgainWhileItIsUnderWayIsSentOnce)
{
    struct Wait
    {
        const char *method;
        QString fault;
    };
    const Wait waits[] = {
        {"downloadItems", "silent"}, // until the deadline
        {"downloadItems", SlowReply},
        {"download", SlowReply}, // the reply is quick, the progress box not up yet
    };
    for (const Wait &wait : waits) {
        SCOPED_TRACE(wait.method + (' ' + wait.fault.toStdString()));
        const bool opens = wait.fault == SlowReply;
        QFile::remove(cloud.cachePath("my/a.docx"));
        const int requestsBefore = cloud.requestCount("downloadItems");
        const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            letTheStartEnd();
            cloud.setFault(wait.method, wait.fault);
            dialog.doubleClickRow("a.docx");
            dialog.press(Qt::Key_Return);
            dialog.clickButton("open");
            if (opens) {
                dialog.waitUntilClosed();
                return;
            }
            QStringList messages;
            ASSERT_TRUE(toldOfFailure(messages));
            QTest::qWait(2 * ShortReplyTimeoutMs);
            EXPECT_THAT(messages + dialog.takeMessages(), Says("\"a.docx\""));
            dialog.press(Qt::Key_Escape);
        });
        if (opens)
            EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/a.docx")));
        else
            EXPECT_FALSE(outcome.stayedOpen || outcome.accepted);
        EXPECT_EQ(cloud.requestCount("downloadItems") - requestsBefore, 1);
        cloud.setFault(wait.method, {});
        ASSERT_TRUE(cloud.waitUntilIdle());
    }
}

// The open of other files takes the place of the one that waits, whose reply no longer counts.
TEST_F(CloudFailures, AnotherOpenWhileOneWaitsTakesItsPlace)
{
    for (const QString &fault : {QStringLiteral("silent"), SlowReply}) {
        SCOPED_TRACE(fault.toStdString());
        QFile::remove(cloud.cachePath("my/a.docx"));
        QFile::remove(cloud.cachePath("my/b.docx"));
        const int requestsBefore = cloud.requestCount("downloadItems");
        const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            letTheStartEnd();
            cloud.setFault("downloadItems", fault);
            dialog.doubleClickRow("a.docx");
            dialog.doubleClickRow("b.docx");
            if (fault == SlowReply)
                return dialog.waitUntilClosed();
            QStringList messages;
            ASSERT_TRUE(toldOfFailure(messages));
            QTest::qWait(2 * ShortReplyTimeoutMs);
            EXPECT_THAT(messages + dialog.takeMessages(), Says("\"b.docx\""));
            dialog.press(Qt::Key_Escape);
        });
        if (fault == SlowReply)
            EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("my/b.docx")));
        else
            EXPECT_FALSE(outcome.stayedOpen || outcome.accepted);
        EXPECT_EQ(cloud.requestCount("downloadItems") - requestsBefore, 2);
        cloud.setFault("downloadItems", {});
        ASSERT_TRUE(cloud.waitUntilIdle());
    }
}

// Nothing else shows that the window waits for the service to answer.
TEST_F(CloudFailures, ThePointerIsBusyWhileADownloadRequestIsAwaited)
{
    for (const QString &fault : {QStringLiteral("silent"), SlowReply}) {
        SCOPED_TRACE(fault.toStdString());
        QFile::remove(cloud.cachePath("my/a.docx"));
        cloud.setFault("downloadItems", fault);
        const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            const QWidget *rows = dialog.fileView()->viewport();
            const auto isBusy = [&] {
                return dialog.list()->cursor().shape() == Qt::BusyCursor
                       && rows->cursor().shape() == Qt::BusyCursor;
            };
            ASSERT_FALSE(isBusy());
            dialog.doubleClickRow("a.docx");
            EXPECT_TRUE(isBusy());
            if (fault == SlowReply)
                return dialog.waitUntilClosed();
            QStringList messages;
            ASSERT_TRUE(toldOfFailure(messages));
            EXPECT_FALSE(isBusy());
            EXPECT_EQ(rows->cursor().shape(), Qt::ArrowCursor);
        });
        EXPECT_EQ(outcome.files.isEmpty(), fault != SlowReply);
        cloud.setFault("downloadItems", {});
        ASSERT_TRUE(cloud.waitUntilIdle());
    }
}

// The user need not wait for the deadline to leave, and is not told of it after leaving.
TEST_F(CloudFailures, EscapeEndsTheDialogWhileAnOpenWaits)
{
    cloud.setFault("downloadItems", "silent");
    QFile::remove(cloud.cachePath("my/a.docx"));
    QElapsedTimer waited;
    const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.doubleClickRow("a.docx");
        waited.start();
        dialog.press(Qt::Key_Escape);
        dialog.waitUntilClosed();
    });
    EXPECT_LT(waited.elapsed(), ShortReplyTimeoutMs);
    EXPECT_FALSE(outcome.stayedOpen || outcome.accepted);
    QTest::qWait(2 * ShortReplyTimeoutMs);
    EXPECT_THAT(dialog.takeMessages(), IsEmpty());
}
