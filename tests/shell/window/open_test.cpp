/*
 * Drives the open dialog by clicks, keys and typed names, and checks the files and keys that it
 * hands back, the messages that it shows and what its name box holds. A test passes a script to
 * dialog.open, which runs it against the shown window and returns the outcome: the chosen files,
 * or that the dialog stayed open. Several scripts change the disk between the listing and the
 * choice, so the order of their steps matters. Suggestions and refreshed rows can arrive late,
 * which is why many checks poll with waitFor.
 */
#include "windowtest.h"

#include "support/recentfiles.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/sources/veskeverythingsearchwrapper.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "widgets/veskcomboboxcompleter.h"
#include <cloudservice/standin.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QLocalServer>
#include <QScrollBar>

using Open = WindowTest;

namespace {

// A folder of files f0.docx, f1.docx and so on.
QString folderOfManyFiles(int files)
{
    const QString folder = test::makeFolder("many");
    // Each temporary QFile creates an empty file and closes it at the end of its statement, so the
    // files are never all open at once.
    for (int file = 0; file < files; ++file)
        QFile(QString("%1/f%2.docx").arg(folder).arg(file)).open(QIODevice::WriteOnly);
    return folder;
}

// The cast is unchecked: it holds only while the name box uses this completer class. The tests
// need it for isFinding(), which QCompleter does not have.
const VeskComboBoxCompleter *completerOf(const Dialog &dialog)
{
    return static_cast<const VeskComboBoxCompleter *>(dialog.nameBox()->completer());
}

} // namespace

TEST_F(Open, AClickedFileComesBackWithItsKeys)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        EXPECT_FALSE(dialog.button("open")->isEnabled());
        // With nothing chosen, Return must leave the dialog open, or the click that follows would
        // have no list to land on.
        dialog.press(Qt::Key_Return);
        dialog.clickRow("b.docx");
        dialog.clickButton("open");
    });
    const QString file = path("b.docx");
    EXPECT_THAT(outcome.files, ElementsAre(file));
    // The whole set is compared, so one filled key too many fails as well as one too few.
    EXPECT_EQ(filled(outcome),
              (DialogParams{{"OpenFileNames", file},
                            {"LocalBase64FileNames", base64(file)},
                            {"FilesOfSetPicEffect", file},
                            {"FileSize", "7"},
                            {"BatchOpenData", R"({"local":[{"path":")" + file + R"("}]})"}}));
}

TEST_F(Open, TheRowThatWasClickedIsOpenedWhateverItsName)
{
    // Names that could be misread if they were parsed as typed text: two that differ only in case,
    // one with spaces around it, one that starts with a quote and one that starts like a share
    // address. The first two need a file system that tells case apart.
    const QStringList names{"Same.docx", "same.docx", " padded.docx ", "\"q.docx", R"(\\a:b.docx)"};
    for (const QString &name : names)
        test::writeFile(path(name));
    for (const QString &name : names) {
        EXPECT_THAT(dialog.open(Dialog::in(folder), [&] { dialog.doubleClickRow(name); }).files,
                    ElementsAre(path(name)));
    }
}

TEST_F(Open, ATypedNameCountsOverTheSelection)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        dialog.clickRow("a.docx");
        // The row of a.docx was clicked just before, so falling back to the selection would open
        // that file in place of reporting the missing one.
        dialog.submit("none.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("cannot find file \"none.docx\""));
        // Finds c.pdf: a typed name may leave out the ending and differ in case.
        dialog.submit("C");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("c.pdf")));
}

TEST_F(Open, OneReturnAcceptsOnceWhileSuggestionsAreShown)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        const QWidget *suggestions = dialog.nameBox()->completer()->popup();
        // Matches inside the names, by their .docx ending, although no file is called doc. No
        // suggestion is highlighted, so Return takes the text as typed and gives a single message.
        dialog.typeName("doc");
        ASSERT_TRUE(suggestions->isVisible());
        dialog.press(Qt::Key_Return);
        EXPECT_THAT(dialog.takeMessages(), Says("cannot find file \"doc\""));

        dialog.typeName("b.");
        // Highlights b.docx. The one Return after it has to take the suggestion and close the
        // dialog with it.
        dialog.press(Qt::Key_Down);
        dialog.press(Qt::Key_Return);
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("b.docx")));
}

