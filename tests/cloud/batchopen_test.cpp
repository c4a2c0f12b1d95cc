/*
 * Tests opening several cloud files at once, and the progress box shown while they download.
 * BatchOpen starts a task on rows of the list, waits until the task is gone and then checks the
 * result, the file names and the text of the messages that came up. DownloadBox feeds transfer
 * states straight to a box without a task and watches its progress and signals. Faults and options
 * set for the test cloud steer how a download goes.
 */
#include "bridgetest.h"

#include "cloud/progress/veskdownloadprogressdlg.h"
#include "cloud/veskbatchopenfilestask.h"
#include "common/veskdialogexproxy.h"
#include "widgets/veskmessagedlg.h"

#include <brulite/vlitebutton.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QTimer>

using testing::HasSubstr;
using tev::lumo::FileState;

namespace {

struct OtherCloudBrowser : QObject
{
    QString serverId() const { return "dropbox-1"; }
};

class BatchOpen : public BothModesTest
{
protected:
    BatchOpen()
    {
        params.setValue("Title", "Insert");
        // A modal message would hold up the test, so a timer looks for one every 5 ms, notes its
        // text and closes it.
        QObject::connect(&m_messageCloser, &QTimer::timeout, [this] { closeMessage(); });
        m_messageCloser.start(5);
    }

    // Selects the named rows and starts a task on them, forgetting the last result but not the
    // messages. Returns what the task's own start() says.
    bool start(const QStringList &names)
    {
        QModelIndexList rows;
        QStringList paths;
        for (const QString &name : names) {
            rows.append(list().row(name));
            paths.append(rows.last().data(FilePathRole).toString());
        }
        result = {};
        files.clear();
        task = new VeskBatchOpenFilesTask(&window, cloud.groupId("my"), &params, browser);
        // As the dialog looks, later: on a worker.
        task->setFileLook([](const QStringList &copies, const auto &answer, const auto &) {
            // The files are looked up at once, but the answer waits for the event loop, so it
            // never comes within the call.
            QTimer::singleShot(
                0, [answer, files = VeskBatchOpenFilesTask::filesAmong(copies)] { answer(files); });
        });
        QObject::connect(task, &VeskBatchOpenFilesTask::sig_finished, [this](const auto &json) {
            // The names are fetched within the signal, while the task still exists. Without the
            // signal, both stay empty, which the failure tests rely on.
            result = json;
            files = task->openFileNameList();
        });
        // As the dialog has looked on a worker.
        return task->start(rows, VeskBatchOpenFilesTask::linkTargetsOf(paths));
    }

    void waitForEnd()
    {
        ASSERT_TRUE(test::waitFor([this] {
            // A delete put off with deleteLater() may not run in a nested wait, so it is sent by
            // hand; the guarded pointer then turns null and ends the wait.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !task;
        }));
    }

    void run(const QStringList &names)
    {
        start(names);
        waitForEnd();
    }

    QWidget window;
    VeskDialogExProxy params;
    QPointer<OtherCloudBrowser> browser;
    QPointer<VeskBatchOpenFilesTask> task;
    QJsonObject result;
    QStringList files;
    std::string messages;

private:
    void closeMessage()
    {
        auto *box = qobject_cast<VeskMessageDlg *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QLabel *label : box->findChildren<QLabel *>())
            messages += label->text().toStdString();
        box->close();
    }

    QTimer m_messageCloser;
};

INSTANTIATE_FOR_BOTH_MODES(BatchOpen);

class DownloadBox : public BridgeTest
{
protected:
    // Guarded, since a closing box may delete itself; deleting null does nothing.
    QPointer<VeskDownloadProgressDlg> box = new VeskDownloadProgressDlg;
    QSignalSpy finished{box.data(), &VeskDownloadProgressDlg::sig_downloadFinished};
    QSignalSpy canceled{box.data(), &VeskDownloadProgressDlg::sig_canceled};

    ~DownloadBox() override { delete box; }
};

} // namespace

