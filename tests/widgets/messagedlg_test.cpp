/*
 * Checks how message boxes are answered, laid out and dragged, and how the plain text helpers
 * break lines and make hidden characters visible. Boxes are driven by keys sent to the focus
 * widget or by clicks queued before exec(), which blocks until an answer is given. The text tests
 * are mostly tables of input and expected output. The name tests build on each other: a name is
 * turned into text with marks, that text is edited or elided, and the marks have to keep their
 * places.
 */
#include "support/testing.h"
#include "widgets/plaintext.h"
#include "widgets/veskcustompushbutton.h"
#include "widgets/veskmessagedlg.h"

namespace {

// Finds a child by its "qtspyName" property or its object name, whichever fits first, and returns
// null if there is none.
template <typename Widget>
Widget *named(const QWidget &box, const QString &name)
{
    for (Widget *child : box.findChildren<Widget *>()) {
        if (child->property("qtspyName") == name || child->objectName() == name)
            return child;
    }
    return nullptr;
}

void showActive(QWidget &box)
{
    box.show();
    // While no window of the application is active, QApplication::focusWidget() is null and there
    // is nothing to send keys to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
}

} // namespace

TEST(MessageDlg, IsAnsweredFromTheKeyboard)
{
    const std::pair<QVector<Qt::Key>, int> cases[] = {
        {{Qt::Key_Return}, QMessageBox::Ok},
        {{Qt::Key_Tab, Qt::Key_Return}, QMessageBox::Cancel},
        {{Qt::Key_Backtab, Qt::Key_Return}, QMessageBox::Ok}, // from the check box
        {{Qt::Key_Escape}, QMessageBox::NoButton},
    };
    for (const auto &[keys, result] : cases) {
        VeskMessageDlg box(QMessageBox::Question, "Delete", "Really?");
        box.setCheckBoxText("Do not ask again");
        box.addButton(QMessageBox::Ok, "Yes", true);
        box.addButton(QMessageBox::Cancel);
        showActive(box);
        // The focus widget is asked for again before each key, because Tab and Backtab move the
        // focus.
        for (const Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);

        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), result);
    }
}

TEST(MessageDlg, EachButtonAnswersForItselfWhateverItsCaption)
{
    const std::pair<QMessageBox::StandardButton, QString> cases[] = {
        {QMessageBox::Cancel, "No"}, // the caption of a button of a lower value
        {QMessageBox::Yes, "Yes"},   // the caption of the button before it
    };
    for (const auto &[button, caption] : cases) {
        VeskMessageDlg box;
        box.addButton(QMessageBox::Ok, "Yes", true);
        box.addButton(button, caption, false);
        // Children are listed in the order they were added, so the last is the button under test,
        // whatever its caption.
        const auto buttons = box.findChildren<VeskCustomPushButton *>();
        // exec() does not return until the box is answered, so the click is queued first and runs
        // in its event loop.
        QTimer::singleShot(0, buttons.last(), &QAbstractButton::click);
        EXPECT_EQ(box.exec(), button) << qPrintable(caption);
    }
}

TEST(MessageDlg, CloseButtonGivesNoAnswer)
{
    VeskMessageDlg box;
    box.addButton(QMessageBox::Yes, true);
    QTimer::singleShot(0, named<QAbstractButton>(box, "closeButton"), &QAbstractButton::click);
    // Closing gives NoButton and not the answer of the only button, although that one is the
    // default.
    EXPECT_EQ(box.exec(), QMessageBox::NoButton);
}

TEST(MessageDlg, ShowsALongNameThatLooksLikeMarkupWhole)
{
    // 249 characters without a space, so the lines have to be broken inside the name.
    const QString text = "<h1>" + QString("name").repeated(60) + ".docx";
    QWidget parent;
    VeskMessageDlg box(&parent);
    box.setFixedWidth(454);
    box.setWrappedContent(text);
    box.addButton(QMessageBox::Ok, true);
    showActive(box);

    const QLabel *label = named<QLabel>(box, "ContentLabel");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Newlines are all that wrapping may add: with them removed, the text is the original again,
    // "<h1>" included.
    EXPECT_EQ(label->text().remove('\n'), text);
    for (const QString &line : label->text().split('\n'))
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width());
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

TEST(MessageDlg, OnlyTheLeftButtonDragsIt)
{
    VeskMessageDlg box;
    showActive(box);
    const QPoint start = box.pos();
    // The right button comes first and must leave the box in place, so start holds for both
    // rounds.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        // The local position stays at zero and only the global one changes, from (50, 50) to (60,
        // 70), a drag by (10, 20).
        QMouseEvent press(QEvent::MouseButtonPress, {}, QPoint(50, 50), button, button, {});
        QMouseEvent move(QEvent::MouseMove, {}, QPoint(60, 70), Qt::NoButton, button, {});
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &move);
        EXPECT_EQ(box.pos() - start, button == Qt::LeftButton ? QPoint(10, 20) : QPoint());
    }
}

