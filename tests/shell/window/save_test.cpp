/*
 * Drives the save dialog with scripted input and checks what it returns, what it says and what it
 * leaves in the folder. A test passes a script that runs while the dialog is up, and judges the
 * outcome once the dialog has ended or the script has run out. Names that must not be taken go
 * through a shared check that needs an open dialog, so it is called inside scripts. Messages and
 * test files outlast a single run of the dialog, which is why several tests depend on the order of
 * their runs.
 */
#include "windowtest.h"

#include "shell/filenamehistory.h"
#include "veskfilelist/veskcontentwidget.h"

#include <QAbstractItemView>
#include <QLocalServer>

class Save : public WindowTest
{
protected:
    // The run starts in the fixture's folder, and the options go through saving before Dialog::in
    // adds them to the input. The script is handed on untouched and acts on the same dialog member
    // that the tests use.
    DialogOutcome save(const Dialog::Script &script, const DialogParams &options = {})
    {
        return dialog.save(Dialog::in(folder, saving(options)), script);
    }

    // Submits a name and demands that the dialog answers with the message, stays open and leaves
    // the folder's list of names as it was. It compares names, not contents. It takes the messages
    // itself, so a script cannot look at them again afterwards.
    void expectRefusal(const QString &typed, const char *message)
    {
        // Read before the submit, since a folder or file made by a refused name would show up as a
        // difference.
        const QStringList before = test::namesIn(folder);
        dialog.submit(typed);
        EXPECT_THAT(dialog.takeMessages(), Says(message));
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(test::namesIn(folder), before);
    }
};

TEST_F(Save, TheNameFollowsTheTypeAndNothingIsWritten)
{
    const DialogOutcome outcome = save(
        [&] {
            EXPECT_EQ(dialog.name(), "Plan.docx");
            // The type box needs the focus first, so that the Down key changes the type and not
            // something else. The new type swaps the extension in the name box and filters the
            // rows: a.docx and b.docx go, c.pdf and the folder stay.
            dialog.typeBox()->setFocus();
            dialog.press(Qt::Key_Down);
            EXPECT_EQ(dialog.name(), "Plan.pdf");
            EXPECT_THAT(dialog.rows(), ElementsAre("sub", "c.pdf"));

            // A name of blanks alone counts as no name, so there is nothing to save yet.
            dialog.typeName(" ");
            EXPECT_FALSE(dialog.button("save")->isEnabled());
            dialog.type("Plän v1.2");
            dialog.clickButton("save");
        },
        {{"InitialName", "Plan"}, {"DefaultExt", "docx"}});
    // The ".2" of "v1.2" is not taken for an extension: ".pdf" of the chosen type is added behind
    // it.
    const QString file = path("Plän v1.2.pdf");
    EXPECT_THAT(outcome.files, ElementsAre(file));
    EXPECT_EQ(filled(outcome), (DialogParams{{"SaveFileName", file}, {"GetFileExtendSel", "2"}}));
    // The dialog hands back a path and leaves the writing to its caller, so the new name must not
    // be in the folder.
    EXPECT_THAT(test::namesIn(folder), ElementsAre("a.docx", "b.docx", "c.pdf", "sub"));
}

TEST_F(Save, AnExistingFileIsReplacedOnlyOnRequest)
{
    const DialogOutcome outcome = save([&] {
        // No answer is set for this question, and the file is then not returned: the dialog stays
        // open for the next attempt.
        expectRefusal("a", "Do you want to replace\"a.docx\"?");
        // The answer is set before the double click, because the question comes up while that
        // click is still being handled.
        dialog.answerNextBox("replace the file");
        dialog.doubleClickRow("b.docx");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("b.docx")));
    // Agreeing to the replacement does not touch the file; its old content is still there when the
    // dialog returns.
    EXPECT_EQ(test::readFile(path("b.docx")), "content");
    // Drops the messages of the first run, so that the check for silence at the end covers the two
    // later runs alone.
    dialog.takeMessages();

    EXPECT_THAT(save([&] { dialog.submit("a"); }, {{"IsConfirmOverwrite", ""}}).files,
                ElementsAre(path("a.docx")));
    // "A.docx" differs from the existing "a.docx" in case, so it is a new name and raises no
    // question.
    EXPECT_THAT(save([&] { dialog.submit("A"); }).files, ElementsAre(path("A.docx")));
    EXPECT_THAT(dialog.takeMessages(), IsEmpty());
}

