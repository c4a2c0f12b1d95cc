/*
 * Drives a file-list pane by clicks, key presses, menu choices and direct slot calls, then checks
 * what can be observed from outside: selected and shown names, the location, page texts, toasts
 * and emitted signals. Most tests fill a local folder or a fake cloud first, open it, act, and
 * compare. Signal spies keep counting for as long as they live, so later expectations in a test
 * build on the earlier steps. Results that arrive later are awaited with EXPECT_SOON or by
 * settling the cloud, and faults set on the cloud stand for failing requests.
 */
#include "panetest.h"

#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/models/veskabstractlocationlistmodel.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"

using namespace VeskFileListUtil;

namespace {

// A location list in which everything is pinned.
struct AllPinned final : VeskAbstractLocationListModel
{
    AllPinned()
        : VeskAbstractLocationListModel(nullptr, nullptr)
    {
        // Declaring an instance is enough to put it in force, so where it is declared in a test
        // decides which steps see everything as pinned.
        VeskFileListService::instance()->setLocationListModel(this);
    }

    bool containsCloudItem(const QString &, const QString &) const override { return true; }
    bool containsLocationId(const QString &) const override { return true; }
    void reload() override {}
    bool isAtItemLimit() const override { return false; }
};

// Entries of the item menu are picked by their text, so these must match its wording exactly.
const QString Pin = "pin to often use location list";
const QString Unpin = "remove from often use location list";

} // namespace

using PaneActions = PaneTest;
using SavePaneActions = SavePaneTest;

TEST_F(PaneActions, AFileEnablesOkAndOpensByDoubleClickOrMenu)
{
    const QSignalSpy ok(&pane, &Pane::sigOpenSaveBtnEnable);
    const QSignalSpy opened(&pane, &Pane::sigMenuOpenFile);
    openFolder("w", {"a.txt", "sub/"});
    EXPECT_EQ(lastOf(ok), false);

    click("sub");
    doubleClick("a.txt");
    EXPECT_EQ(lastOf(ok), true);
    EXPECT_EQ(opened.size(), 1);
    chooseFromItemMenu("a.txt", "open");
    EXPECT_EQ(opened.size(), 2);

    // A folder chosen from the menu is entered by the pane itself: the count of opened files stays
    // at 2, and OK goes off again because nothing is selected in the new folder.
    chooseFromItemMenu("sub", "open");
    EXPECT_EQ(location(), test::homePath("w/sub"));
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(lastOf(ok), false);
}

