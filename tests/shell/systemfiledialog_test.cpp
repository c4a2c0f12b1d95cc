/*
 * Runs the input box with Qt's own file dialog forced on and plays the user inside it. A test
 * fills the input map, calls run with a mode and a script, and then compares the returned files
 * and the output map. Since showModal blocks until the dialog has ended, run queues the script
 * before it makes that call. The test of name filters needs no dialog and checks how the host's
 * pairs become Qt's filter string.
 */
#include "inputboxtest.h"

#include "shell/systemfiledialog.h"
#include "widgets/veskmessagedlg.h"

#include <brulite/vsettings.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>

namespace {

constexpr int Open = 1;
constexpr int Save = 0;

QLineEdit *nameEdit(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("fileNameEdit");
}

void enter(QFileDialog &dialog, const QString &text)
{
    nameEdit(dialog)->setText(text);
    QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
}

class SystemFileDialog : public InputBoxTest
{
protected:
    SystemFileDialog() { test::setOption("plugins/forceShowSysFileDialog", true); }

    // The dialog is cancelled unless the user has closed it. The user comes once it has looked at
    // where it starts.
    QStringList run(int mode, const std::function<void(QFileDialog &)> &user)
    {
        // Queued before the blocking call below, so that it runs in the dialog's own event loop.
        // The captures by reference rely on run still waiting in showModal at that time.
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(test::waitFor([&] { return dialog->cursor().shape() != Qt::BusyCursor; }));
            user(*dialog);
            // What it hands back is looked at first.
            EXPECT_TRUE(test::waitFor([&] { return dialog->cursor().shape() != Qt::BusyCursor; }));
            // A refused choice, or a script that does nothing, leaves the dialog visible. Without
            // the reject, showModal would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        return box.showModal(nullptr, mode, {});
    }
};

} // namespace

TEST(NameFilters, AreMadeFromTheHostsPairs)
{
    // The index counts from zero, so 1 selects B. An index of -1 still selects the one type that
    // is left, while 2 is past the end of two types and leaves the string as it was, as empty
    // filters do.
    const struct
    {
        QString filters;
        int index;
        QString nameFilters;
        QString selected;
    } cases[] = {
        {"A|*.a|B|*.b|", 1, "A(*.a);;B(*.b)", "B(*.b)"},
        {"|*.x|C|*.c", -1, "C(*.c)", "C(*.c)"},
        {"W （*.doc; *.docx）| *.doc;*.docx ", 0, "W (*.doc *.docx)", "W (*.doc *.docx)"},
        {"A|*.a|Odd (*.o)", 2, "A(*.a);;Odd (*.o)", "untouched"},
        {"", 0, "", "untouched"},
    };
    for (const auto &row : cases) {
        QString selected = "untouched";
        EXPECT_EQ(hostFiltersToNameFilters(row.filters, &selected, row.index), row.nameFilters);
        EXPECT_EQ(selected, row.selected);
    }
}

TEST_F(SystemFileDialog, SavesUnderANewName)
{
    // DefaultFilterIndex and GetFileExtendSel count from one: 2 means B here, unlike the
    // zero-based index of the function tested above.
    input = {{"Filters", "A|*.a|B|*.b"},
             {"DefaultFilterIndex", "2"},
             {"DefaultExt", "b"},
             {"InitialName", test::homePath("Report")},
             {"ConfirmButton", "Export"}};
    const QStringList files = run(Save, [](QFileDialog &dialog) {
        EXPECT_EQ(nameEdit(dialog)->text(), "Report");
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Export");
        enter(dialog, test::homePath("new"));
    });
    EXPECT_EQ(files, QStringList{test::homePath("new.b")});
    EXPECT_EQ(output, (DialogParams{{"SaveFileName", files.value(0)}, {"GetFileExtendSel", "2"}}));
}