TEST_F(Save, ADuplicateTakesAFreeNameWhichTheHistoryRecords)
{
    // The link has no target, yet it occupies the name. A check that follows links would find
    // a(1).docx free, and a write there would go through the link; the expected name is therefore
    // a(2).docx.
    test::makeLink(path("a(1).docx"), "dangling");
    const DialogOutcome outcome = save([&] {
        dialog.answerNextBox("create duplication");
        dialog.submit("a");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("a(2).docx")));
    // The history must hold the name that was returned, not the "a" that was typed.
    EXPECT_EQ(historyRecords(SaveHistoryRecords), outcome.files);
}

TEST_F(Save, BadNamesAreRefused)
{
    // 250 characters and the 5 of ".docx" make 255, exactly the limit, so this file can exist. The
    // 251 characters typed further down come to 256 with the extension and are refused.
    const QString longest = QString(250, 'x') + ".docx";
    test::writeFile(path(longest));
    test::writeFile(path("<h1>a.docx")); // no replacement of it could be saved
    const DialogOutcome outcome = save([&] {
        expectRefusal("a:b", "\"a:b.docx\" contains invalid characters");
        expectRefusal("<h1>a", "\"<h1>a.docx\" contains invalid characters");
        expectRefusal(QString(251, 'x'), "limited to 255 characters");
        expectRefusal("nowhere/x", "Path error");
        expectRefusal("newfolder/", "Path error");
        // Saving takes one name, so two quoted names are not split into two files.
        expectRefusal(R"("sub/x" "sub/y")", "cannot find file");

        // A duplicate of the longest name needs a number such as "(1)", which takes it from 255 to
        // 258 characters. The first message is the question itself, so mid(1) leaves the refusal
        // that follows it.
        dialog.answerNextBox("create duplication");
        dialog.submit(longest);
        EXPECT_THAT(dialog.takeMessages().mid(1), Says("limited to 255 characters"));
    });
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_THAT(filled(outcome), IsEmpty());
}

TEST_F(Save, AFolderThatCannotTakeTheFileIsRefused)
{
    // A user such as root is not bound by permission bits, and the refusals below would not come.
    if (!test::permissionsApply())
        GTEST_SKIP() << "This user may write anywhere";
    // One folder loses every permission; the other can still be entered and listed but not written
    // to. The two cases have messages of their own.
    QFile::setPermissions(test::makeFolder(path("locked")), {});
    QFile::setPermissions(path("sub"), QFile::ReadOwner | QFile::ExeOwner);
    save([&] {
        expectRefusal("locked/x", "Please turn on folder access first");
        // A refused path must not take the dialog to the folder it names.
        EXPECT_EQ(dialog.location(), folder);
        expectRefusal("sub/x", "Directory Limited access");
    });
}

