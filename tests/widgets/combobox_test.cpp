/*
 * Types, pastes and moves through an editable combo box and its completer with key events, then
 * checks the edit text, the popup and the model behind the popup. The fixture shows the box and
 * waits until its window is active before each test. Tests then fill the completer's own string
 * list or hand it a model that is slow or counts its reads. A search may still be running after a
 * key has been handled, so tests with long lists wait for isFinding() to turn false before they
 * compare rows.
 */
#include "support/testing.h"
#include "widgets/veskcombobox.h"
#include "widgets/veskcomboboxcompleter.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QStringListModel>

namespace {

// Names that are slow to read, so that a pass over a few thousand takes several steps.
class SlowNames final : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // At 20 microseconds a read, a pass over 3,000 names lasts at least 60 ms, and one over
        // 10,001 names at least 200 ms.
        constexpr qint64 NsPerRead = 20'000;
        QElapsedTimer clock;
        clock.start();
        while (clock.nsecsElapsed() < NsPerRead) {
        }
        return QStringListModel::data(index, role);
    }
};

// Names that count how often they are read.
class CountedNames final : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Every call counts, whatever the role and whoever asks, so reads made for display would
        // add to those of the search.
        ++reads;
        return QStringListModel::data(index, role);
    }

    mutable int reads = 0;
};

// Reads the model and not the viewport: rows scrolled out of sight are included, rows not fetched
// yet are not.
QStringList shownNames(const QAbstractItemView *list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    return names;
}

class ComboBox : public testing::Test
{
protected:
    void SetUp() override
    {
        combo.setEditable(true);
        combo.setCompleter(completer);
        combo.resize(300, 28);
        combo.show();
        // A fatal failure in SetUp() makes the framework skip the test's body, so no keys are sent
        // to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }

    void suggest(const QStringList &names)
    {
        // The cast is unchecked. It needs names() to be a QStringListModel, which a model set
        // through setNames() need not be.
        static_cast<QStringListModel *>(completer->names())->setStringList(names);
    }

    void paste(const QList<QUrl> &urls, const QString &text)
    {
        // The clipboard takes ownership of the data, so it is not deleted here. The extra format
        // lets a test see whether the same data is still there after the paste.
        auto *data = new QMimeData;
        data->setUrls(urls);
        data->setText(text);
        data->setData("x-special/copied-files", "cut");
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keySequence(&combo, QKeySequence::Paste);
    }

    VeskComboBox combo;
    // Must stay below combo, whose address the initializer takes.
    VeskComboBoxCompleter *completer = new VeskComboBoxCompleter(&combo);
};

} // namespace

TEST_F(ComboBox, TypedTextIsNeverSwappedForAnItemInAnotherCase)
{
    combo.addItems({"/w/other.docx", "/w/Report.docx"});
    const QSignalSpy entered(&combo, &VeskComboBox::enterPressed);
    for (const auto policy : {QComboBox::NoInsert, QComboBox::InsertAtBottom}) {
        combo.setInsertPolicy(policy);
        // The text of the round before would otherwise stay in front of the newly typed one.
        combo.clearEditText();
        QTest::keyClicks(&combo, "/w/report.docx");
        QTest::keyClick(&combo, Qt::Key_Return);
        EXPECT_EQ(combo.currentText(), "/w/report.docx");
    }
    EXPECT_EQ(entered.count(), 2);
}

TEST_F(ComboBox, SuggestsAnywhereInAnyCaseAndKeepsTheTypedTextOnReturn)
{
    // Two of the three match "report": one in its middle, one in capitals. That gives the two rows
    // expected below.
    suggest({"My Report.docx", "notes.txt", "REPORT"});
    const QSignalSpy entered(&combo, &VeskComboBox::enterPressed);
    QTest::keyClicks(&combo, "report");

    QAbstractItemView *list = completer->popup();
    ASSERT_TRUE(list->isVisible());
    list->grab();
    EXPECT_EQ(list->model()->rowCount(), 2);
    // A maximum of 0 means that both rows fit without scrolling.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);

    // No row has been highlighted with the arrow keys, so Return keeps what was typed.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(combo.currentText(), "report");
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(ComboBox, ChosenSuggestionIsNotSwappedForAHistoryItem)
{
    combo.addItem("A.docx");
    // The first item added to an empty combo box becomes current and fills the edit field, so the
    // field is emptied before typing.
    combo.clearEditText();
    suggest({"a.docx"});
    QTest::keyClicks(&combo, "doc");
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);

    EXPECT_EQ(combo.currentText(), "a.docx");
}