TEST(PlainText, ALineBreaksAfterTheLastWordThatFits)
{
    const struct
    {
        QString line;
        // The number of characters that fit. With 15, "failed to downl" fits and the break goes
        // back to the space at 9, so end is 9 and next is 10. With 9, the space just after the
        // limit serves. With 19, the whole line fits and nothing is left.
        int fitting;
        // White space between the two is dropped, as with the three spaces after "two". A line
        // without a usable space is cut at the limit: leading spaces do not count, as they would
        // leave the first part blank, nor does a no-break space.
        QString first, rest;
    } cases[] = {
        {"failed to download.", 15, "failed to", "download."},
        {"failed to download.", 9, "failed to", "download."},
        {"failed to download.", 19, "failed to download.", ""},
        {"two   spaces", 7, "two", "spaces"},
        {"/home/u/very/long/path.docx", 10, "/home/u/ve", "ry/long/path.docx"},
        {"  indented", 5, "  ind", "ented"},
        {"Nr.\u00a012 of", 5, "Nr.\u00a01", "2 of"},
        {"会议\u3000记录", 3, "会议", "记录"},
    };
    for (const auto &c : cases) {
        const LineBreak at = lineBreak(c.line, c.fitting);
        EXPECT_EQ(c.line.left(at.end), c.first) << qPrintable(c.line) << ", " << c.fitting;
        EXPECT_EQ(c.line.mid(at.next), c.rest) << qPrintable(c.line) << ", " << c.fitting;
    }
}

TEST(PlainText, WideLinesBreakBetweenWordsWhereTheyHaveThem)
{
    const QFontMetricsF metrics{QFont()};
    // Room for the first 15 characters, so the break falls after "failed to". The newline already
    // in the text stays.
    const qreal width = metrics.horizontalAdvance("failed to downl");
    EXPECT_EQ(breakWideLines("failed to download.\nnormal", metrics, width),
              "failed to\ndownload.\nnormal");
    const QString path(40, 'x');
    const QStringList pieces = breakWideLines(path, metrics, width).split('\n');
    EXPECT_GT(pieces.size(), 1);
    // A cut inside a word drops nothing, unlike a break at a space.
    EXPECT_EQ(pieces.join(""), path);
    for (const QString &piece : pieces)
        EXPECT_LE(metrics.horizontalAdvance(piece), width);
}

TEST(PlainText, LinesAreNeverCutInsideACharacter)
{
    // One character made of two QChars, which a cut between them would destroy.
    const QString face = QString::fromUcs4(U"\U0001F600");
    const QFontMetricsF metrics{QFont()};

    // Nothing fits into a width of 1, yet each line takes one whole character, and "e" keeps its
    // accent. The newline at the start goes here, while the text below, which needs no break,
    // keeps its own.
    EXPECT_EQ(breakWideLines("\n" + face + face + "\n\ne\u0301", metrics, 1),
              face + "\n" + face + "\n\ne\u0301");
    EXPECT_EQ(breakWideLines("\nfits", metrics, 500), "\nfits");
}

TEST(PlainText, ToolTipShowsMarkupLiterally)
{
    EXPECT_EQ(plainToolTip("R&D 1 < 2.docx"), "R&D 1 < 2.docx");
    // These would be taken for rich text and need escaping. The two spaces must survive as well,
    // which HTML would otherwise merge into one.
    for (const QString text : {"<img src=x>  a.docx", "a&lt;b.docx"})
        EXPECT_EQ(QTextDocumentFragment::fromHtml(plainToolTip(text)).toPlainText(), text);
}