// They follow the rows as the list shows them now: its order, its type filter, its new files.
TEST_F(Open, SuggestionsAreTheShownNamesInTheListsOrder)
{
    test::writeFile(path("d.docx"));
    dialog.open(Dialog::in(folder, {{"Filters", "Word|*.docx|All|*.*"}}), [&] {
        QAbstractItemView *suggestions = dialog.nameBox()->completer()->popup();
        const auto suggested = [&](const QString &text) {
            dialog.typeName(text);
            // Drawing the popup first means that the names are read from suggestions that have
            // been painted.
            suggestions->grab();
            QStringList names;
            for (int row = 0; row < suggestions->model()->rowCount(); ++row)
                names.append(suggestions->model()->index(row, 0).data().toString());
            return names;
        };
        // Capitals match small letters, and c.pdf is left out because the Word filter hides its
        // row.
        EXPECT_THAT(suggested("DOC"), ElementsAre("a.docx", "b.docx", "d.docx"));
        EXPECT_TRUE(suggestions->isVisible());

        static_cast<VeskFileListView *>(dialog.fileView())
            ->header()
            ->setSortIndicator(0, Qt::DescendingOrder);
        QFile::remove(path("b.docx"));
        // With the popup closed and the focus in the list, F5 reaches the list and not the name
        // box.
        suggestions->hide();
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();
        // The folder stays ahead of the files in descending order too.
        ASSERT_THAT(dialog.rows(), ElementsAre("sub", "d.docx", "a.docx"));
        EXPECT_THAT(suggested("doc"), ElementsAre("d.docx", "a.docx"));

        dialog.typeBox()->setCurrentIndex(1);
        // The second type shows all files, which brings c.pdf back. The folder sub has no dot in
        // its name and so does not match.
        EXPECT_THAT(suggested("."), ElementsAre("d.docx", "c.pdf", "a.docx"));
    });
}

// In a large folder the suggestions are read from the rows as they are needed, which a change of
// rows renews, and are found a step at a time, the rest as the list is scrolled down: all of them
// in the list's order, which the popup's keys walk.
TEST_F(Open, SuggestionsInALargeFolderFollowItsRows)
{
    constexpr int ManyFiles = 3000;
    const QString many = folderOfManyFiles(ManyFiles);
    dialog.open(Dialog::in(many), [&] {
        const VeskComboBoxCompleter *completer = completerOf(dialog);
        QAbstractItemView *suggestions = completer->popup();
        int foundBeforeScrolling = 0;
        // Types the text, waits for the first step of the search and notes how many names it
        // found, then scrolls until there is nothing left to fetch and returns all the names.
        const auto suggested = [&](const QString &text) {
            dialog.typeName(text);
            EXPECT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
            foundBeforeScrolling = suggestions->model()->rowCount();
            // The loop has no step of its own: going to the end of the bar asks for more rows,
            // which move the end further down, until canFetchMore() is false.
            for (QScrollBar *bar = suggestions->verticalScrollBar();
                 suggestions->model()->canFetchMore({});) {
                bar->setValue(bar->maximum());
                EXPECT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
            }
            QStringList names;
            for (int row = 0; row < suggestions->model()->rowCount(); ++row)
                names.append(suggestions->model()->index(row, 0).data().toString());
            return names;
        };
        EXPECT_EQ(suggested("DOCX"), dialog.rows());
        // Fewer than 300 of the 3,000 matches may be there before scrolling, which shows that the
        // search went in steps.
        EXPECT_LT(foundBeforeScrolling, ManyFiles / 10);
        dialog.press(Qt::Key_Down);
        dialog.press(Qt::Key_Down);
        // The first Down highlights the first suggestion and the second Down the next, hence row
        // 1.
        EXPECT_EQ(dialog.name(), dialog.rows().at(1));
        // Escape closes the popup alone; the dialog under it has to stay open.
        dialog.press(Qt::Key_Escape);
        EXPECT_FALSE(suggestions->isVisible());
        EXPECT_TRUE(dialog.isOpen());

        // One file goes and one comes, so the count stays at 3,000 and cannot show by itself that
        // the suggestions were renewed. The checks for g.docx and f0.docx do that.
        QFile::remove(many + "/f0.docx");
        test::writeFile(many + "/g.docx");
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();
        const QStringList names = suggested("docx");
        EXPECT_EQ(names.size(), ManyFiles);
        EXPECT_TRUE(names.contains("g.docx"));
        EXPECT_FALSE(names.contains("f0.docx"));
        EXPECT_THAT(suggested("G."), ElementsAre("g.docx"));
    });
}