TEST_F(SavePaneActions, TheWindowOpensALocalFolderAndThePaneACloudOne)
{
    const QSignalSpy opened(&pane, &Pane::sigMenuOpenFile);
    openFolder("w", {"sub/"});
    // Here the pane emits the signal and stays in "w", whereas the cloud folder below is entered
    // without another signal, so the count remains 1.
    doubleClick("sub");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(location(), test::homePath("w"));

    cloud.addFile("my/Drafts/a.docx");
    openCloud();
    doubleClick("Drafts");
    EXPECT_NAMES("a.docx");
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(PaneActions, ACompletedNameSelectsThatVeryFile)
{
    openFolder("w", {"a.doc", "a.docx", "A.doc"});
    pane.viewModel()->sort(0, Qt::DescendingOrder);
    // The names differ by case alone or by one more letter, so a match that ignored case or
    // stopped at a prefix would select a neighbour.
    for (const QString name : {"a.doc", "A.doc", "a.docx"}) {
        pane.onFileNameComboBoxTextCompleted(name);
        EXPECT_THAT(selectedNames(), ElementsAre(name));
    }
    // The loop ends on "a.docx", which is also the answer expected next; without clearing, a
    // completion that did nothing would pass.
    view->clearSelection();
    // No name has this prefix in its own case, so case is ignored and all three fit; "a.docx"
    // comes first in descending order.
    pane.onFileNameComboBoxTextCompleted("A.D");
    EXPECT_THAT(selectedNames(), ElementsAre("a.docx"));
}

TEST_F(PaneActions, ALargeSelectionKeepsItsFilesThroughASort)
{
    QStringList entries;
    for (int i = 0; i < 1200; ++i)
        entries.append(QString::number(i));
    openFolder("w", entries);
    press(Qt::Key_A, Qt::ControlModifier);
    // Taking one row out splits the selection: rows 0-1 and 3-1199 before the sort, rows 0-1196
    // and 1198-1199 after it, as "2" moves from row 2 to row 1197.
    click("2", Qt::ControlModifier);
    view->header()->setSortIndicator(0, Qt::DescendingOrder);

    entries.removeOne("2");
    // Reversing the counting order expects names sorted by number, with "10" next to "9" and not
    // next to "1".
    std::reverse(entries.begin(), entries.end());
    EXPECT_EQ(selectedNames(), entries);
}

TEST_F(PaneActions, TheMenuOpensItsOwnRowWhateverWasSelectedFirst)
{
    pane.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const struct
    {
        QString first, second;
        int filesOpened;
        QString location;
    } cases[] = {
        {"a.txt", "sub", 0, "w/sub"},
        {"sub", "a.txt", 1, "w"},
    };
    for (const auto &c : cases) {
        // The folder is opened anew for each case because the first one ends inside "w/sub". The
        // spy is made afterwards, so each count starts at zero.
        openFolder("w", {"a.txt", "sub/"});
        const QSignalSpy opened(&pane, &Pane::sigMenuOpenFile);
        click(c.first);
        click(c.second, Qt::ControlModifier);
        chooseFromItemMenu(c.second, "open");
        EXPECT_EQ(opened.size(), c.filesOpened) << qPrintable(c.second);
        EXPECT_EQ(location(), test::homePath(c.location));
    }
}

TEST_F(PaneActions, LocalNamesAreTakenOnlyInTheirOwnCase)
{
    openFolder("w", {"a.docx"});
    // The filter hides "a.docx", yet its name is still taken: the check goes by what the folder
    // holds, not by the rows shown.
    pane.onShowFilesByNormalFilter("*.xlsx");
    EXPECT_FALSE(pane.isNameFree("a.docx"));
    EXPECT_TRUE(pane.isNameFree("A.docx"));

    cloud.addFile("my/a.docx");
    openCloud();
    EXPECT_FALSE(pane.isNameFree("A.docx"));
}

TEST_F(PaneActions, TypingGoesFromMatchToMatch)
{
    openFolder("w", {"alpha", "apple", "beta"});
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_THAT(selectedNames(), IsEmpty());
    press(Qt::Key_B, Qt::ShiftModifier); // a capital
    EXPECT_THAT(selectedNames(), ElementsAre("beta"));

    // The search starts after the selected row and wraps: from "beta" round to "alpha", on to
    // "apple", then past "beta" to "alpha" again.
    for (const QString name : {"alpha", "apple", "alpha"}) {
        press(Qt::Key_F1); // ends the prefix
        press(Qt::Key_A);
        EXPECT_THAT(selectedNames(), ElementsAre(name));
    }
}

TEST_F(PaneActions, ANameBeingTypedStaysOnItsRowAndTheSameLetterMovesOn)
{
    openFolder("w", {"hello", "help", "lemon", "my", "My_notes", "report", "report 2", "rota"});
    for (const QString name : {"report", "hello", "My_notes"}) {
        press(Qt::Key_F1); // ends the prefix
        for (const QChar letter : name) {
            const bool shifted = letter.isUpper() || letter == '_';
            // Qt key codes of letters are those of the capitals, so the case travels in the Shift
            // modifier alone; an underscore is its own key code.
            press(Qt::Key(letter.toUpper().unicode()),
                  shifted ? Qt::ShiftModifier : Qt::NoModifier);
        }
        EXPECT_THAT(selectedNames(), ElementsAre(name));
    }

    click("report");
    press(Qt::Key_F1);
    // The prefix is not ended between these presses. No name starts with "rr", so the repeated
    // letter steps through the names in "r" and wraps from "rota" to "report".
    for (const QString name : {"report 2", "rota", "report"}) {
        press(Qt::Key_R);
        EXPECT_THAT(selectedNames(), ElementsAre(name));
    }
}

TEST_F(PaneActions, FoldersArePinnedAndUnpinnedByTheirOwnIds)
{
    setSupportPinFavorite(true);
    const QSignalSpy pins(&pane, &Pane::sigPinFavoriteLocRequest);
    const QSignalSpy unpins(&pane, &Pane::sigCancelPinFavoriteLocRequest);
    const QString id = cloud.addFolder("my/Drafts");
    const QString key = cloud.key("my/Drafts");
    const QString group = cloud.groupId("my");

    openFolder("w", {"sub/"});
    chooseFromItemMenu("sub", Pin);
    openCloud();
    chooseFromItemMenu("Drafts", Pin);
    // An assertion stops the test here, since the elements read below would not exist with fewer
    // signals.
    ASSERT_EQ(pins.size(), 2);
    EXPECT_THAT(pins[0], ElementsAre(test::homePath("w/sub"), "", "", "", int(LocalFolderKind)));
    EXPECT_THAT(pins[1], ElementsAre(MyDocuments + "\\Drafts", RootKey + '\\' + key, group, id,
                                     int(CloudFolderKind)));

    // Created after the pinning, which needs folders that are not pinned yet. The pane is still in
    // the cloud, so "Drafts" is unpinned first, and the local folder is told by its path with
    // empty ids.
    const AllPinned locations;
    chooseFromItemMenu("Drafts", Unpin);
    openFolder("w");
    chooseFromItemMenu("sub", Unpin);
    ASSERT_EQ(unpins.size(), 2);
    EXPECT_THAT(unpins[0], ElementsAre("", key, group, id));
    EXPECT_THAT(unpins[1], ElementsAre(test::homePath("w/sub"), "", "", ""));
}

TEST_F(PaneActions, TheTypeFilterOutlivesTheFolderAndLeavesNoHiddenSelection)
{
    openFolder("w", {"a.docx", "b.xlsx"});
    click("a.docx");
    pane.onShowFilesByNormalFilter("*.pdf");
    EXPECT_THAT(view->pageTexts(), ElementsAre("Current page data is empty"));
    EXPECT_THAT(selectedNames(), IsEmpty());

    pane.onShowFilesByNormalFilter("*.xlsx");
    EXPECT_THAT(view->pageTexts(), IsEmpty());
    EXPECT_SOON(completions() == QStringList{"b.xlsx"});
    // The "*.xlsx" filter still holds in the new folder: "sub" passes because folders are not
    // filtered, and "d.XLSX" because case is ignored.
    openFolder("v", {"sub/", "c.docx", "d.XLSX"});
    EXPECT_NAMES("sub", "d.XLSX");
}

TEST_F(SavePaneActions, ATemplateTypeJumpsToTheTemplatesIfAllowed)
{
    setAppName("tev");
    openFolder("w");
    pane.setTemplates(test::makeFolder("templates"));
    pane.setTemplatesJumpable(false);
    pane.onShowFilesByNormalFilter("*.dotx");
    pane.setTemplatesJumpable(true);
    // Neither a template type while jumping is off nor an ordinary type while it is on may leave
    // "w"; the jump needs both conditions.
    pane.onShowFilesByNormalFilter("*.docx");
    EXPECT_EQ(location(), test::homePath("w"));
    pane.onShowFilesByNormalFilter("*.dotx");
    EXPECT_SOON(location() == test::homePath("templates"));
}

TEST_F(PaneActions, TheComputerIsSearchedUntilTheTextIsCleared)
{
    const QSignalSpy status(&pane, &Pane::locationNavStatusChanged);
    test::writeFile("far/away/needle.docx");
    openFolder("w", {"hay.docx"});
    pane.onRequestSearchFile("needle");
    EXPECT_EQ(lastOf(status), "Search results in \"computer\"");
    EXPECT_NAMES("needle.docx");

    // A blank keyword that is submitted still counts as a search without results, while blank text
    // in the search field, below, ends the search and brings the folder back.
    for (const QString keyword : {"nothing", " "}) {
        pane.onRequestSearchFile(keyword);
        EXPECT_NAMES();
        EXPECT_EQ(view->stateType(), VeskFileListView::NoResultState);
    }
    pane.onSearchKeyTextChanged("  ");
    EXPECT_NAMES("hay.docx");
    EXPECT_EQ(lastOf(status), test::homePath("w"));
}

TEST_F(PaneActions, BackspaceLeavesSearchResultsForTheListThatWasSearched)
{
    test::writeFile("far/away/needle.docx");
    addRecent(test::writeFile("w/recent.docx"));
    // Gives the history an earlier place, so that a Backspace which went back in history instead
    // of closing the results would show up.
    openFolder("before");
    openFolder("w", {"hay.docx"});
    pane.onRequestSearchFile("needle");
    EXPECT_NAMES("needle.docx");
    press(Qt::Key_Backspace);
    EXPECT_NAMES("hay.docx", "recent.docx");
    EXPECT_EQ(location(), test::homePath("w"));

    pane.requestRecentFiles();
    pane.onRequestSearchFile("needle");
    EXPECT_NAMES("needle.docx");
    press(Qt::Key_Backspace);
    // The location is "w" for the folder and for the recent files alike, so the active model has
    // to tell which list came back.
    EXPECT_SOON(pane.isRecentModelActive());
    EXPECT_EQ(location(), test::homePath("w"));
}

TEST_F(PaneActions, ACloudSearchThatFailsEndsAtOnceAndSaysSo)
{
    openCloud();
    for (const char *fault : {"fail", "garbage"}) {
        cloud.setFault("cloudDocSearch", fault);
        pane.onRequestSearchFile("needle");
        EXPECT_TRUE(waitUntilLoaded()) << fault;
        EXPECT_EQ(toast(), "The search failed, please try again.") << fault;
    }
}

TEST_F(PaneActions, AShareIsPinnedWhereTheCloudSaysItLiesOrTheUserIsTold)
{
    const QSignalSpy pins(&pane, &Pane::sigPinFavoriteLocRequest);
    cloud.addFile("shared/Plans/a.docx");
    open("Shares", "share@virutal_item");
    chooseFromItemMenu("Plans", "pin to often use location list");
    EXPECT_SOON(pins.size() == 1);
    EXPECT_EQ(toast(), "");

    // The pin request depends on this cloud answer; when it fails, no signal follows and the count
    // stays at 1.
    cloud.setFault("getCloudFileInfo", "fail");
    chooseFromItemMenu("Plans", "pin to often use location list");
    EXPECT_SOON(toast() == "The cloud operation failed, please try again.");
    EXPECT_EQ(pins.size(), 1);
}

TEST_F(PaneActions, TheCloudIsSearchedFromACloudFolderAndALateAnswerIsNotShown)
{
    const QSignalSpy status(&pane, &Pane::locationNavStatusChanged);
    cloud.addFile("my/Drafts/needle.docx");
    openCloud();
    pane.onRequestSearchFile("needle");
    EXPECT_EQ(lastOf(status), "Search results in \"cloud\"");
    EXPECT_NAMES("needle.docx");

    // Repeats the search so that an answer is still pending when the text is cleared. Settling the
    // cloud then lets it arrive, and the folder's own list must remain.
    press(Qt::Key_F5);
    EXPECT_TRUE(view->isLoading());
    pane.onSearchKeyTextChanged({});
    settleCloud();
    EXPECT_NAMES("Drafts");
}
