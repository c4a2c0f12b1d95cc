#include "support/testing.h"
#include "widgets/veskcombobox.h"
#include "widgets/veskcomboboxcompleter.h"

namespace {

class ComboBox : public testing::Test
{
protected:
    void SetUp() override
    {
        combo.setEditable(true);
        combo.setCompleter(completer);
        combo.resize(300, 28);
        combo.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }

    void suggest(const QStringList &names)
    {
        static_cast<QStringListModel *>(completer->model())->setStringList(names);
    }

    void paste(const QList<QUrl> &urls, const QString &text)
    {
        auto *data = new QMimeData;
        data->setUrls(urls);
        data->setText(text);
        data->setData("x-special/copied-files", "cut");
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keySequence(&combo, QKeySequence::Paste);
    }

    VeskComboBox combo;
    VeskComboBoxCompleter *completer = new VeskComboBoxCompleter(&combo);
};

} // namespace

TEST_F(ComboBox, TypedTextIsNeverSwappedForAnItemInAnotherCase)
{
    combo.addItems({"/w/other.docx", "/w/Report.docx"});
    const QSignalSpy entered(&combo, &VeskComboBox::enterPressed);
    for (const auto policy : {QComboBox::NoInsert, QComboBox::InsertAtBottom}) {
        combo.setInsertPolicy(policy);
        combo.clearEditText();
        QTest::keyClicks(&combo, "/w/report.docx");
        QTest::keyClick(&combo, Qt::Key_Return);
        EXPECT_EQ(combo.currentText(), "/w/report.docx");
    }
    EXPECT_EQ(entered.count(), 2);
}

TEST_F(ComboBox, SuggestsAnywhereInAnyCaseAndKeepsTheTypedTextOnReturn)
{
    suggest({"My Report.docx", "notes.txt", "REPORT"});
    const QSignalSpy entered(&combo, &VeskComboBox::enterPressed);
    QTest::keyClicks(&combo, "report");

    QAbstractItemView *list = completer->popup();
    ASSERT_TRUE(list->isVisible());
    list->grab();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(combo.currentText(), "report");
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(ComboBox, ChosenSuggestionIsNotSwappedForAHistoryItem)
{
    combo.addItem("A.docx");
    combo.clearEditText();
    suggest({"a.docx"});
    QTest::keyClicks(&combo, "doc");
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);

    EXPECT_EQ(combo.currentText(), "a.docx");
}

TEST_F(ComboBox, PastesACopiedFileAsItsPathAndLeavesTheClipboardAlone)
{
    paste({QUrl::fromLocalFile("/w/a b.docx"), QUrl::fromLocalFile("/w/c.docx")}, "two files");
    EXPECT_EQ(combo.currentText(), "/w/a b.docx");
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("x-special/copied-files"), "cut");

    combo.clearEditText();
    paste({QUrl("https://example.org/a")}, "a link");
    EXPECT_EQ(combo.currentText(), "a link");
}

TEST_F(ComboBox, RowsFitTheListAndShowTheirWholeTextAsATip)
{
    const QString text = "<b>" + QString("long ").repeated(40);
    combo.addItem(text);
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    list->window()->grab();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    EXPECT_EQ(row.height(), 32);
    EXPECT_TRUE(list->viewport()->rect().contains(row));

    QHelpEvent help(QEvent::ToolTip, row.center(), list->mapToGlobal(row.center()));
    QApplication::sendEvent(list->viewport(), &help);
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), text);
}