// So that no name can pass for another, nor turn its own suffix around.
TEST(PlainText, ANameShowsWhatWouldReorderBreakOrHideItAsVisibleMarks)
{
    const struct
    {
        // Control characters below U+0020 show as the symbol at U+2400 plus their code, so U+000A
        // becomes U+240A, and U+007F becomes U+2421. The others show their code in angle brackets;
        // a surrogate pair gives one mark, not two.
        QString name, shown;
    } cases[] = {
        {"plain name.docx", "plain name.docx"},
        {"inv\u202excod.exe", "inv<U+202E>xcod.exe"},
        {"\u202a\u202b\u202c\u202d", "<U+202A><U+202B><U+202C><U+202D>"},
        {"\u2066\u2067\u2068\u2069", "<U+2066><U+2067><U+2068><U+2069>"},
        {"a\u200eb\u200fc\u061c", "a<U+200E>b<U+200F>c<U+061C>"},
        {"two\nlines\r.txt", "two\u240alines\u240d.txt"},
        {"tab\t.txt", "tab\u2409.txt"},
        {QString("nul") + QChar(0x01) + "\x7f", "nul\u2401\u2421"},
        {"next\u0085line\u2028\u2029", "next<U+0085>line<U+2028><U+2029>"},
        {"a\u200bb\u2060c\ufeffd\u00ade", "a<U+200B>b<U+2060>c<U+FEFF>d<U+00AD>e"},
        {QString("tag") + QChar(0xdb40) + QChar(0xdc41) + ".txt", "tag<U+E0041>.txt"},
        // The joiners are shapes of the letters around them.
        {"می\u200cخواهم \U0001f469\u200d\U0001f4bb", "می\u200cخواهم \U0001f469\u200d\U0001f4bb"},
        {"عربي.docx", "عربي.docx"},
        {"😀 e\u0301.txt", "😀 e\u0301.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownName(c.name), c.shown) << qPrintable(c.shown);
    EXPECT_NE(shownName("a\nb"), shownName("a b"));
}

// An editor shows the marks, and the user edits the name that they stand for; what still stands for
// a character is still drawn as a mark, and nothing that the user typed is.
TEST(PlainText, AnEditOfTheShownNameKeepsTheCharactersThatTheMarksStandFor)
{
    const QString name = "inv\u202excod.exe";
    // The hidden character is at index 3 and shows as the 8 characters "<U+202E>".
    const QVector<TextRun> mark = {{3, 8}};
    const struct
    {
        QString edited, result;
        // Places in the edited text, not in the name: an "x" typed in front moves the mark from 3
        // to 4.
        QVector<TextRun> marks;
    } cases[] = {
        {"inv<U+202E>xcod.exe", name, mark},
        {"xinv<U+202E>xcod.exe", "xinv\u202excod.exe", {{4, 8}}},
        {"inv<U+202E>xcod2.exe", "inv\u202excod2.exe", mark},
        {"invxcod.exe", "invxcod.exe", {}},               // the mark taken out whole
        {"inv<U+202Excod.exe", "inv<U+202Excod.exe", {}}, // cut into: what shows is what it is
        {"inv<U+202E><U+202E>xcod.exe", "inv\u202e<U+202E>xcod.exe", mark}, // one typed after it
        {"new.docx", "new.docx", {}},
        {"", "", {}},
    };
    EXPECT_EQ(markedName(name).marks, mark);
    for (const auto &[edited, result, marks] : cases) {
        // Both functions are given the old name, since the edited text alone cannot tell a mark
        // from the same characters typed by the user.
        EXPECT_EQ(editedName(name, edited), result) << qPrintable(edited);
        EXPECT_EQ(editedNameMarks(name, edited), marks) << qPrintable(edited);
    }
    // A control symbol counts as a mark too and turns back into the newline, while the "c" typed
    // after it is kept.
    EXPECT_EQ(editedName("a\nb", "a\u240abc"), "a\nbc");
    EXPECT_EQ(editedName("tag" + QString::fromUcs4(U"\U000e0041"), "tag<U+E0041>s"),
              "tag" + QString::fromUcs4(U"\U000e0041") + "s");
}

// What an ellipsis leaves of a mark is still drawn as one, in its new place.
TEST(PlainText, AnElidedNameKeepsWhatIsLeftOfItsMarks)
{
    // The text shown has 96 characters: 40, a mark of 8, 40 more and another mark of 8.
    const MarkedText name = markedName(QString(40, 'x') + "\u202e" + QString(40, 'y') + "\u200b");
    const QFontMetrics metrics(QApplication::font());
    for (const Qt::TextElideMode mode : {Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideRight}) {
        // Steps of 37 pixels let the ellipsis fall before, inside and after the marks, and the
        // widest ones may leave the text whole.
        for (int width = 20; width < metrics.horizontalAdvance(name.text) + 20; width += 37) {
            const MarkedText elided = name.elided(metrics, mode, width);
            EXPECT_EQ(elided.text, metrics.elidedText(name.text, mode, width));
            for (const TextRun &mark : elided.marks) {
                const QString drawn = elided.text.mid(mark.start, mark.length);
                // What is left of a mark has to be a piece of the two marks' text. An empty run is
                // ruled out separately, because contains() is true for an empty string.
                EXPECT_TRUE(QString("<U+202E><U+200B>").contains(drawn) && !drawn.isEmpty())
                    << qPrintable(elided.text) << ' ' << mark.start << ' ' << mark.length;
            }
            // A mark that came through whole must still be covered by a run; with no runs at all
            // the loop above would check nothing.
            if (elided.text.contains("<U+202E>")) {
                EXPECT_FALSE(elided.marks.isEmpty()) << qPrintable(elided.text);
            }
        }
    }
}
