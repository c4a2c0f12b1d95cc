/*
 * Walks the pane through local folders, links, the computer page, the cloud, the shares and the
 * recent list, and checks what each stop shows. A case arranges files or cloud entries, goes
 * somewhere through openFolder, openCloud, open or a direct request, and then compares names,
 * location, toast or signals. Spies are made before the step they measure, since a QSignalSpy
 * records just what is emitted after it exists. Results that may arrive later are polled with
 * EXPECT_SOON or EXPECT_NAMES, while plain checks state what must already hold.
 */
#include "panetest.h"

#include "cloud/veskcloudloginwidget.h"
#include "common/pickersettings.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"

#include <QDir>

using namespace VeskFileListUtil;

using PaneLocations = PaneTest;
using SavePaneLocations = SavePaneTest;

// The two folders differ only in case, so a path or history that folded case would show the wrong
// file.
TEST_F(PaneLocations, EnterBackForwardAndUp)
{
    const QSignalSpy status(&pane, &Pane::locationNavStatusChanged);
    const QSignalSpy tree(&pane, &Pane::sigNavTreeActiveChanged);
    // Reads the third and fourth arguments of the latest status signal at each call, so at least
    // one must have been emitted by then.
    const auto canGoBackAndForward = [&] { return status.last().mid(2, 2); };
    test::writeFile("w/Docs/upper.txt");
    test::writeFile("w/docs/lower.txt");
    openFolder("w");
    // Taken from the pane rather than written out, so the check after going up does not depend on
    // how Docs and docs sort.
    const QStringList top = names();
    EXPECT_THAT(canGoBackAndForward(), ElementsAre(false, false));

    doubleClick("Docs");
    EXPECT_NAMES("upper.txt");
    open(test::homePath("w/docs"), {});
    EXPECT_NAMES("lower.txt");

    // The history is now w, w/Docs, w/docs. One step back lands in the middle, with w behind and
    // w/docs ahead, hence true for both directions.
    press(Qt::Key_Backspace);
    EXPECT_NAMES("upper.txt");
    EXPECT_THAT(canGoBackAndForward(), ElementsAre(true, true));
    EXPECT_EQ(lastOf(tree), test::homePath("w/Docs"));
    pane.forwardToNextLocation();
    EXPECT_NAMES("lower.txt");
    pane.goToParentLocation();
    EXPECT_NAMES(top);
    EXPECT_EQ(lastOf(tree), test::homePath("w"));

    click("docs");
    press(Qt::Key_Return);
    EXPECT_NAMES("lower.txt");
}

TEST_F(PaneLocations, ALinkLeadsToTheEndOfItsChainAndTheHistoryStillWorks)
{
    test::writeFile("real.lnk/a.txt");
    // The chain is first, second, real.lnk. The last is a real folder in spite of its suffix, so
    // the location must stop there.
    test::makeLink("second", test::homePath("real.lnk"));
    open(test::makeLink("first", test::homePath("second")), {});
    EXPECT_EQ(location(), test::homePath("real.lnk"));

    // A link to itself has no end to show. It still takes a place in the history, which the steps
    // back and forward below rely on.
    open(test::makeLink("loop", "loop"), {});
    EXPECT_NAMES();
    pane.returnToPrevLocation();
    EXPECT_NAMES("a.txt");
    pane.forwardToNextLocation();
    EXPECT_SOON(location() == test::homePath("loop"));
}