// The list changes under a name being typed: what is typed, the suggestions on show and the one
// highlighted stay, and the suggestions follow the rows that the list now has, a file renamed
// meanwhile or just renamed in the list under its new name.
TEST_F(Open, SuggestionsOnShowKeepTheirHighlightWhileTheListChanges)
{
    constexpr int ManyFiles = 3000;
    const QString many = folderOfManyFiles(ManyFiles);
    dialog.open(Dialog::in(many), [&] {
        const VeskComboBoxCompleter *completer = completerOf(dialog);
        QAbstractItemView *suggestions = completer->popup();
        const auto highlighted = [&] { return suggestions->currentIndex().data().toString(); };
        // Matches f2, f20 to f29, f200 to f299 and f2000 to f2999, 1,111 names in all, so there
        // are plenty below the highlighted one.
        dialog.typeName("f2");
        ASSERT_TRUE(test::waitFor([&] { return suggestions->isVisible(); }));
        for (int row = 0; row < 3; ++row)
            dialog.press(Qt::Key_Down);
        const QString chosen = highlighted();
        ASSERT_EQ(dialog.name(), chosen);

        // The renamed file matches before and after, but under another name, so the suggestions
        // can shift under the highlight. It has to follow its name and not its row number.
        QFile::rename(many + "/f2.docx", many + "/f2 renamed.docx");
        // Refreshed by a call because F5 needs the focus in the list, and here the name box has to
        // keep it with its popup open.
        dialog.list()->refresh(false, true, false);
        dialog.waitForListing();
        ASSERT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
        EXPECT_TRUE(suggestions->isVisible());
        EXPECT_EQ(highlighted(), chosen);
        EXPECT_EQ(dialog.name(), chosen);
        // The highlight is still a place to move on from: the next suggestion is a different one
        // that matches the same text.
        dialog.press(Qt::Key_Down);
        EXPECT_NE(dialog.name(), chosen);
        EXPECT_TRUE(dialog.name().startsWith("f2")) << dialog.name().toStdString();
        dialog.press(Qt::Key_Escape);

        const QString last = dialog.rows().constLast();
        dialog.clickRow(last);
        dialog.press(Qt::Key_F2);
        // Selects the ending as well, so that the typed text replaces the whole name.
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.type("z renamed here.docx");
        dialog.press(Qt::Key_Return);
        // The rename may reach the disk after the key press has returned, and the suggestions are
        // asked for only once it has.
        ASSERT_TRUE(
            test::waitFor([&] { return QFileInfo::exists(many + "/z renamed here.docx"); }));

        const auto suggested = [&](const QString &text) {
            dialog.typeName(text);
            EXPECT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
            QStringList names;
            for (int row = 0; row < suggestions->model()->rowCount(); ++row)
                names.append(suggestions->model()->index(row, 0).data().toString());
            return names;
        };
        EXPECT_THAT(suggested("renamed"), ElementsAre("f2 renamed.docx", "z renamed here.docx"));
        // The old name is typed with its ending and its leading f, so no longer name contains it:
        // f1999.docx does not contain f999.docx. A suggestion here could only be the row's former
        // name.
        EXPECT_THAT(suggested(last), IsEmpty());
    });
}