TEST_P(BatchOpen, DownloadsWhatIsMissingAndHandsBackLocalCopies)
{
    cloud.addFile("my/a.docx", "first");
    cloud.addFile("my/b.png", "second");
    open();
    run({"a.docx"});
    ASSERT_THAT(files, ElementsAre(cloud.cachePath("my/a.docx")));

    // Once one file must be waited for, the service vouches for the other copies too.
    run({"b.png", "a.docx"});
    ASSERT_THAT(files, testing::UnorderedElementsAre(cloud.cachePath("my/a.docx"),
                                                     cloud.cachePath("my/b.png")));
    EXPECT_EQ(test::readFile(cloud.cachePath("my/b.png")), "second");
    EXPECT_EQ(result["cloud"].toArray().size(), 2);

    // Third open, still two requests: both copies are in place, so nothing is asked.
    run({"a.docx", "b.png"});
    EXPECT_EQ(cloud.requestCount("downloadItems"), 2);

    // The row still says "downloaded", but what lies at its path is no copy.
    const std::pair<const char *, std::function<bool(const QString &)>> stale[] = {
        {"cleared", [](const QString &copy) { return QFile::remove(copy); }},
        {"a folder in its place",
         [](const QString &copy) { return QFile::remove(copy) && QDir().mkdir(copy); }},
    };
    // Both cases start by removing a file, so the second relies on the first run having fetched
    // the copy again.
    for (const auto &[what, makeStale] : stale) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(makeStale(cloud.cachePath("my/a.docx")));
        run({"a.docx"});
        EXPECT_EQ(test::readFile(files.value(0)), "first");
    }
}

TEST_P(BatchOpen, ARowThatIsBeingRenamedNeverGivesTheFormerOwnerOfItsName)
{
    cloud.addFile("my/a.docx", "first");
    cloud.addFile("my/b.docx", "second");
    open();
    run({"a.docx", "b.docx"});

    // As the content pane does it: the rows change at once, and the service acts only after the
    // download, which the open waits for.
    cloud.setFault("rename", "late:300");
    // a.docx gives up its name before b.docx takes it. The list then names b's row a.docx, while
    // the copy at that path still holds "first"; getting "second" shows that the row was followed
    // and not the name.
    for (const auto &[from, to] : {std::pair("a.docx", "old.docx"), {"b.docx", "a.docx"}}) {
        const QModelIndex row = list().row(from);
        source()->renameCloudItem(row, to);
        FileInfo renamed = list().model.items().at(row.row());
        renamed.fileName = to;
        renamed.setFilePath(cloud.cachePath("my") + '/' + to);
        list().model.updateItem(renamed, row);
    }

    run({"a.docx"});
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(test::readFile(files.first()), "second");
}

TEST_P(BatchOpen, CancelStopsTheTransfersAndLeavesNoFile)
{
    // A minute, so that the cancel finds both transfers still under way.
    test::setOption("cloud/downloadMs", 60'000);
    cloud.addFile("my/a.docx");
    cloud.addFile("my/b.docx");
    open();
    ASSERT_TRUE(start({"a.docx", "b.docx"}));
    VeskDownloadProgressDlg *box = nullptr;
    ASSERT_TRUE(test::waitFor([&] {
        box = window.findChild<VeskDownloadProgressDlg *>();
        return box && box->isVisible();
    }));

    QTest::mouseClick(box->button(VLiteContentDlg::RightButton), Qt::LeftButton);
    waitForEnd();
    settle();
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(messages, "");
    EXPECT_FALSE(QDirIterator(test::profilePath("cache"), QDir::Files | QDir::Hidden,
                              QDirIterator::Subdirectories)
                     .hasNext());
}

TEST_P(BatchOpen, ACopyThatGoesBeforeItIsHandedBackFailsTheOpen)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/b.docx");
    open();
    // The fault keeps the download from ending before the slot below is connected; lifting it lets
    // the box finish.
    cloud.setFault("download", "silent");
    ASSERT_TRUE(start({"a.docx", "b.docx"}));
    VeskDownloadProgressDlg *box = nullptr;
    ASSERT_TRUE(test::waitFor([&] { return box = window.findChild<VeskDownloadProgressDlg *>(); }));

    // The box reports the end before the task hands the copies back.
    QObject::connect(box, &VeskDownloadProgressDlg::sig_downloadFinished, [&] {
        QFile::rename(cloud.cachePath("my/b.docx"), cloud.cachePath("my/c.docx"));
    });
    cloud.setFault("download", {});
    waitForEnd();
    EXPECT_TRUE(result.isEmpty());
    EXPECT_THAT(files, IsEmpty());
    EXPECT_THAT(messages, HasSubstr("\"b.docx\" changed while it was being opened"));
}

