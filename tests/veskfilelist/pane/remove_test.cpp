/*
 * Deletes items by key and by menu, and follows them through the list, the disk, the trash, the
 * recent records and the cloud. The list is compared apart from the disk or the cloud's backing
 * folder, because a row can go before its file does and has to come back when the removal fails.
 * The question asked on the way is answered through the answer callback, set before the key is
 * pressed where the answer matters.
 */
#include "panetest.h"

#include <QCheckBox>

namespace {

// Relative to the home folder, like the other names passed to test::namesIn and test::writeFile.
const QString Trash = ".local/share/Trash/files";

class IntranetPaneRemoval : public PaneTest
{
protected:
    IntranetPaneRemoval()
        : PaneTest(VeskFileListUtil::OpenDialog, {{"switches/IntranetVersion", true}})
    {}
};

} // namespace

using PaneRemoval = PaneTest;

TEST_F(PaneRemoval, OnlyAConfirmedDeleteTrashesAndNothingIsSelectedInItsPlace)
{
    openFolder("w", {"a.txt", "b.txt", "c.txt"});
    answerWith("No");
    remove("b.txt");
    EXPECT_THAT(boxTexts, Contains("Are you sure to remove the selected file/folder?"));
    EXPECT_THAT(test::namesIn("w"), ElementsAre("a.txt", "b.txt", "c.txt"));

    answerWith("Yes");
    // The refusal left b.txt selected, so the key alone is enough to ask again.
    press(Qt::Key_Delete);
    EXPECT_THAT(names(), ElementsAre("a.txt", "c.txt"));
    EXPECT_THAT(test::namesIn(Trash), ElementsAre("b.txt"));
    // The current index moves on to c.txt for the keyboard, but without selecting it, so another
    // Delete would have nothing to take.
    EXPECT_THAT(selectedNames(), IsEmpty());
    EXPECT_EQ(pane.currentIndex(), row("c.txt"));
}

TEST_F(PaneRemoval, TheMenuTrashesFoldersAndLinksButNoLinksTarget)
{
    const QSignalSpy unpins(&pane, &Pane::sigCancelPinFavoriteLocRequest);
    test::writeFile("target/kept.txt");
    // Deleting through the link instead of the link itself would take kept.txt along.
    test::makeLink("w/link", test::homePath("target"));
    openFolder("w", {"sub/", "sub/inner.txt", "z.txt"});
    click("link");
    click("sub", Qt::ControlModifier);
    // Opened on a row that is already selected, so the menu acts on the link and the folder
    // together.
    chooseFromItemMenu("sub", "remove");

    EXPECT_THAT(names(), ElementsAre("z.txt"));
    EXPECT_SOON(test::namesIn("w") == QStringList{"z.txt"});
    EXPECT_THAT(test::namesIn(Trash + "/sub"), ElementsAre("inner.txt"));
    EXPECT_THAT(test::namesIn("target"), ElementsAre("kept.txt"));
    EXPECT_EQ(lastOf(unpins), test::homePath("w/sub"));
}

TEST_F(PaneRemoval, ALinkThatLeadsNowhereIsTrashedItself)
{
    // An existence check that follows links would call this one absent, though its own entry is
    // there to be moved.
    test::makeLink("w/dangling", test::homePath("nowhere"));
    openFolder("w", {"a.txt"});
    answerWith("Yes");
    remove("dangling");

    EXPECT_THAT(names(), ElementsAre("a.txt"));
    EXPECT_SOON(test::namesIn("w") == QStringList{"a.txt"});
    EXPECT_THAT(test::namesIn(Trash), ElementsAre("dangling"));
}

TEST_F(PaneRemoval, SelectAllTakesOnlyWhatTheFilterShowsInOneChange)
{
    // Hidden by the filter below, so it must escape both the select-all and the delete.
    QStringList entries = {"kept.xlsx"};
    for (int i = 0; i < 200; ++i)
        entries.append(QString::number(i) + ".docx");
    openFolder("w", entries);
    pane.onShowFilesByNormalFilter("*.docx");
    press(Qt::Key_A, Qt::ControlModifier);

    // Made after the select-all, so it counts the removal alone: 200 rows go, and one signal is
    // expected for them.
    const QSignalSpy selections(&pane, &Pane::sigCurrentSelectionFileChanged);
    press(Qt::Key_Delete);
    EXPECT_EQ(selections.size(), 1);
    EXPECT_THAT(view->pageTexts(), ElementsAre("Current page data is empty"));

    // A listing made while the worker is busy holds files that are about to go.
    press(Qt::Key_F5);
    EXPECT_SOON(test::namesIn("w") == QStringList{"kept.xlsx"});
    // The filter is still on, so the list stays empty although kept.xlsx is in the folder.
    EXPECT_NAMES();
}