TEST_F(Open, SeveralSelectedFilesComeBackAsABatch)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "1"}}), [&] {
        dialog.clickRow("a.docx");
        dialog.clickRow("c.pdf", Qt::ControlModifier);
        // Each name is quoted and followed by a space, the last one too.
        EXPECT_EQ(dialog.name(), R"("a.docx" "c.pdf" )");
        dialog.press(Qt::Key_Return);
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("a.docx"), path("c.pdf")));
    // Several files leave the single-file key empty; their paths are in the batch data.
    EXPECT_EQ(outcome["OpenFileNames"], "");
    EXPECT_TRUE(outcome["BatchOpenData"].contains(path("c.pdf")));
}

// Folders among the rows add no name; past what the box holds it shows none.
TEST_F(Open, SelectAllNamesTheFilesInTheListsOrderAsFarAsTheyFit)
{
    dialog.open(Dialog::in(folder, {{"AllowMultiSel", "1"}}), [&] {
        static_cast<VeskFileListView *>(dialog.fileView())
            ->header()
            ->setSortIndicator(0, Qt::DescendingOrder);
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        // The selection takes in the folder sub as well, which must not appear here.
        EXPECT_EQ(dialog.name(), R"("c.pdf" "b.docx" "a.docx" )");

        dialog.clickRow("b.docx");
        EXPECT_EQ(dialog.name(), "b.docx");
    });

    // Each quoted name takes about 20 characters, so these need more than the box's 32,767.
    constexpr int TooManyFiles = 2000;
    const QString many = test::makeFolder("many");
    // With its quotes and the space behind it a name takes 14 characters for file 0.docx and 17
    // for file 1999.docx. Together they come to 32,890, only 123 over the limit, so a smaller
    // count or shorter names could make them fit.
    for (int file = 0; file < TooManyFiles; ++file)
        QFile(QString("%1/file %2.docx").arg(many).arg(file)).open(QIODevice::WriteOnly);
    dialog.open(Dialog::in(many, {{"AllowMultiSel", "1"}}), [&] {
        // Puts a name in the box first, so that the empty box below shows that the old name was
        // cleared and not left standing.
        dialog.clickRow("file 0.docx");
        ASSERT_EQ(dialog.name(), "file 0.docx");
        dialog.fileView()->setFocus();
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(dialog.name(), "");
    });
}

TEST_F(Open, ATypedPathIsOpenedOrEnteredOrRefused)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        dialog.submit("nowhere/a.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("Path error"));

        // The folder that is left has a file of this name.
        dialog.submit("sub/a.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("cannot find file \"a.docx\""));
        // The folder part of the path is entered even though the file in it is not found.
        EXPECT_EQ(dialog.location(), path("sub"));

        // A link to a folder is entered as the folder it leads to, and the location shows the
        // target's path. That also brings the dialog back from sub, which the relative path below
        // starts from.
        dialog.submit(test::makeLink("shortcut", folder));
        EXPECT_EQ(dialog.location(), folder);
        EXPECT_EQ(dialog.name(), "");
        dialog.submit("./sub/../sub/inner.docx");
    });
    const QString file = path("sub/inner.docx");
    EXPECT_THAT(outcome.files, ElementsAre(file));
    // Unlike the file clicked in the list, a file typed with its folder fills neither the size nor
    // the batch data.
    EXPECT_EQ(filled(outcome), (DialogParams{{"OpenFileNames", file},
                                             {"LocalBase64FileNames", base64(file)},
                                             {"FilesOfSetPicEffect", file}}));
}

TEST_F(Open, ANameTypedBeforeTheListingHasComeIsFound)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        // Both names go straight into the box, with no wait for a listing between them. The second
        // has to be looked for in sub, although the rows of sub may not have come yet.
        dialog.nameBox()->setEditText("sub/");
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
        dialog.nameBox()->setEditText("inner.docx");
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("sub/inner.docx")));
}