TEST_P(BatchOpen, AFailureIsToldAndGivesNoResult)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/b.docx");
    cloud.addFile("my/c.docx.link");
    open();
    // Takes the messages out, so that the next failure is judged by its own text alone.
    const auto failureOf = [&](const QStringList &names) {
        run(names);
        EXPECT_TRUE(result.isEmpty());
        return std::exchange(messages, {});
    };

    EXPECT_THAT(failureOf({"a.docx", "c.docx.link"}), HasSubstr("Online format files"));
    cloud.setFault("downloadItems", "garbage");
    EXPECT_THAT(failureOf({"a.docx", "b.docx"}), HasSubstr("\"a.docx\"and other 1"));
    cloud.setFault("downloadItems", {});
    // Only b.docx is gone, yet a.docx is not handed back either.
    QFile::remove(cloud.backingPath("my/b.docx"));
    EXPECT_THAT(failureOf({"a.docx", "b.docx"}), HasSubstr("exception, \"b.docx\"failed"));
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_P(BatchOpen, ACallerThatOpensDocumentsGetsIdsAndLinkTargets)
{
    const QString id = cloud.addFile("my/a.docx", "12345");
    cloud.addFile("my/b.png");
    open();
    const QString target = test::writeFile("docs/real.docx");
    FileInfo link = test::item("link");
    link.setFilePath(test::makeLink("link", "docs/real.docx"));
    list().model.appendItems({link}, false);
    OtherCloudBrowser otherCloud;
    browser = &otherCloud;
    // With these parameters the cloud document comes back by its ids, without a copy among the
    // file names, and the link by its target.
    params.setValue("Title", "Reopen");
    params.setValue("DereferenceLinks", true);

    run({"a.docx", "link"});
    const QJsonObject document{{"groupId", cloud.groupId("my")},
                               {"fileId", id},
                               {"fileName", "a.docx"},
                               {"cachePath", cloud.cachePath("my/a.docx")},
                               {"fileSize", "5"}};
    EXPECT_EQ(result, QJsonObject({{"cloud", QJsonArray{document}},
                                   {"local", QJsonArray{QJsonObject{{"path", target}}}},
                                   {"cloudSvrId", "dropbox-1"}}));
    // The names keep the link's own path, while the result holds its target.
    EXPECT_THAT(files, ElementsAre(link.filePath()));

    params.setValue("IsReturnCloudInfo", true);
    run({"b.png"});
    // Neither run has asked for a download, as the caller gets ids instead.
    EXPECT_EQ(cloud.requestCount("downloadItems"), 0);
    params.setValue("IsReturnCloudInfo", false);
    run({"b.png"}); // the host cannot fetch a picture itself
    EXPECT_THAT(files, ElementsAre(cloud.cachePath("my/b.png")));
}

// Each of three files owns a third of the bar, cut to a whole number: 50 / 3 gives 16, and three
// full shares of 100 / 3 make 33 + 33 + 33 = 99. A progress of -1 keeps the last value, and an id
// outside the set adds nothing.
TEST_F(DownloadBox, TheBarSumsWholeSharesAndNeverMovesBack)
{
    box->setDownloadFiles({"1", "2", "3"});
    pushTransfers({transfer("1", FileState::Downloading, 50)});
    EXPECT_EQ(box->progress(), 16);
    pushTransfers({transfer("1", FileState::Downloading, -1),
                   transfer("other", FileState::Downloading, 100)});
    EXPECT_EQ(box->progress(), 16);
    for (const char *id : {"1", "2", "3"})
        pushTransfers({transfer(id, FileState::Downloading, 100)});
    EXPECT_EQ(box->progress(), 99);
}

// A failed file fills its share too, so the bar reaches 100. File 3 went through, but its name
// leads out of the folder, and it is reported among the failed. The signal carries the paths of
// the copies first, then the ids of the failures.
TEST_F(DownloadBox, AShownBoxFillsItsBarAndReportsBeforeItCloses)
{
    box->setDownloadFiles({"1", "2", "3"});
    box->show();
    auto escaping = transfer("3", FileState::DownloadOK);
    escaping.name = "../../x";
    pushTransfers(
        {transfer("2", FileState::DownloadFailed), escaping, transfer("1", FileState::DownloadOK)});
    EXPECT_EQ(box->progress(), 100);
    EXPECT_EQ(finished.size(), 0);

    ASSERT_TRUE(test::waitFor([&] { return !box || !box->isVisible(); }));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_THAT(finished.first(), ElementsAre(QStringList{"/cache/1.docx"}, QStringList{"2", "3"}));
    EXPECT_EQ(canceled.size(), 0);
}

TEST_F(DownloadBox, ClosingCancelsOnceButLeavesTheTransfersAndEscapeDoesNothing)
{
    box->setDownloadFiles({"1"});
    box->show();
    pushTransfers({transfer("1", FileState::Downloading)});
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());

    box->findChild<QAbstractButton *>("closeButton")->click();
    // A transfer that ends after the close changes nothing: one cancel, no finish.
    pushTransfers({transfer("1", FileState::DownloadOK)});
    EXPECT_EQ(canceled.size(), 1);
    EXPECT_EQ(finished.size(), 0);
    // The box itself asks the service for no action on the transfers.
    EXPECT_EQ(cloud.requestCount("doTransFileActionByCacheItemId"), 0);
}