TEST_F(Save, APlaceThatIsNoFolderIsRefused)
{
    const DialogOutcome outcome = save([&] {
        dialog.enter("sub");
        // Removed behind the dialog's back while it is the current folder. After the refusal the
        // dialog is expected in the parent, which still exists.
        QDir(path("sub")).removeRecursively();
        dialog.answerNextBox("I know");
        expectRefusal("x", "The current folder is already invalid");
        EXPECT_EQ(dialog.location(), folder);

        // A search result has no folder of its own to save into. The dialog must survive the
        // submit, as the next step needs it open.
        dialog.list()->onRequestSearchFile("a");
        dialog.submit("x");
        ASSERT_TRUE(dialog.isOpen());

        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        expectRefusal("x", "Please select the file or folder");
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(Save, AFolderIsEnteredAndNeverReturned)
{
    // A folder whose name looks like a document: "deep" becomes "deep.docx", and that match is
    // entered instead of being offered for replacement.
    test::makeFolder(path("sub/deep.docx"));
    const DialogOutcome outcome = save(
        [&] {
            dialog.clickRow("sub");
            dialog.clickButton("open");
            EXPECT_EQ(dialog.location(), path("sub"));
            dialog.submit("deep");
            EXPECT_EQ(dialog.location(), path("sub/deep.docx"));
            dialog.submit("..");
            EXPECT_EQ(dialog.location(), path("sub"));
            // The name from InitialName has outlasted three changes of folder, so Return saves it
            // in the folder now shown.
            dialog.press(Qt::Key_Return);
        },
        {{"InitialName", "new"}});
    EXPECT_THAT(outcome.files, ElementsAre(path("sub/new.docx")));
}

TEST_F(Save, ATypedPathSavesInItsOwnFolder)
{
    const DialogOutcome outcome = save([&] {
        // The chosen row must not matter: a full path decides the folder by itself, first sub and
        // then the folder shown.
        dialog.clickRow("sub");
        expectRefusal(path("sub/inner"), "Do you want to replace\"inner.docx\"?");
        dialog.submit(path("x"));
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("x.docx")));
}

TEST_F(Save, ARowThatIsOnlyCurrentIsNotChosen)
{
    const DialogOutcome outcome = save([&] {
        dialog.typeName("fresh");
        // Focus that arrives by Tab makes a row current without selecting it. The assertion makes
        // sure of that state, since without a current row the test would prove nothing.
        dialog.fileView()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dialog.fileView()->currentIndex().isValid());
        dialog.clickButton("save");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("fresh.docx")));
}

TEST_F(Save, EveryNameOfABatchIsTested)
{
    // The names come as one text separated by commas and are checked in place of the typed "x"
    // alone.
    const auto saveBatch = [&](const QString &names) {
        return save([&] { dialog.submit("x"); }, {{"srcFileNames", names}});
    };
    // The comma at the end leaves an empty last name, which must not count as a clash.
    EXPECT_TRUE(saveBatch("new.docx,").accepted);
    EXPECT_THAT(dialog.takeMessages(), IsEmpty());

    test::writeFile(path(".hidden.docx"));
    // The free name is left out and both clashes are named in one message, the hidden file
    // included although the list need not show it. A folder among the names gets a message of its
    // own.
    EXPECT_TRUE(saveBatch("new.docx,c.pdf,.hidden.docx").stayedOpen);
    EXPECT_THAT(dialog.takeMessages(), Says("\"c.pdf,.hidden.docx\""));
    EXPECT_TRUE(saveBatch("new.docx,sub").stayedOpen);
    EXPECT_THAT(dialog.takeMessages(), Says("folder:sub exist"));
}

TEST_F(Save, TheOptionsComeBackByEveryRoad)
{
    // One option starts on and the other off, so a click on the second must turn its "0" into "1"
    // while the first comes back unchanged.
    const DialogParams options{{"OpenSavedFileText", "Open it"},
                               {"IsDefaultOpenSaved", "1"},
                               {"MaintainCmptOptionText", "Stay compatible"},
                               {"MaintainCmptInit", "0"},
                               {"IsConfirmOverwrite", ""}};
    const Dialog::Script roads[] = {[&] { dialog.submit("x"); },
                                    [&] { dialog.doubleClickRow("a.docx"); }};
    for (const Dialog::Script &accept : roads) {
        const DialogOutcome outcome = save(
            [&] {
                dialog.clickButton("Stay compatible");
                accept();
            },
            options);
        EXPECT_EQ(outcome["IsOpenSavedFile"], "1");
        EXPECT_EQ(outcome["IsMaintainCompatibility"], "1");
    }

    const DialogOutcome outcome = save(
        [&] {
            dialog.clickButton("Stay compatible");
            dialog.typeBox()->setCurrentIndex(1);
            // The other type has no such option. Its button goes away, and the earlier click must
            // not count in the result: "0" is returned.
            EXPECT_FALSE(dialog.button("Stay compatible"));
            dialog.submit("x");
        },
        options);
    EXPECT_EQ(outcome["IsMaintainCompatibility"], "0");
}

TEST_F(Save, TheHostMayTakeOverForEncryption)
{
    const DialogOutcome outcome = save(
        [&] {
            dialog.typeName("secret ");
            // While the host declines, the button leaves the dialog open and the name in place;
            // once it agrees, the same click ends the dialog.
            dialog.takesOverEncryption = false;
            dialog.clickButton("encrypt(E)...");
            ASSERT_TRUE(dialog.isOpen());
            dialog.takesOverEncryption = true;
            dialog.clickButton("encrypt(E)...");
        },
        {{"ShowEncryptBtn", "1"}});
    EXPECT_FALSE(outcome.stayedOpen);
    // No file name is returned on this road. The name travels in the application property instead,
    // without the blank typed at its end.
    EXPECT_EQ(filled(outcome), (DialogParams{{"IsNeedCacheStateInfo", "1"}}));
    EXPECT_EQ(qApp->property("VxDocPermissionCommand_OnlyAddPermissionName"), "secret");
}

// A host that wrote there would block, fail or lose the document, or write outside the folder.
TEST_F(Save, OnlyARegularFileOrANewNameTakesTheDocument)
{
    test::makeFifo(path("pipe.docx"));
    test::makeLink(path("null.docx"), "/dev/null");
    test::makeLink(path("loop.docx"), path("loop.docx"));
    test::makeLink(path("gone.docx"), path("nowhere/gone.docx"));
    // Listening creates the socket file. The server has to live until the dialog is done, because
    // closing it removes the file.
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(path("socket.docx")));

    // A link is listed under the type of its target, so that to the device is typed only.
    const struct
    {
        QString name;
        const char *message;
        bool listed;
    } cases[] = {
        {"pipe", "File name error", true},          {"null", "File name error", false},
        {"loop", "File name error", true},          {"socket", "File name error", true},
        {"gone", "Target path is not exist", true},
    };
    const DialogOutcome outcome = save([&] {
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.name));
            // The same target is tried by short name, by full path and by a click on its row,
            // since these ways reach the check with different input.
            expectRefusal(c.name, c.message);
            expectRefusal(path(c.name + ".docx"), c.message);
            if (!c.listed)
                continue;
            dialog.clickRow(c.name + ".docx");
            dialog.clickButton("save");
            EXPECT_THAT(dialog.takeMessages(), Says(c.message));
        }
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

TEST_F(Save, AFileThatBecomesAPipeWhileTheReplaceQuestionIsOpenIsNotReturned)
{
    const DialogOutcome outcome = save([&] {
        // The swap happens with the question already up, after the first check has seen a regular
        // file. The kind of file must therefore be looked at again after the answer. The result
        // tells whether the swap worked.
        dialog.answerNextBox("replace the file", [&] {
            return QFile::remove(path("a.docx")) && !test::makeFifo(path("a.docx")).isEmpty();
        });
        dialog.submit("a");
        const QStringList messages = dialog.takeMessages();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages.last().contains("File name error")) << qPrintable(messages.last());
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

// A name that would turn its own text around shows its controls as marks in the name box and in
// the question, and is handed back as it is.
TEST_F(Save, APlantedNameShowsItsControlsAndComesBackExactly)
{
    // U+202E makes the characters after it run from right to left. The box shows a mark in its
    // place, so the returned path cannot simply be the text of the box.
    const QString planted = test::writeFile(path("inv\u202excod.docx"), "content");
    const DialogOutcome outcome = save([&] {
        dialog.clickRow("inv\u202excod.docx");
        EXPECT_EQ(dialog.name(), "inv<U+202E>xcod.docx");
        dialog.answerNextBox("replace the file");
        dialog.clickButton("save");
        EXPECT_THAT(dialog.takeMessages(), Says("Do you want to replace\"inv<U+202E>xcod.docx\"?"));
    });
    EXPECT_THAT(outcome.files, ElementsAre(planted));
}