TEST_F(Open, SeveralTypedPathsAreAllThereAndAllowed)
{
    const auto typeBoth = [&] {
        // One missing file refuses the whole line, the existing inner.docx included.
        dialog.submit(R"("sub/inner.docx" "sub/none.docx")");
        EXPECT_THAT(dialog.takeMessages(), Says("cannot find file"));
        dialog.submit(R"("sub/inner.docx" "a.docx")");
    };
    EXPECT_THAT(dialog.open(Dialog::in(folder, {{"AllowMultiSel", "1"}}), typeBoth).files,
                ElementsAre(path("sub/inner.docx"), path("a.docx")));

    // Without AllowMultiSel only the first of the quoted names is taken.
    const auto typeOnce = [&] { dialog.submit(R"("sub/inner.docx" "a.docx")"); };
    EXPECT_THAT(dialog.open(Dialog::in(folder), typeOnce).files,
                ElementsAre(path("sub/inner.docx")));
}

TEST_F(Open, ARelativePathNeedsALocalFolder)
{
    // Makes sub/inner.docx a valid path for the process itself, so the test fails if the dialog
    // resolves the text against the current directory while it shows the cloud.
    QDir::setCurrent(folder);
    const DialogOutcome outcome = dialog.open(Dialog::inCloud(), [&] {
        dialog.submit("sub/inner.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("Path error"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(Open, SeveralFilesAreRefusedWhenOneIsMissing)
{
    // Two links that lead to no file: the first names a missing target and the second names
    // itself, so following it never ends.
    test::makeLink(path("broken.docx"), "gone.docx");
    test::makeLink(path("loop.docx"), "loop.docx");

    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "1"}}), [&] {
        // Removed only after the listing, so that its row is still there to be clicked.
        ASSERT_TRUE(QFile::remove(path("b.docx")));
        for (const char *missing : {"b.docx", "broken.docx", "loop.docx"}) {
            dialog.clickRow("a.docx");
            dialog.clickRow(missing, Qt::ControlModifier);
            dialog.clickButton("open");
            ASSERT_TRUE(dialog.isOpen()) << missing;
        }
        // The messages of all three presses are taken together, and one of this text is enough.
        EXPECT_THAT(dialog.takeMessages(), testing::Contains("Target path is not exist"));
    });
    EXPECT_THAT(outcome.files, IsEmpty());
}

// A host that read one would wait for a writer that may never come.
TEST_F(Open, AFifoASocketOrADeviceIsRefusedAsASaveRefusesIt)
{
    test::makeFifo(path("pipe.docx"));
    test::makeLink(path("null.docx"), "/dev/null");
    QLocalServer socket;
    // Listening on a full path creates the socket's file there, and the server object has to live
    // as long as the dialog needs that file.
    ASSERT_TRUE(socket.listen(path("socket.docx")));

    const auto expectRefused = [&](const QString &what) {
        SCOPED_TRACE(qPrintable(what));
        // The refusal may come after the press or the submit has returned, so messages are polled
        // for. Taking them also empties the list for the next name.
        EXPECT_TRUE(test::waitFor([&] { return !dialog.takeMessages().isEmpty(); }));
        EXPECT_TRUE(dialog.isOpen());
    };
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "1"}}), [&] {
        for (const char *name : {"pipe.docx", "socket.docx"}) {
            dialog.doubleClickRow(name);
            expectRefused(name);
        }
        // A device behind a link, the device itself, the fifo without its ending, and a batch in
        // which only the second name is bad.
        for (const QString &typed : {path("null.docx"), QString("/dev/null"), QString("pipe"),
                                     QString(R"("a.docx" "pipe.docx")")}) {
            dialog.submit(typed);
            expectRefused(typed);
        }
        dialog.submit(path("pipe.docx"));
        EXPECT_THAT(dialog.takeMessages(), Says("File name error: \"pipe.docx\" is no file"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, IsEmpty());
}

// A host may leave a local file's time out. The list then shows when the file was last changed,
// which the window looks at itself, and not when it was last opened.
class RecentTimes : public WindowTest
{
protected:
    void expectChangeTimeShown()
    {
        test::setOption("recent/modifyTimes", false);
        const QString file = test::writeFile(path("old.docx"));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(changed, QFileDevice::FileModificationTime));
        written.close();
        // The record is a day old while the file was changed years ago, so the time of opening
        // cannot pass for the time of the change.
        test::seedRecent({test::recentRecord(file, QDateTime::currentDateTime().addDays(-1))});
        cloudservice::recordRecentDocument(file);

        dialog.open(Dialog::in(folder), [&] {
            dialog.clickPlace(LocationIdentifier::RecentVisit);
            ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains("old.docx"); }));
            // The row can show before its time has been looked up, so the time is waited for
            // separately.
            EXPECT_TRUE(test::waitFor([&] { return shownChange() == changed; }))
                << qPrintable(shownChange().toString(Qt::ISODate));
        });
    }

    QDateTime shownChange() const
    {
        const QAbstractItemModel *rows = dialog.fileView()->model();
        const QModelIndexList found =
            rows->match(rows->index(0, 0), DisplayNameRole, "old.docx", 1, Qt::MatchExactly);
        // A missing row gives an invalid time, which never equals the expected one, so the wait
        // goes on.
        return found.isEmpty() ? QDateTime() : found[0].data(ModifyTimeRole).toDateTime();
    }

    // In whole minutes, so that a file system with coarse times keeps it exactly. QDateTime
    // compares moments, so a value in local time still matches this one in UTC.
    const QDateTime changed{QDate(2021, 3, 4), QTime(5, 6), Qt::UTC};
};

