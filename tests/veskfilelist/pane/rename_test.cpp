/*
 * Renames items and makes new folders, on the disk and in the cloud, and checks that row,
 * selection and storage agree afterwards. Names are typed into the view's text editor, through
 * rename and typeName or by hand where a test has to step in while the editor is open. Files made
 * by openFolder hold their first name as text, which shows whether a rename has overwritten one. A
 * new local folder exists before its name is typed, while a new cloud folder is just a row until
 * the name is confirmed.
 */
#include "panetest.h"

#include "veskfilelist/veskfileview/delegates/veskcovermodedelegate.h"
#include "veskfilelist/veskfileview/delegates/veskdetailmodedelegate.h"

using PaneRenaming = PaneTest;

TEST_F(PaneRenaming, TheRowAndTheNameBoxFollowTheFile)
{
    openFolder("w", {"a.txt", "m.txt"});
    QStringList nameBox;
    // The names are read while the signal is handled, so they show what a listener such as a name
    // box would get. Each signal replaces the ones before.
    QObject::connect(&pane, &Pane::sigCurrentSelectionFileChanged,
                     [&](const SelectedIndexes &indexes) { nameBox = namesOf(indexes.toList()); });
    rename("a.txt", "z");

    // The text is still the old name, which proves that the file was moved and not made anew.
    EXPECT_EQ(test::readFile("w/z.txt"), "a.txt");
    EXPECT_THAT(names(), ElementsAre("m.txt", "z.txt"));
    EXPECT_THAT(nameBox, ElementsAre("z.txt"));
    EXPECT_EQ(row("z.txt").data(BaseNameRole), "z");
    EXPECT_EQ(row("z.txt").data(FilePathRole), test::homePath("w/z.txt"));
}

TEST_F(PaneRenaming, RenameNeverReplacesASiblingAndCaseTellsLocalNamesApart)
{
    openFolder("w", {"note.txt", "Note.txt", "a.txt", "b.txt"});
    answerWith("No");
    // Note.txt exists in exactly that spelling, so a question comes up, and after "No" both files
    // must keep their own text.
    rename("note.txt", "Note");
    EXPECT_EQ(test::readFile("w/Note.txt"), "Note.txt");
    EXPECT_EQ(test::readFile("w/note.txt"), "note.txt");

    // A.txt differs from a.txt in case alone, which makes it a free name on the local disk.
    rename("b.txt", "A");
    EXPECT_EQ(test::readFile("w/A.txt"), "b.txt");

    // The list did not know of this one, nor of a hidden file or a link that leads nowhere; the
    // disk does, and the user may try another name.
    test::writeFile("w/late.txt", "late");
    test::writeFile("w/.hidden", "hidden");
    test::makeLink("w/dangling.txt", "nowhere");
    for (const char *taken : {"late.txt", ".hidden", "dangling.txt"}) {
        SCOPED_TRACE(taken);
        // Cleared in each round, so that the text has to come from a box of this round.
        boxTexts.clear();
        // Sent as the editor would send it, with the whole name, which allows for names such as
        // .hidden.
        emit view->renamingRequest(row("a.txt"), taken, false);
        settle();
        EXPECT_THAT(boxTexts, Contains("Duplicate Filenames"));
        EXPECT_THAT(names(), Contains("a.txt"));
    }
    EXPECT_EQ(test::readFile("w/late.txt"), "late");
    EXPECT_EQ(test::readFile("w/.hidden"), "hidden");
    EXPECT_EQ(test::readFile("w/a.txt"), "a.txt");
}

