/*
 * Checks renaming in place, from opening the editor to the request that the view sends or
 * withholds. A rig puts items into a real view, opens the editor on a row, types into it and notes
 * the requests as text. Message boxes block the code that opens them, so a timer in the rig
 * watches for them, notes what they say and answers. The last test asks the length rules directly,
 * without a view.
 */
#include "support/filelistrig.h"
#include "support/testing.h"
#include "veskfilelist/veskfileview/views/renamerules.h"
#include "veskfilelist/veskfileview/views/veskitemrenamingeditor.h"
#include "veskfilelist/veskfileview/views/veskitemrenamingtextedit.h"
#include "widgets/veskmessagedlg.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolTip>

namespace {

// The path is a real directory, while cloud items have their own location text.
FileInfo itemAtHome(const QString &name, int kind = LocalFileKind)
{
    FileInfo item = test::item(name, kind);
    item.path = test::homePath();
    item.details.edit().locationPath = "My\\Folder";
    return item;
}

// A list whose requests are written down as "old name -> new name".
struct RenameRig : test::FileListRig
{
    explicit RenameRig(const FileInfoList &items, int mode = provider::DetailsMode)
        : FileListRig(items, mode)
    {
        // Ends with this part of the rig: an open editor still confirms when the window goes.
        QObject::connect(view, &VeskFileListView::renamingRequest, &boxWatcher,
                         [this](const QModelIndex &index, const QString &name) {
                             requests.append(index.data(FileNameRole).toString() + " -> " + name);
                         });
        // A modal box runs an event loop of its own inside the key press that caused it, so the
        // test's next line is not reached until the box closes. The timer still fires in that loop
        // and closes it from there.
        QObject::connect(&boxWatcher, &QTimer::timeout, [this] {
            auto *box = qobject_cast<VeskMessageDlg *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QLabel *label : box->findChildren<QLabel *>())
                boxTexts += label->text();
            // Runs while the question is still open, so a test can change the list under the
            // editor before the answer is given.
            whileAsking();
            box->done(answer);
            // The editor needs an active window to get its focus back after the box.
            window.activateWindow();
        });
        boxWatcher.start(5);
    }

    // The second argument is true for local files only; it is what makes the editor show the
    // suffix.
    void open(int row)
    {
        view->startRenaming(this->row(row), this->row(row).data(KindRole) == LocalFileKind, false);
    }
    // Null when no editor is open, so the helpers below may be used only while a row is being
    // renamed.
    VeskItemRenamingTextEdit *edit() const { return view->findChild<VeskItemRenamingTextEdit *>(); }
    QRect editorRect() const { return view->findChild<VeskItemRenamingEditor *>()->geometry(); }