TEST_F(RecentTimes, TheRecentListShowsWhenAFileWithoutATimeWasChanged)
{
    expectChangeTimeShown();
}

TEST_F(RecentTimes, TheDocumentCentresListShowsWhenAFileWithoutATimeWasChanged)
{
    test::setOption("product/docCenter", true);
    expectChangeTimeShown();
}

TEST_F(Open, ARecentFileThatAFolderHasReplacedIsRefused)
{
    test::seedRecent({test::recentRecord(path("b.docx"))});
    ASSERT_TRUE(QFile::remove(path("b.docx")));
    // The folder takes the very path that the record names, so a check that something exists there
    // would not be enough. In a folder's own listing the same change leads into the folder
    // instead.
    test::makeFolder(path("b.docx"));
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        dialog.waitForListing();
        dialog.doubleClickRow("b.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("Target path is not exist"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, IsEmpty());
}

// The look at the gone file ends without a folder ever being listed: the records are what is shown.
TEST_F(Open, ARecentFileThatHasGoneLeavesTheOtherRecordsShown)
{
    test::seedRecent({test::recentRecord(path("a.docx")), test::recentRecord(path("b.docx"))});
    const DialogOutcome outcome = dialog.open({}, [&] {
        ASSERT_TRUE(dialog.list()->isRecentModelActive());
        dialog.clickRow("a.docx");
        ASSERT_TRUE(QFile::remove(path("a.docx")));
        dialog.clickButton("open");
        EXPECT_THAT(dialog.takeMessages(), Says("Target path is not exist"));

        const auto *view = static_cast<VeskFileListView *>(dialog.fileView());
        // The rows can be renewed after the message, so the remaining record is waited for before
        // the loading state is checked.
        EXPECT_TRUE(test::waitFor([&] { return dialog.rows().contains("b.docx"); }));
        EXPECT_FALSE(view->isLoading());
        EXPECT_FALSE(view->pageTexts().join(' ').contains("Now Loading"));
        EXPECT_TRUE(test::waitFor([&] { return dialog.name().isEmpty(); }));
        EXPECT_FALSE(dialog.button("open")->isEnabled());
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(Open, ALinkGivesItsTargetAndTheHistoryKeepsTheLink)
{
    test::makeLink(path("near.docx"), "sub/inner.docx");
    // A chain of two links: far.docx leads to near.docx, which leads to sub/inner.docx. The
    // outcome has to name the end of the chain.
    const QString link = test::makeLink(path("far.docx"), "near.docx");
    test::makeLink(path("broken.docx"), "gone.docx");

    const auto openLink = [&] { dialog.doubleClickRow("far.docx"); };
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        dialog.doubleClickRow("broken.docx");
        EXPECT_THAT(dialog.takeMessages(), Says("Target path is not exist"));
        openLink();
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("sub/inner.docx")));
    EXPECT_THAT(dialog.open(Dialog::in(folder, {{"DereferenceLinks", "0"}}), openLink).files,
                ElementsAre(link));

    dialog.open({}, [&] {
        // The start folder is the one that holds the link, not sub, where its target lies. The two
        // openings of the link make one history entry, and the broken link makes none.
        EXPECT_EQ(dialog.location(), folder);
        EXPECT_EQ(dialog.nameBox()->count(), 1);
        EXPECT_EQ(dialog.nameBox()->itemText(0), link);
        EXPECT_EQ(dialog.name(), "");
    });
}

TEST_F(Open, AHistoryEntryNeverReplacesATypedPath)
{
    const QString upper = test::writeFile(path("A.docx"));
    // Puts a.docx in the history. The path typed next differs from it only in case, so a match
    // that ignores case would return the wrong file.
    dialog.open(Dialog::in(folder), [&] { dialog.doubleClickRow("a.docx"); });
    EXPECT_THAT(dialog.open({}, [&] { dialog.submit(upper); }).files, ElementsAre(upper));
}

TEST_F(Open, ThePictureEffectCountsOnlyForItsOwnPress)
{
    const DialogParams input = Dialog::in(folder, {{"IsShowSetPicEffectBtn", "1"}});
    const auto effectAfter = [&](const Dialog::Script &ending) {
        return dialog.open(input, [&] {
            dialog.clickRow("sub");
            // On a folder the button only enters it. The dialog stays open, and this press must
            // not count for the file that is chosen afterwards.
            dialog.clickButton("setinserteffect");
            dialog.clickRow("inner.docx");
            ending();
        })["SetPicEffectTriggered"];
    };
    // Only here is the file itself accepted with the effect button; Return and Escape have to
    // leave the key empty despite the earlier press.
    EXPECT_EQ(effectAfter([&] { dialog.clickButton("setinserteffect"); }), "1");
    EXPECT_EQ(effectAfter([&] { dialog.press(Qt::Key_Return); }), "");
    EXPECT_EQ(effectAfter([&] { dialog.press(Qt::Key_Escape); }), "");
}

// The name that the selection put in the box goes with its row, however the row goes.
TEST_F(Open, ANameThatASelectedRowGaveGoesWithTheRow)
{
    const auto refresh = [&] {
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();
    };
    const struct
    {
        const char *what;
        DialogParams input;
        std::function<void()> goToList;
        std::function<void()> removeRow;
    } cases[] = {
        {"deleted from outside, then refreshed", Dialog::in(folder), [] {},
         [&] {
             QFile::remove(path("a.docx"));
             refresh();
         }},
        {"removed from the cloud, which says so", Dialog::inCloud(), [] {},
         [&] { QFile::remove(cloud.backingPath("my/a.docx")); }},
        {"a recent file deleted from outside",
         {},
         [&] { ASSERT_TRUE(dialog.list()->isRecentModelActive()); },
         [&] {
             QFile::remove(path("a.docx"));
             refresh();
         }},
    };
    // Lets the cloud report the removal by itself, which the second case needs because it never
    // refreshes.
    test::setOption("cloud/pushChanges", true);
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // Written anew for each case, since the one before may have removed it.
        test::writeFile(path("a.docx"), "content");
        // Yesterday's file, under a title of its own.
        test::seedRecent(
            {test::recentRecord(path("a.docx"), QDateTime::currentDateTime().addDays(-1))});
        dialog.open(row.input, [&] {
            row.goToList();
            dialog.clickRow("a.docx");
            ASSERT_EQ(dialog.name(), "a.docx");
            row.removeRow();
            EXPECT_TRUE(test::waitFor([&] { return dialog.name().isEmpty(); }));
            EXPECT_FALSE(dialog.button("open")->isEnabled());
            // The removed file was the only record, so the recent list has to say that it is
            // empty.
            if (dialog.list()->isRecentModelActive()) {
                const auto *view = static_cast<VeskFileListView *>(dialog.fileView());
                EXPECT_TRUE(view->pageTexts().join(' ').contains("There is no record"));
            }
        });
    }

    // A name that the user typed, or a row that is only deselected, stays.
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickRow("b.docx");
        // The row is only deselected and its file still exists, so the name stays through a
        // refresh that another file's removal gives something to change.
        dialog.fileView()->clearSelection();
        QFile::remove(path("c.pdf"));
        refresh();
        EXPECT_EQ(dialog.name(), "b.docx");
        dialog.typeName("c.pdf");
        // The row that was clicked earlier goes now, but the box has held typed text since, so its
        // removal must not clear it.
        QFile::remove(path("b.docx"));
        refresh();
        EXPECT_EQ(dialog.name(), "c.pdf");
    });
}