TEST_F(PaneRenaming, TheClickThatConfirmsANameNeverTakesTheRowThatSlidUnderIt)
{
    const QSignalSpy opened(&pane, &Pane::sigMenuOpenFile);
    openFolder("w", {"a.txt", "b.txt", "c.txt"});
    click("a.txt");
    press(Qt::Key_F2);
    QTest::keyClicks(view->findChild<QPlainTextEdit *>(), "z");
    // The click ends the editing in place of Return. Once a.txt has become z.txt and moved to the
    // end, c.txt lies in row 1, where b.txt was clicked, and must not be selected.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOn("b.txt"));
    settle();
    EXPECT_THAT(names(), ElementsAre("b.txt", "c.txt", "z.txt"));
    EXPECT_THAT(selectedNames(), ElementsAre("z.txt"));

    // As the second half of a double click.
    QCoreApplication::processEvents();
    // c.txt now lies where the click above landed, so this is the same spot, and the file must not
    // open.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pointOn("c.txt"));
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(PaneRenaming, ALateClickOnTheNameKeepsWhatWasTyped)
{
    openFolder("w", {"a.txt"});
    click("a.txt");
    press(Qt::Key_F2);
    QTest::keyClicks(view->findChild<QPlainTextEdit *>(), "x");
    // Stands for a click reported after the editor has opened. Starting the edit afresh would
    // select the name again, and "y" would then replace the "x" and give y.txt.
    emit pane.findChild<VeskDetailModeDelegate *>()->itemNameClicked(row("a.txt"));
    typeName("y");
    EXPECT_THAT(test::namesIn("w"), ElementsAre("xy.txt"));
}

TEST_F(PaneRenaming, ACloudFolderThatWasNeverMadeCannotBeEntered)
{
    openCloud();
    pane.onNewFolder();
    settle();
    // Gives up the name before anything was asked of the cloud. The row stays in the list, so it
    // can still be double clicked.
    QTest::keyClick(view->findChild<QPlainTextEdit *>(), Qt::Key_Escape);
    doubleClick("NewFolder");
    EXPECT_EQ(location(), MyDocuments);
    EXPECT_EQ(toast(), "Target path is not exist");
}

TEST_F(PaneRenaming, AClickOnATileRenamesItOnlyWhenItIsAllThatIsSelected)
{
    pane.setSelectionMode(QAbstractItemView::ExtendedSelection);
    openFolder("w", {"a.txt", "b.txt"});
    pane.setViewMode(provider::CoverMode);
    click("b.txt");
    const auto renamesAfterClick = [&](Qt::KeyboardModifiers modifiers) {
        const QPoint point = view->visualRect(row("a.txt")).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, point);
        // Clicks sent by QTest to a widget do not move the real cursor, so it is put on the tile
        // as it would be for a user.
        QCursor::setPos(view->viewport()->mapToGlobal(point));
        // Emitted by hand, so the test need not wait for the delegate to report the click.
        emit pane.findChild<VeskCoverModeDelegate *>()->singleFocusPressed();
        const bool renaming = view->isRenaming();
        // Closes the editor, so that the next call starts without one.
        if (renaming)
            QTest::keyClick(view->findChild<QPlainTextEdit *>(), Qt::Key_Escape);
        return renaming;
    };
    EXPECT_FALSE(renamesAfterClick(Qt::ControlModifier)); // joins the selection
    EXPECT_FALSE(renamesAfterClick(Qt::ControlModifier)); // and leaves it again
    EXPECT_THAT(selectedNames(), ElementsAre("b.txt"));
    // A plain click drops b.txt from the selection and leaves a.txt alone in it.
    EXPECT_TRUE(renamesAfterClick({}));
}

TEST_F(PaneRenaming, AVanishedFileIsReportedAndLeavesTheList)
{
    openFolder("w", {"a.txt", "b.txt"});
    // Goes after the listing, so the rename starts from a row whose file no longer exists.
    QFile::remove(test::homePath("w/a.txt"));
    answerWith("OK");
    rename("a.txt", "z");
    EXPECT_THAT(boxTexts, Contains("Rename Fail"));
    EXPECT_NAMES("b.txt");
}