    // Replaces the whole text, suffix included, and inserts it in one go like a paste.
    void confirm(const QString &text)
    {
        edit()->selectAll();
        edit()->insertPlainText(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    QStringList requests;
    QString boxTexts;
    int answer = QMessageBox::Ok;
    std::function<void()> whileAsking = [] {};
    // Declared last and so destroyed first: the connections that use it end while the strings they
    // write to still exist.
    QTimer boxWatcher;
};

TEST(Rename, OpensOnTheBaseNameAndPutsAHiddenSuffixBack)
{
    // A cloud file hides its suffix, and a typed "plan" gets ".docx" back, even where ".docx.link"
    // was hidden. A local file shows the whole name with just the base selected. Folders have no
    // suffix, and the leading dot of ".profile" does not start one.
    const struct
    {
        QString name;
        int kind;
        QString text, selected, request;
    } cases[] = {
        {"report.docx", LocalFileKind, "report.docx", "report", "plan.docx"},
        {"report.docx", CloudFileKind, "report", "report", "plan.docx"},
        {"report.docx.link", CloudFileKind, "report", "report", "plan.docx"},
        {"eth0.link", LocalFileKind, "eth0.link", "eth0", "plan.link"},
        {"x.link", LocalFolderKind, "x.link", "x.link", "plan"},
        {".profile", LocalFileKind, ".profile", ".profile", "plan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        RenameRig rig({itemAtHome(c.name, c.kind)});
        rig.open(0);
        EXPECT_EQ(rig.edit()->exactText(), c.text);
        EXPECT_EQ(rig.edit()->textCursor().selectedText(), c.selected);
        // Typing replaces the selection, and the "\r" at the end confirms.
        QTest::keyClicks(rig.edit(), "plan\r");
        EXPECT_EQ(rig.requests, QStringList{c.name + " -> " + c.request});
        EXPECT_EQ(rig.boxTexts, "");
        EXPECT_FALSE(rig.view->isRenaming());
    }
}

TEST(Rename, AnUneditedNameSurvivesAFocusLoss)
{
    // Names that exist may hold what could not be typed, such as a colon or a line break.
    // QTextDocument::toPlainText() turns a no-break space into a plain one, so a name read that
    // way would come back changed.
    for (const QString name : {"minutes 10:30.txt", "a\u00a0b.txt", "two\r\nlines", ".profile"}) {
        RenameRig rig({itemAtHome(name)});
        rig.open(0);
        rig.view->setFocus();
        EXPECT_EQ(rig.requests, QStringList{name + " -> " + name});
    }
}

TEST(Rename, ForbiddenCharactersNeverReachTheName)
{
    RenameRig rig({itemAtHome("old", CloudFolderKind)});
    rig.open(0);
    // The slash is dropped with a tip, and typing goes on after it.
    QTest::keyClicks(rig.edit(), "a/");
    EXPECT_TRUE(QToolTip::text().contains("\\ / : * ?"));
    QTest::keyClicks(rig.edit(), "b");
    EXPECT_EQ(rig.edit()->exactText(), "ab");

    const QString tooLong(241, 'x');
    // The slash, the backslash and the line break are taken out of inserted text as well. The two
    // dots and all 241 letters remain, so the text is not cut to a length.
    rig.confirm("../\\\n" + tooLong);
    EXPECT_EQ(rig.requests, QStringList{"old -> .." + tooLong});
}

TEST(Rename, ARefusedNameStartsTheEditingOver)
{
    // The first name changes the suffix, and the user refuses that. The next two have no base name
    // left. In the last one 84 characters of three bytes and the suffix make 84 * 3 + 5 = 257
    // bytes, more than the 255 that a file name may have.
    const struct
    {
        QString typed;
        int answer;
        QString title;
    } cases[] = {
        {"a.txt", QMessageBox::Cancel, "Modify File's Suffix"},
        {".docx", QMessageBox::Ok, "Filename cannot be empty"},
        {"..", QMessageBox::Ok, "Filename cannot be empty"},
        {QString(84, u'会') + ".docx", QMessageBox::Ok, "Target path is too long"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        RenameRig rig({itemAtHome("a.docx")});
        rig.answer = c.answer;
        rig.open(0);
        rig.confirm(c.typed);
        EXPECT_TRUE(rig.boxTexts.contains(c.title));
        // The editor starts over with the old name, whose base "a" is selected again.
        EXPECT_TRUE(test::waitFor([&] { return rig.edit()->textCursor().selectedText() == "a"; }));
        EXPECT_TRUE(rig.view->isRenaming());
        EXPECT_EQ(rig.requests, QStringList());
    }
}

TEST(Rename, EscapeAnEmptyTextAndGivingUpRenameNothing)
{
    RenameRig rig({itemAtHome("a.txt")});
    QSignalSpy cancels(rig.view, &VeskFileListView::renamingCancel);
    QSignalSpy keys(rig.view, &VeskFileListView::keyPressed);
    rig.open(0);
    QTest::keyClicks(rig.edit(), "c");
    // Keys pressed in the editor must not reach the list, where they could act on the row; the spy
    // on keyPressed stays empty to the end.
    QTest::keyClick(rig.edit(), Qt::Key_F5);
    QTest::keyClick(rig.edit(), Qt::Key_Escape);
    EXPECT_EQ(cancels.size(), 1);

    rig.open(0);
    // An empty text gives up quietly, without a box or a request.
    rig.confirm("");
    EXPECT_FALSE(rig.view->isRenaming());
    EXPECT_EQ(rig.requests, QStringList());
    EXPECT_EQ(keys.size(), 0);
}

TEST(Rename, TheNameGoesToItsItemOrToNone)
{
    RenameRig rig({itemAtHome("0.txt"), itemAtHome("b.txt"), itemAtHome("c.txt")});
    rig.open(1);
    const QRect before = rig.editorRect();
    // "a.txt" sorts in above the edited row, which moves from row 1 to row 2, so the editor has to
    // follow by one row height, 22.
    rig.model.insertItemSorted(itemAtHome("a.txt"), false);
    EXPECT_TRUE(test::waitFor([&] { return rig.editorRect() == before.translated(0, 22); }));
    // The request must name the item the editor was opened on, not the one that is current by now.
    rig.view->setCurrentIndex(rig.row(3));
    rig.confirm("x.txt");
    EXPECT_EQ(std::exchange(rig.requests, {}), QStringList{"b.txt -> x.txt"});

    rig.open(0);
    QTest::keyClicks(rig.edit(), "y");
    // With the edited row gone there is no item to rename, so the editor closes and the typed text
    // is dropped.
    rig.proxy.removeRow(0);
    EXPECT_FALSE(rig.view->isRenaming());

    // Here the row goes while the question about the changed suffix is open. The answer is Ok, but
    // no item is left for it.
    rig.whileAsking = [&] { rig.proxy.removeRow(0); };
    rig.open(0);
    rig.confirm("z.pdf");
    EXPECT_FALSE(rig.view->isRenaming());
    EXPECT_EQ(rig.requests, QStringList());
}

TEST(Rename, TheEditorGrowsAndStaysInView)
{
    FileInfoList items;
    for (int i = 0; i < 80; ++i)
        items.append(itemAtHome(QString::number(i)));
    for (const int mode : {provider::DetailsMode, provider::CoverMode}) {
        RenameRig rig(items, mode);
        // The last row leaves no room below, so an editor that only grew downwards would leave the
        // view.
        rig.open(79);
        const int oneLine = rig.editorRect().height();
        rig.edit()->insertPlainText(QString(40, u'会'));
        EXPECT_GT(rig.editorRect().height(), 2 * oneLine);
        EXPECT_TRUE(rig.view->viewport()->rect().contains(rig.editorRect()));
        // No scroll range means that the editor is high enough for its whole text.
        EXPECT_EQ(rig.edit()->verticalScrollBar()->maximum(), 0);
    }
}

TEST(RenameRules, LocalLimitsCountBytesAndCloudLimitsCharacters)
{
    using Length = RenameRules::Length;
    // The folder's path has 3900 bytes. With a separator, 194 more make 4095 and fit, and 195
    // reach 4096, which is too long. The name alone may have 255 bytes: 128 letters of two bytes
    // are 256, and this is reported before the path's length.
    const RenameRules deep("a", LocalFolderKind, '/' + QString(3899, 'd'), false);
    EXPECT_EQ(deep.length(QString(194, 'x')), Length::Fits);
    EXPECT_EQ(deep.length(QString(195, 'x')), Length::PathTooLong);
    EXPECT_EQ(deep.length(QString(128, u'é')), Length::NameTooLong);

    // Characters count here, not bytes: 236 letters and the 4 characters of ".doc" make 240 and
    // fit, though they take far more bytes.
    const RenameRules cloud("a.doc", CloudFileKind, QString(30, 'd'), false);
    EXPECT_EQ(cloud.length(QString(236, u'é')), Length::Fits);
    EXPECT_EQ(cloud.length(QString(237, u'é')), Length::NameTooLong);
    // This check takes the location into account and so refuses shorter names: beside the 30
    // characters of the folder, 222 still pass and 223 do not.
    EXPECT_FALSE(cloud.isTooLong(QString(222, 'x')));
    EXPECT_TRUE(cloud.isTooLong(QString(223, 'x')));
}

} // namespace