TEST_F(ComboBox, PastesACopiedFileAsItsPathAndLeavesTheClipboardAlone)
{
    // The clipboard offers both URLs and text. The path of the first local file wins over "two
    // files", and the second file is left out.
    paste({QUrl::fromLocalFile("/w/a b.docx"), QUrl::fromLocalFile("/w/c.docx")}, "two files");
    EXPECT_EQ(combo.currentText(), "/w/a b.docx");
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("x-special/copied-files"), "cut");

    combo.clearEditText();
    // This URL is not a local file, so the clipboard's text is pasted instead.
    paste({QUrl("https://example.org/a")}, "a link");
    EXPECT_EQ(combo.currentText(), "a link");
}

TEST_F(ComboBox, RowsFitTheListAndShowTheirWholeTextAsATip)
{
    // 203 characters, far wider than the 300 pixel box, beginning with what rich text would take
    // for a tag.
    const QString text = "<b>" + QString("long ").repeated(40);
    combo.addItem(text);
    combo.showPopup();
    QAbstractItemView *list = combo.view();
    list->window()->grab();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    EXPECT_EQ(row.height(), 32);
    EXPECT_TRUE(list->viewport()->rect().contains(row));

    // Sending the event directly spares the test the hover delay.
    QHelpEvent help(QEvent::ToolTip, row.center(), list->mapToGlobal(row.center()));
    QApplication::sendEvent(list->viewport(), &help);
    // Reading the tip back as HTML gives the same text only if "<b>" was escaped for display.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), text);
}

// Only a page more than the list shows is looked for; the rest comes as the list is scrolled down,
// at the list's full size and in the list's order, and the row that the keys highlight stays
// highlighted as it comes.
TEST_F(ComboBox, SuggestionsComeInTheListsOrderAsTheListIsScrolledAndKeepTheHighlightedRow)
{
    QStringList names;
    QStringList matching;
    for (int i = 0; i < 3000; ++i) {
        names.append(QString(i % 3 ? "Report %1" : "notes %1").arg(i));
        // Two of every three names match, 2,000 in all, beginning with "Report 1", "Report 2" and
        // "Report 4".
        if (i % 3)
            matching.append(names.last());
    }
    SlowNames slow(names);
    completer->setNames(&slow);

    QTest::keyClicks(&combo, "rEp");
    QAbstractItemView *list = completer->popup();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
    const int firstHeight = list->height();
    // Fewer than 200 of the 2,000 matches may be there before any scrolling.
    EXPECT_LT(list->model()->rowCount(), matching.size() / 10);
    // The first Down highlights row 0 and the second row 1, which puts "Report 2" in the edit
    // field.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), matching[1]);

    while (list->model()->canFetchMore({})) {
        // Reaching the end of the list asks for the next page. The wait lets that page arrive
        // before the loop asks whether there is more.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        ASSERT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
    }
    EXPECT_EQ(shownNames(list), matching);
    EXPECT_EQ(list->height(), firstHeight);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), matching[2]);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

// A letter typed after the last narrows what was found for it and goes on from where its pass
// stopped, so that a word typed letter by letter reads each name about once; a letter taken away
// starts again from the first name.
TEST_F(ComboBox, ATextThatNarrowsTheLastGoesOnWithItsPass)
{
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names.append(QString("Report %1").arg(i));
    const auto matching = [&](const QString &text) {
        return names.filter(text, Qt::CaseInsensitive);
    };
    CountedNames counted(names);
    completer->setNames(&counted);
    QAbstractItemView *list = completer->popup();

    QTest::keyClicks(&combo, "report 295");
    ASSERT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
    EXPECT_EQ(shownNames(list), matching("report 295"));
    // At most 4,500 reads for 3,000 names; ten letters with a full pass each would take 30,000.
    EXPECT_LT(counted.reads, names.size() * 3 / 2);

    QTest::keyClick(&combo, Qt::Key_Backspace);
    ASSERT_TRUE(test::waitFor([&] { return !completer->isFinding(); }));
    // "report 29" has 111 matches (29, 290 to 299 and 2900 to 2999), which may be more than the
    // first page, so only as many as are shown are compared.
    EXPECT_EQ(shownNames(list), matching("report 29").mid(0, list->model()->rowCount()));
    // "Report 29" comes before all matches of "report 295", so it is found only if the pass starts
    // again from the top.
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Report 29");
}

// A text whose only match lies far down a long list shows the list once it is found.
TEST_F(ComboBox, ASuggestionFoundLateStillShowsTheList)
{
    QStringList names = QVector<QString>(10'000, "notes.txt").toList();
    names.append("late report.docx");
    SlowNames slow(names);
    completer->setNames(&slow);

    QTest::keyClick(&combo, 'p');
    QAbstractItemView *list = completer->popup();
    // The only name with a "p" comes after 10,000 others, so nothing can be shown right after the
    // key.
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(test::waitFor([&] { return list->isVisible(); }));
    EXPECT_EQ(shownNames(list), QStringList{"late report.docx"});
}