// Where the module's own window would have started, so that Return saves where the user may write.
TEST_F(SystemFileDialog, StartsInTheCallersFolderWithTheProposedName)
{
    const QString work = test::makeFolder("work");
    const QString docs = test::makeFolder("docs");
    // InitialDir wins over a folder in InitialName, so the third row saves in work. A folder that
    // does not exist gives way to the home folder. If InitialName is itself a folder, the dialog
    // starts inside it with an empty name, and the script fills in x. No row types a folder, so
    // the saved path shows where the dialog started.
    const struct
    {
        QString initialDir;
        QString initialName;
        QString saved;
    } cases[] = {
        {work, "new.c", work + "/new.c"},
        {{}, docs + "/new.c", docs + "/new.c"},
        {work, docs + "/new.c", work + "/new.c"},
        {{}, "new.c", test::homePath("new.c")},
        {test::homePath("gone"), test::homePath("gone/new.c"), test::homePath("new.c")},
        {{}, docs, docs + "/x"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(qPrintable(row.initialDir + " | " + row.initialName));
        input = {{"InitialDir", row.initialDir}, {"InitialName", row.initialName}};
        const QStringList files = run(Save, [](QFileDialog &dialog) {
            if (nameEdit(dialog)->text().isEmpty())
                nameEdit(dialog)->setText("x");
            QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
        });
        EXPECT_EQ(files, QStringList{row.saved});
    }
}

TEST_F(SystemFileDialog, AsksBeforeReplacingOnlyWhenTheCallerWantsIt)
{
    for (const bool confirm : {true, false}) {
        input = {{"IsConfirmOverwrite", confirm ? "true" : ""}};
        run(Save, [&](QFileDialog &dialog) {
            EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !confirm);
        });
    }
    // Both runs ended in a cancel, which must not write to the output map.
    EXPECT_TRUE(output.isEmpty());
}

TEST_F(SystemFileDialog, ReturnsAllChosenFilesAndReportsTheFirst)
{
    const QStringList chosen = {test::writeFile("ä.txt"), test::writeFile("b.txt")};
    input = {{"AllowMultiSel", "1"}};
    const QStringList files = run(Open, [](QFileDialog &dialog) {
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontResolveSymlinks));
        dialog.setDirectory(test::homePath());
        enter(dialog, R"("ä.txt" "b.txt")");
    });
    EXPECT_EQ(files, chosen);
    EXPECT_EQ(output["OpenFileNames"], chosen[0]);
    // The name holds a letter outside ASCII, so this also pins the encoding: the value is the
    // base64 form of the path's UTF-8 bytes.
    EXPECT_EQ(QByteArray::fromBase64(output["LocalBase64FileNames"].toLatin1()),
              chosen[0].toUtf8());
}

TEST_F(SystemFileDialog, ASaveCallMayPickAFolder)
{
    const QString folder = test::makeFolder("target");
    input = {{"IsOpenDirDialog", "true"}};
    const QStringList files = run(Save, [&](QFileDialog &dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
        enter(dialog, folder);
    });
    EXPECT_EQ(files, QStringList{folder});
    EXPECT_EQ(output["SaveFileName"], folder);
}

TEST_F(SystemFileDialog, ARunInheritsNothingFromTheOneBefore)
{
    // The keys are set on the box itself and not through the input map, as an earlier run would
    // leave them. Even a cancelled run has to clear them.
    for (const char *key : {"requestSysFileDialog", "SaveFileName", "AllowMultiSel"})
        box.setValue(key, "1");
    run(Save, [](QFileDialog &) {});
    for (const char *key : {"requestSysFileDialog", "SaveFileName", "AllowMultiSel"})
        EXPECT_FALSE(box.value(key).isValid()) << key;
}

TEST_F(SystemFileDialog, AListedCallerGetsTheHostsOlderBox)
{
    test::setOption("switches/useOldFileDialog", true);
    // The sources are separated by semicolons. FD_Older is listed and gets the box named
    // VblInputBox; FD_New, further down, is not listed and gets another one, although the switch
    // is still on.
    VCommonSettings().setValue("EskPicker/useOldFileDialogSources", "FD_Old;FD_Older");
    input = {{"BusinessFrom", "FD_Older"}, {"InitialDir", test::homePath()}, {"DefaultExt", "a"}};
    const QStringList files = run(Save, [](QFileDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), "VblInputBox");
        enter(dialog, "new");
    });
    EXPECT_EQ(files, QStringList{test::homePath("new.a")});
    EXPECT_EQ(output["SaveFileName"], files.value(0));
    EXPECT_FALSE(box.value("BusinessFrom").isValid());

    input = {{"BusinessFrom", "FD_New"}};
    run(Save, [](QFileDialog &dialog) { EXPECT_NE(dialog.objectName(), "VblInputBox"); });
}