TEST_F(PaneLocations, AFolderThatCannotBeEnteredLeavesTheListAndSaysWhy)
{
    openFolder("w", {"gone/", "locked/"});
    // Removed after the listing, so a row is still there to double click.
    QDir().rmdir(test::homePath("w/gone"));
    doubleClick("gone");
    EXPECT_EQ(toast(), "Target path is not exist");

    if (test::permissionsApply()) {
        QFile::setPermissions(test::homePath("w/locked"), {});
        doubleClick("locked");
        // The rights come back before the check, so the folder does not stay locked whatever the
        // toast says.
        QFile::setPermissions(test::homePath("w/locked"), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(toast(), "Please turn on folder access first");
    }
    EXPECT_EQ(location(), test::homePath("w"));
}

// The folder was listed, but a file has its name by the time it is opened.
TEST_F(PaneLocations, AFolderThatAFileHasReplacedIsShownAsTheFile)
{
    openFolder("w", {"sub/", "a.txt"});
    ASSERT_TRUE(QDir().rmdir(test::homePath("w/sub")));
    test::writeFile("w/sub");
    doubleClick("sub");
    // The name is the same before and after, so the wait has to look at the kind of the row, and
    // at the end of the load.
    EXPECT_SOON(!view->isLoading() && row("sub").data(KindRole) == LocalFileKind);
    EXPECT_EQ(location(), test::homePath("w"));
    EXPECT_EQ(toast(), "");
}

TEST_F(PaneLocations, AFolderThatCannotBeReadDoesNotPassForAnEmptyOne)
{
    openFolder("w");
    // An empty folder that can be read gives no message, so the toast awaited below can come only
    // from the reload.
    EXPECT_EQ(toast(), "");
    QDir().rmdir(test::homePath("w"));
    press(Qt::Key_F5);
    EXPECT_SOON(toast() == "Failed to load the folder, please try again.");
}

TEST_F(PaneLocations, ACloudFolderThatCannotBeListedDoesNotLookEmpty)
{
    const QString failed = "Failed to load the folder, please try again.";
    // Set before the request, so that the very first listing runs into it.
    cloud.setFault("getInfoList", "fail");
    pane.requestLocationFiles(MyDocuments, RootKey);
    EXPECT_SOON(toast() == failed);
    // The page itself must carry the failure, because the toast goes away and a blank list would
    // read as an empty folder.
    EXPECT_THAT(view->pageTexts(), ElementsAre(failed));

    cloud.setFault("getInfoList", "");
    press(Qt::Key_F5);
    EXPECT_SOON(view->pageTexts() == QStringList{"Current page data is empty"});
}

TEST_F(PaneLocations, TheComputerPageLeadsToTheSystemDialog)
{
    const QSignalSpy systemDialog(&pane, &Pane::sig_requestSysFileDialog);
    open({}, {});
    EXPECT_EQ(location(), LocationIdentifier::LocalRootDir);
    // Clicks are aimed at the row's rectangle in the viewport, so a row below the edge has to be
    // scrolled in first.
    view->scrollTo(row("Other Position"));
    doubleClick("Other Position");
    EXPECT_EQ(systemDialog.size(), 1);
}

TEST_F(PaneLocations, F5ShowsNewFilesAndKeepsOnlyASelectionThatStillStands)
{
    openFolder("w", {"b.txt", "c.txt"});
    click("c.txt");
    // The new name sorts first, which moves c.txt from row 1 to row 2. A selection kept by row
    // number would end up on b.txt.
    test::writeFile("w/a.txt");
    press(Qt::Key_F5);
    EXPECT_NAMES("a.txt", "b.txt", "c.txt");
    EXPECT_THAT(selectedNames(), ElementsAre("c.txt"));
    EXPECT_SOON(completions() == names());

    // With nothing selected, the reload must not pick a row to stand in for the file that went.
    view->clearSelection();
    QFile::remove(test::homePath("w/a.txt"));
    press(Qt::Key_F5);
    EXPECT_NAMES("b.txt", "c.txt");
    EXPECT_THAT(selectedNames(), IsEmpty());
}

TEST_F(PaneLocations, CloudFoldersAreEnteredAndLeft)
{
    cloud.addFile("my/Drafts/plan.docx");
    openCloud();
    doubleClick("Drafts");
    EXPECT_NAMES("plan.docx");
    EXPECT_EQ(pane.currentCloudPath(), MyDocuments + "\\Drafts");
    pane.goToParentLocation();
    EXPECT_NAMES("Drafts");
    // Going up is a step in the history too: root, Drafts, root. Going back from there therefore
    // leads into Drafts again.
    press(Qt::Key_Backspace);
    EXPECT_NAMES("plan.docx");
}

TEST_F(PaneLocations, ARefusedCloudLoadShowsNoFilesOfTheFolderBefore)
{
    openFolder("w", {"precious.txt"});
    // Gives Delete a target, should the old rows or their selection outlive the refused load.
    click("precious.txt");
    open(MyDocuments + "\\Nowhere", RootKey + "\\malformed");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_NE(toast(), "");

    press(Qt::Key_Delete);
    // No question was asked, so the key found nothing to act on.
    EXPECT_EQ(boxCount, 0);
    EXPECT_THAT(test::namesIn("w"), ElementsAre("precious.txt"));
}

TEST_F(PaneLocations, TheLoginPageStandsInForTheCloudAndTakesNoRoomAfterwards)
{
    const QSignalSpy toolBar(&pane, &Pane::sigToolBarVisibal);
    cloud.setSignedIn(false);
    openFolder("w", {"a.txt"});
    // Measured before the login page is shown, for comparison once it has gone. A page still
    // counted in the layout could raise it.
    const QSize minimum = pane.minimumSizeHint();

    pane.requestLocationFiles(MyDocuments, RootKey);
    EXPECT_TRUE(pane.findChild<VeskCloudLoginWidget *>()->isVisible());
    EXPECT_EQ(lastOf(toolBar), false);

    openFolder("w");
    EXPECT_NAMES("a.txt");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(lastOf(toolBar), true);
    EXPECT_EQ(pane.minimumSizeHint(), minimum);
}

TEST_F(PaneLocations, ABatchOfAHiddenListDoesNotEndTheLoad)
{
    cloud.setFault("getInfoList", "silent");
    pane.requestLocationFiles(MyDocuments, RootKey);
    // Sent by hand from the recent list's logic while the cloud folder is the one being loaded.
    // Even an empty batch could be taken for the end of that load.
    emit pane.findChild<VeskFileListRecentModel *>()->recentLogic()->itemsAdded({});
    EXPECT_TRUE(view->isLoading());
}

TEST_F(PaneLocations, TheRecentListTakesOneFileAndItsOwnFilter)
{
    const QSignalSpy filterBar(&pane, &Pane::sigRecentFilterVisible);
    addRecent(test::writeFile("w/a.docx"));
    addRecent(test::writeFile("w/b.xlsx"));
    pane.requestRecentFiles();
    // Asks for the two names and not for an exact list, since the recent list may also hold title
    // rows such as "today".
    EXPECT_SOON(names().contains("a.docx") && names().contains("b.xlsx"));
    EXPECT_EQ(lastOf(filterBar), true);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);

    pane.onShowFilesByRecentFilter(RecentFilterSpreadsheets);
    EXPECT_THAT(names(), testing::AllOf(Contains("b.xlsx"), Not(Contains("a.docx"))));

    // The folder must show both files again: neither the spreadsheet filter nor single selection
    // may follow the user out of the recent list.
    openFolder("w");
    EXPECT_NAMES("a.docx", "b.xlsx");
    EXPECT_EQ(lastOf(filterBar), false);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(PaneLocations, ARecentFileStaysSelectedWhileTheListRenewsItself)
{
    const QString chosen = test::writeFile("one/a.docx");
    addRecent(chosen);
    pane.requestRecentFiles();
    EXPECT_SOON(names().contains("a.docx"));
    click("a.docx");
    // Made after the click, so the selection it causes is not counted.
    const QSignalSpy selections(&pane, &Pane::sigCurrentSelectionFileChanged);

    // A namesake comes to stand above it, and then the titles.
    addRecent(test::writeFile("two/a.docx"));
    EXPECT_SOON(names().count("a.docx") == 2 && names().contains("today"));
    // Compared by path, because two rows now bear the same name.
    EXPECT_EQ(pane.selectedIndexes().value(0).data(FilePathRole), chosen);
    EXPECT_TRUE(selections.isEmpty());

    // The selected file drops out of the records, so its selection has to end, and listeners must
    // hear of it once.
    VeskRecentFileProxy::instance()->removeRecentRecord(chosen);
    addRecent(test::writeFile("b.docx"));
    EXPECT_SOON(selections.size() == 1);
    EXPECT_TRUE(pane.selectedIndexes().isEmpty());
}

TEST_F(PaneLocations, ViewModesKeepTheSelectionAndOnlyDetailsHaveAHeader)
{
    openFolder("w", {"a.txt", "b.txt"});
    click("b.txt");
    for (const int mode : {provider::CoverMode, provider::ExtraLargeIconsMode,
                           provider::LargeIconsMode, provider::DetailsMode}) {
        // Each mode is compared with the one before it, so a mode that changed nothing in the
        // layout would be noticed.
        const QSize before = view->visualRect(row("a.txt")).size();
        pane.setViewMode(mode);
        pane.setViewMode(0); // as when nothing is stored
        pane.saveViewMode();
        EXPECT_EQ(loadViewModeSetting(), mode);
        EXPECT_NE(view->visualRect(row("a.txt")).size(), before);
        EXPECT_EQ(view->header()->isVisible(), mode == provider::DetailsMode);
        EXPECT_THAT(selectedNames(), ElementsAre("b.txt"));
    }
    // The loop ended in DetailsMode, so the recent list is expected to keep the header.
    pane.requestRecentFiles();
    EXPECT_TRUE(view->header()->isVisible());
}

TEST_F(PaneLocations, AFolderPickerRefusesTheCloudRootOnRequestAndKnowsWhatWasEntered)
{
    const QSignalSpy ok(&pane, &Pane::sigOpenSaveBtnEnable);
    setOpenDirDialog(true);
    pane.setOpenDirDialog(true);
    // Set before the root is opened, because the button state checked below comes from that visit.
    pane.setAllowSelectMyCloudRoot(false);
    const QString id = cloud.addFolder("my/Drafts");
    openCloud();
    EXPECT_EQ(lastOf(ok), false);

    doubleClick("Drafts");
    EXPECT_EQ(lastOf(ok), true);
    EXPECT_EQ(pane.currentLocationMeta().fileId, id);
}

TEST_F(SavePaneLocations, NothingCanBeSavedOrMadeAmongTheShares)
{
    const QSignalSpy ok(&pane, &Pane::sigOpenSaveBtnEnable);
    const QSignalSpy newFolder(&pane, &Pane::sigNewDirBtnEnable);
    open("Shares", "share@virutal_item");
    EXPECT_EQ(lastOf(ok), false);
    EXPECT_EQ(lastOf(newFolder), false);
    // Going on to the cloud root shows that the shares do not leave the two buttons disabled for
    // good.
    openCloud();
    EXPECT_EQ(lastOf(ok), true);
    EXPECT_EQ(lastOf(newFolder), true);
}

// The option goes through PaneTest to CloudHolder, which sets it before the pane is built.
class DocumentCentrePaneLocations : public PaneTest
{
protected:
    DocumentCentrePaneLocations()
        : PaneTest(OpenDialog, {{"product/docCenter", true}})
    {}
};

// The recent list of the document centre is in the order of use, which a folder is not.
TEST_F(DocumentCentrePaneLocations, AFolderAfterTheRecentListIsInTheHeadersOrder)
{
    test::makeFolder("w");
    const QDate used(2020, 1, 1);
    int day = 0;
    // b, c and a get 1, 2 and 3 January 2020. By time that reads b, c, a or a, c, b, and neither
    // is the a, b, c expected of the folder.
    for (const QString name : {"b", "c", "a"}) {
        test::writeFile("w/" + name, {});
        QFile file(test::homePath("w/" + name));
        // QFile::setFileTime works only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        for (const auto time : {QFile::FileAccessTime, QFile::FileModificationTime})
            ASSERT_TRUE(file.setFileTime(used.addDays(day).startOfDay(), time));
        ++day;
    }
    pane.requestRecentFiles();
    open(test::homePath("w"), {});
    EXPECT_NAMES("a", "b", "c");
}