TEST_F(PaneRenaming, ANewLocalFolderExistsAtOnceAndTakesItsName)
{
    openFolder("w");
    // Without a position QTest clicks the centre, which is bare in an empty folder, so the menu is
    // that of the folder and not of an item.
    QTest::mouseClick(view->viewport(), Qt::RightButton);
    chooseFromMenu("new folder");
    settle();
    EXPECT_THAT(view->pageTexts(), IsEmpty());
    ASSERT_TRUE(view->isRenaming());
    // Escape gives up the naming but not the folder, so NewFolder stays and the next one has to be
    // called NewFolder(1).
    QTest::keyClick(view->findChild<QPlainTextEdit *>(), Qt::Key_Escape);

    pane.onNewFolder();
    settle();
    EXPECT_THAT(test::namesIn("w"), ElementsAre("NewFolder", "NewFolder(1)"));
    typeName("Mine");
    EXPECT_THAT(test::namesIn("w"), ElementsAre("Mine", "NewFolder"));
    doubleClick("Mine");
    EXPECT_EQ(location(), test::homePath("w/Mine"));
}

TEST_F(PaneRenaming, AFolderThatCannotBeMadeGetsNoRow)
{
    open(test::homePath("missing"), {});
    // Matches no button, so the box is rejected after its texts have been kept for the check.
    answerWith("none of its buttons");
    pane.onNewFolder();
    settle();
    EXPECT_THAT(boxTexts, Contains("Failed to create folder, please check your operation-rights."));
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(PaneRenaming, ANewCloudFolderIsMadeOnceItHasItsName)
{
    cloud.addFile("my/a.docx");
    openCloud();
    pane.onNewFolder();
    settle();
    // The row is there, but the cloud hears nothing until the name is confirmed.
    EXPECT_EQ(cloud.requestCount("createFolder"), 0);
    typeName("Mine");
    settleCloud();
    EXPECT_NAMES("Mine", "a.docx");
    // The row was shown before the folder had an id, so it must take over the one the cloud gave
    // it.
    EXPECT_EQ(row("Mine").data(FileIdRole), cloud.id("my/Mine"));
    EXPECT_THAT(selectedNames(), ElementsAre("Mine"));

    // The next listing does not go back to it.
    click("a.docx");
    pane.onCreateNewCloudFile("b.docx");
    EXPECT_NAMES("Mine", "a.docx", "b.docx");
    EXPECT_THAT(selectedNames(), Not(Contains("Mine")));

    cloud.setFault("createFolder", "fail");
    pane.onNewFolder();
    settle();
    typeName("Refused");
    // The refused folder must lose its row again.
    EXPECT_NAMES("Mine", "a.docx", "b.docx");
    EXPECT_NE(toast(), "");
}

TEST_F(PaneRenaming, CloudNamesIgnoreCaseAndKeepTheLinkSuffix)
{
    for (const QString name : {"a.docx", "b.docx", "c.docx.link"})
        cloud.addFile("my/" + name);
    openCloud();
    // Typing "A" for b.docx meets a.docx, as case does not count, and gives A(1).docx. For a.docx
    // the only match is the file itself, so it becomes A.docx. c.docx.link is shown as c.docx, and
    // "d" gives d.docx.link.
    for (const auto &[name, typed] :
         {std::pair("b.docx", "A"), std::pair("a.docx", "A"), std::pair("c.docx", "d")}) {
        rename(name, typed);
        settleCloud();
    }
    EXPECT_THAT(test::namesIn(cloud.backingPath("my")),
                ElementsAre("A(1).docx", "A.docx", "d.docx.link"));

    // The row may show the new name at first, so the old one is waited for.
    cloud.setFault("rename", "fail");
    rename("d.docx", "e");
    settleCloud();
    EXPECT_SOON(names().contains("d.docx"));
    EXPECT_NE(toast(), "");
}

TEST_F(PaneRenaming, WithEveryVariantTakenTheRowKeepsItsName)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/x.docx");
    // With x.docx itself, these take x(1) to x(99), so no numbered name up to 99 is left to fall
    // back on.
    for (int n = 1; n <= 99; ++n)
        cloud.addFile(QString("my/x(%1).docx").arg(n));
    openCloud();
    rename("a.docx", "x");
    EXPECT_EQ(names().first(), "a.docx");
    EXPECT_EQ(toast(), "The item could not be renamed.");
    // Waits before counting, so that a request sent late would be counted too.
    settleCloud();
    EXPECT_EQ(cloud.requestCount("rename"), 0);
}