TEST_F(SystemFileDialog, AnOpenHandsBackALinksTargetUnlessAskedForTheLink)
{
    VCommonSettings().setValue("EskPicker/useOldFileDialogSources", "FD_Old");
    const QString target = test::writeFile("target.txt");
    const QString link = test::makeLink("link.txt", target);
    // Both kinds of dialog have to agree, so each setting of DereferenceLinks is tried in both. An
    // empty value counts as not set, and the link is then resolved.
    for (const bool older : {false, true}) {
        test::setOption("switches/useOldFileDialog", older);
        for (const char *dereference : {"", "false"}) {
            input = {{"BusinessFrom", "FD_Old"},
                     {"InitialDir", test::homePath()},
                     {"DereferenceLinks", dereference}};
            const QStringList files = run(Open, [](QFileDialog &dialog) {
                dialog.setDirectory(test::homePath());
                enter(dialog, "link.txt");
            });
            // The first character of the empty string is its terminating null, so the condition
            // picks the target there and the link for "false".
            EXPECT_EQ(files, QStringList{*dereference ? link : target}) << older << dereference;
        }
    }
}

// A host that read or wrote one would wait for the other end, which may never come. What Qt's
// dialog hands back is checked as in the window, and the dialog stays for another choice.
TEST_F(SystemFileDialog, AFifoASocketOrADeviceIsNeverHandedBack)
{
    // The names end in .docx, so the suffix gives no reason for a refusal; the kind of file has to
    // be what decides.
    const QString pipe = test::makeFifo("pipe.docx");
    const QString device = test::makeLink("null.docx", "/dev/null");
    const QString gone = test::makeLink("gone.docx", test::homePath("nowhere/gone.docx"));
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(test::homePath("socket.docx")));

    QStringList told;
    QTimer boxWatcher;
    // A message box can hold up the script that caused it, so a timer answers it from outside. The
    // texts are gathered before the box is closed.
    QObject::connect(&boxWatcher, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<VeskMessageDlg *>(QApplication::activeModalWidget())) {
            QStringList texts;
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts.append(label->text());
            told.append(texts.join(' '));
            box->done(QMessageBox::Ok);
        }
    });
    boxWatcher.start(1);

    const struct
    {
        int mode;
        QString path;
        QString message;
    } cases[] = {
        {Open, pipe, "is no file that a document can be opened from"},
        {Open, device, "is no file that a document can be opened from"},
        {Open, socket.fullServerName(), "is no file that a document can be opened from"},
        {Save, pipe, "is no file that a document can be saved in"},
        {Save, device, "is no file that a document can be saved in"},
        {Save, gone, "Target path is not exist"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        // The list of messages and the output map are shared by the rows; without clearing them, a
        // message from the row before would satisfy the wait below.
        told.clear();
        output.clear();
        const QStringList files = run(c.mode, [&](QFileDialog &dialog) {
            enter(dialog, c.path);
            EXPECT_TRUE(test::waitFor([&] { return !told.isEmpty(); }));
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_EQ(told.size(), 1);
        EXPECT_TRUE(told.value(0).contains(c.message)) << qPrintable(told.value(0));
        EXPECT_THAT(files, testing::IsEmpty());
        EXPECT_THAT(output, testing::IsEmpty());
    }
}

TEST_F(SystemFileDialog, NothingIsShownWithoutBothMaps)
{
    // The output map is missing here. No script is queued, so a dialog that did open would hang
    // the test.
    box.init(nullptr, nullptr, &input, nullptr, false);
    EXPECT_EQ(box.showModal(nullptr, Open, {}), QStringList());
    EXPECT_EQ(box.outputValue("OpenFileNames"), QString());
}