// Two records of one name: the name in the box is the selected one's, and goes with it alone.
TEST_F(Open, ANameGoesWithItsOwnRowAndNotWithAnotherOfTheSameName)
{
    const QString kept = test::writeFile(path("B/report.docx"));
    const QString gone = test::writeFile(path("A/report.docx"));
    test::seedRecent({test::recentRecord(gone), test::recentRecord(kept)});
    const DialogOutcome outcome = dialog.open({}, [&] {
        ASSERT_TRUE(dialog.list()->isRecentModelActive());
        QAbstractItemView *view = dialog.fileView();
        // Found by its path, because a search by name could not tell the two report.docx rows
        // apart.
        const QModelIndexList rows = view->model()->match(view->model()->index(0, 0), FilePathRole,
                                                          gone, 1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(rows.first()).center());
        ASSERT_EQ(dialog.name(), "report.docx");

        ASSERT_TRUE(QFile::remove(gone));
        dialog.press(Qt::Key_F5);
        EXPECT_TRUE(test::waitFor([&] { return dialog.name().isEmpty(); }));
        EXPECT_FALSE(dialog.button("open")->isEnabled());
        // The other row of this name is still listed, so a check by name alone would wrongly have
        // kept the text in the box.
        EXPECT_THAT(dialog.rows(), testing::Contains("report.docx"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

// The engine gives names, paths and sizes; the time is the file's as the search's worker finds it,
// and a link's is that of what it leads to.
TEST_F(Open, ASearchResultShowsTheTimeOfTheFileItLeadsTo)
{
    // True only if the file could be opened and its time set. ReadWrite keeps the content, which
    // opening for writing alone would cut off.
    const auto setModified = [](const QString &file, const QDateTime &time) {
        QFile opened(file);
        return opened.open(QIODevice::ReadWrite)
               && opened.setFileTime(time, QFileDevice::FileModificationTime);
    };
    test::setOption("search/roots", folder);
    const QDateTime modified = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(setModified(path("a.docx"), modified));
    // The link is made now and its target was changed three days ago, so showing the link's own
    // time would fail the check.
    test::makeLink(path("a link.docx"), path("a.docx"));

    dialog.open(Dialog::in(folder), [&] {
        dialog.list()->onRequestSearchFile("a");
        ASSERT_TRUE(test::waitFor([&] {
            return dialog.rows().contains("a.docx") && dialog.rows().contains("a link.docx");
        }));
        const QAbstractItemModel *rows = dialog.list()->viewModel();
        for (const char *name : {"a.docx", "a link.docx"}) {
            SCOPED_TRACE(name);
            const QModelIndex row =
                rows->match(rows->index(0, 0), DisplayNameRole, name, 1, Qt::MatchExactly).value(0);
            // Compared in whole seconds, so that a fraction lost on the way does not matter.
            EXPECT_EQ(row.data(ModifyTimeRole).toDateTime().toSecsSinceEpoch(),
                      modified.toSecsSinceEpoch());
        }
    });
}

// What is on the disk at the moment of opening counts, not what was listed.
TEST_F(Open, AFileThatAFolderHasReplacedSinceTheListingIsEntered)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        ASSERT_TRUE(QFile::remove(path("b.docx")));
        // The same path is now a folder with a file in it, while the row still comes from the
        // listing that saw a file.
        test::writeFile(path("b.docx/inner.docx"));
        dialog.doubleClickRow("b.docx");
        EXPECT_EQ(dialog.location(), path("b.docx"));
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, IsEmpty());
}