TEST_F(PaneRemoval, AListThatChangesBehindTheQuestionLosesOnlyWhatWasChosen)
{
    openFolder("w", {"m.txt", "n.txt"});
    // The list changes while the box is open: n.txt moves from row 1 to row 2, and m.txt takes row
    // 1. A delete that went by the remembered row would take m.txt.
    answer = [this](VeskMessageDlg &box) {
        test::writeFile("w/a.txt");
        pane.refresh(false, false, false);
        EXPECT_NAMES("a.txt", "m.txt", "n.txt");
        box.done(QMessageBox::Ok);
    };
    remove("n.txt");
    EXPECT_THAT(test::namesIn("w"), ElementsAre("a.txt", "m.txt"));
    EXPECT_THAT(names(), ElementsAre("a.txt", "m.txt"));
}

TEST_F(PaneRemoval, WhatCannotBeTrashedIsReportedAndComesBack)
{
    test::writeFile(Trash); // a file where the trash's folder should be
    openFolder("w", {"sub/", "a.txt"});
    for (const QString name : {"a.txt", "sub"}) {
        // Drops the toast of the round before, which would otherwise satisfy the check for this
        // one.
        VeskToastManager::release();
        remove(name);
        EXPECT_NAMES("sub", "a.txt");
        EXPECT_NE(toast(), "");
    }
    // The disk listing is by name, whereas the pane puts the folder first.
    EXPECT_THAT(test::namesIn("w"), ElementsAre("a.txt", "sub"));
}

TEST_F(PaneRemoval, ARecentFileGoesWithItsRecordOnlyWhenTheBoxIsTicked)
{
    addRecent(test::writeFile("w/a.docx"));
    addRecent(test::writeFile("w/b.docx"));
    pane.requestRecentFiles();
    EXPECT_SOON(names().contains("a.docx") && names().contains("b.docx"));

    // Here the box stays unticked: the record goes and the file remains. For b.docx it is ticked,
    // and the file goes as well.
    remove("a.docx");
    answer = [](VeskMessageDlg &box) {
        box.checkBox()->click();
        box.done(QMessageBox::Ok);
    };
    remove("b.docx");

    EXPECT_THAT(test::namesIn("w"), ElementsAre("a.docx"));
    EXPECT_THAT(VeskRecentFileProxy::instance()->recentRecords(LocalFileRecord, -1, false),
                IsEmpty());
    EXPECT_SOON(view->stateType() == VeskFileListView::EmptyRecentState);
}

TEST_F(PaneRemoval, ACloudItemGoesOrComesBack)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/Drafts/b.docx");
    openCloud();
    remove("Drafts");
    // The row may go ahead of the request, so the backing folder is read only once the cloud is
    // idle.
    settleCloud();
    EXPECT_THAT(test::namesIn(cloud.backingPath("my")), ElementsAre("a.docx"));

    cloud.setFault("remove", "fail");
    remove("a.docx");
    EXPECT_NAMES("a.docx");
    EXPECT_NE(toast(), "");
}

TEST_F(PaneRemoval, ATransferHoldsUpTheDelete)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/b.docx");
    openCloud();
    // The state is written straight into the model, so the row counts as uploading without a real
    // transfer.
    pane.viewModel()->setData(row("a.docx"), int(CloudState::Uploading), FileStateRole);

    answerWith("I known");
    // b.docx is not in transfer, but it is chosen along with a.docx and must be held back with it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_THAT(names(), ElementsAre("a.docx", "b.docx"));

    answerWith("Cancel uploading");
    remove("a.docx");
    settleCloud();
    EXPECT_THAT(test::namesIn(cloud.backingPath("my")), ElementsAre("b.docx"));
}

TEST_F(PaneRemoval, ASharedFolderLeavesOnlyTheList)
{
    cloud.addFile("shared/Plans/a.docx");
    open("Shares", "share@virutal_item");
    remove("Plans");
    settleCloud();
    EXPECT_THAT(names(), IsEmpty());
    // The share leaves the list without a removal being asked of the cloud, which would concern
    // the folder itself.
    EXPECT_EQ(cloud.requestCount("remove"), 0);
}

TEST_F(IntranetPaneRemoval, TheKeyDoesNotRemoveATeam)
{
    cloud.addFile("teams/Design/logo.png");
    openCloud();
    // The entry is taken by its position, the first in the cloud root, and not by a name.
    doubleClick(names().value(0));
    EXPECT_NAMES("Design");
    remove("Design");
    // The key is dropped before any question comes up, so there is no box that could be confirmed.
    EXPECT_EQ(boxCount, 0);
    EXPECT_THAT(names(), ElementsAre("Design"));
}
