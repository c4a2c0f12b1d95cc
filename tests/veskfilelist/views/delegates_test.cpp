/*
 * Checks how rows and tiles are measured, painted and clicked, by putting a few made-up items into
 * a rig that joins model, proxy, view and delegates. Geometry is read from the delegates for given
 * rectangles or from the laid-out view, and painting is judged by comparing grabbed images with
 * each other. Mouse input goes to points taken from the same geometry calls, so a button that
 * shifts takes its click along. The rig's mode decides whether rows or tiles are laid out, so the
 * mode is set before rectangles are asked for.
 */
#include "support/filelistrig.h"
#include "support/testing.h"
#include "veskfilelist/veskfileview/delegates/textwidthtable.h"
#include "veskfilelist/veskfileview/delegates/thumbnailplacement.h"

#include <QTextDocument>
#include <QToolTip>

using test::FileListRig;

namespace {

// A cloud file in the middle of a transfer, the state in which the tile's cancel button reports a
// click.
FileInfo download(const QString &name)
{
    FileInfo item = test::item(name, CloudFileKind);
    item.details.edit().fileState = CloudState::Downloading;
    item.details.edit().progress = 25;
    return item;
}

TEST(Delegates, PartsLieWhereTheyBelong)
{
    const FileListRig rig({download("a")});
    // The rectangle starts at the origin, so results read as offsets. A QRect made of two points
    // includes both corners: the text runs from x 29 to 290, is 262 wide and ends 10 pixels before
    // the row's last column, 300.
    const auto row = rig.detail->calcItemRects({0, 0, 301, 22}, rig.row(0));
    EXPECT_EQ(row.icon.left(), 8);
    EXPECT_EQ(row.text, QRect(QPoint(29, 0), QPoint(290, 20)));
    // The left edge is 600 here, which shows that the buttons follow their cell: they start 12 and
    // 39 pixels into it.
    const auto buttons = rig.detail->calcButtonRects({600, 0, 81, 22});
    EXPECT_EQ(buttons.pin.left(), 612);
    EXPECT_EQ(buttons.more.left(), 639);

    // The icon is centred across the tile: 25 + 40 + 25 = 90.
    const auto tile = rig.cover->calcItemRects({0, 0, 90, 96}, rig.row(0));
    EXPECT_EQ(tile.icon, QRect(25, 7, 40, 40));
    EXPECT_EQ(tile.text.topLeft(), QPoint(7, 52));
    EXPECT_EQ(tile.cancel, QRect(8, 37, 16, 16));
    EXPECT_EQ(tile.badge, QRect(67, 6, 16, 16));
    EXPECT_EQ(rig.cover->colorMarksWidth(0x3f), 61);
}

TEST(Delegates, EveryKindOfRowHasItsSizeAndPaintsFromTheTheme)
{
    // The expected heights below go by the place in this list, so items may only be added at its
    // end. The first six have a height to check; the link, the thumbnail and the download are
    // there to be painted.
    FileInfoList items = test::items({"0", "1" + QString(200, 'x'), "2", "3", "4/", "5", "6", "7"});
    items[2].kind = CloudFileKind;
    items[2].details.edit().cloudMark = 0x25;
    items[3].available = false;
    items[4].available = false;
    items[5].grouped = true;
    items[6].isLink = true;
    items[7].details.edit().thumbnail = QPixmap(300, 2);
    items.append(download("8"));
    FileListRig rig(items);
    VeskFileListUtil::setSupportPinFavorite(true);

    // A tile grows by 18 pixels for each further line of its name: 78 + 2 * 18 = 114 for the long
    // name, which stops at three lines. The missing file takes no room, while the missing folder
    // keeps its full height, and a title row is 28 high in all modes.
    const std::pair<int, QList<int>> cases[] = {
        {provider::DetailsMode, {22, 22, 22, 0, 22, 28}},
        {provider::CoverMode, {78, 114, 96, 0, 78, 28}},
        {provider::LargeIconsMode, {134, 170, 134, 0, 134, 28}},
        {provider::ExtraLargeIconsMode, {294, 330, 294, 0, 294, 28}},
    };
    rig.window.resize(1400, 1400);
    for (const auto &[mode, heights] : cases) {
        rig.setMode(mode);
        for (int row = 0; row < heights.size(); ++row) {
            // The heights belong to source rows, but the view knows proxy rows, so the index is
            // mapped before it is measured or hovered.
            const QModelIndex index = rig.proxy.mapFromSource(rig.model.index(row));
            EXPECT_EQ(rig.view->visualRect(index).height(), heights[row]) << mode << ", " << row;
            rig.hover(rig.buttons(index.row()).pin.center());
            rig.window.grab(); // warns of what the theme lacks
        }
    }
}

TEST(Delegates, CellsShowWhatSuitsTheKind)
{
    FileInfoList items = {test::item("a", LocalFolderKind), test::item("b", CloudFileKind)};
    // Both items have a size, yet the folder's cell stays empty. For the file 1536 / 1024 gives
    // 1.50KB.
    items[0].size = items[1].size = 1536;
    items[0].modifyTime = QDateTime::fromSecsSinceEpoch(0);
    items[1].modifyTime = QDateTime({2020, 1, 2}, {3, 4});
    items[1].details.edit().locationPath = "My\\Plans";
    const test::ListModel model(items);
    const auto cells = [&](int row) {
        QStringList texts;
        for (const int role : {PathRole, ModifyTimeRole, SizeRole})
            texts += VeskDetailModeDelegate::cellText(model.index(row), role);
        return texts.join('|');
    };
    EXPECT_EQ(cells(0), "/folder||");
    EXPECT_EQ(cells(1), "My\\Plans|2020/01/02 03:04|1.50KB");
}

TEST(Delegates, WrappingBreaksBetweenWordsLosesNoLetterAndKeepsTheSuffix)
{
    // The rig needs no rows, since wrapping depends on the delegate alone. Each name comes with
    // what a break swallows: the space between words, or nothing in scripts and emoji that are
    // written without spaces.
    const FileListRig rig({});
    const std::pair<QString, QString> names[] = {
        {"Holiday photos 2026", " "}, {"link to Projects", " "}, {"تقريرالمبيعاتالسنويللشركة", ""},
        {"会议记录二〇二六年", ""},   {"😀😀😀😀😀😀😀", ""},
    };
    // The width of 76 is that of a 90 pixel tile less 7 pixels on both sides.
    const auto wrapped = [&](const QString &name, int lines) {
        QStringList texts;
        for (const MarkedText &line : rig.cover->wrappedName(name, 76, lines))
            texts.append(line.text);
        return texts;
    };
    for (const auto &[name, breaker] : names) {
        const QStringList lines = wrapped(name, 3);
        EXPECT_GT(lines.size(), 1);
        // Joining with a space restores the name only if breaks fell on spaces: a break inside
        // "Projects" would leave an extra space in it. An elided line would fail here too.
        EXPECT_EQ(lines.join(breaker), name);
    }
    const QString longName = QString(80, 'x') + ".docx";
    // 85 characters do not fit into three lines, so the last one is elided but must still end in
    // the suffix and the letter before it.
    EXPECT_TRUE(wrapped(longName, 3).at(2).endsWith("x.docx"));
    EXPECT_TRUE(wrapped(longName, 1).at(0).contains("x…"));
}

TEST(Delegates, ATileIsAsHighAsItsNameWrapsBetweenWords)
{
    const QStringList names{"Holiday photos 2026.docx", "link to Projects.docx", "a b c d e f g h",
                            "Plan\u00a0v2 for the whole of next year.docx"};
    FileListRig rig(test::items(names));
    rig.setMode(provider::CoverMode);
    // The height of a tile whose name takes one line. Three lines give 78 + 2 * 18 = 114.
    constexpr int OneLineTile = 78;
    constexpr int LineHeight = 18;
    for (int row = 0; row < names.size(); ++row) {
        // The line count comes straight from the wrapping and the height from the view's layout,
        // so the test fails as soon as measuring and painting wrap a name differently.
        const int lines = int(rig.cover->wrappedName(names[row], 76, 3).size());
        const QModelIndex index = rig.proxy.mapFromSource(rig.model.index(row));
        EXPECT_EQ(rig.view->visualRect(index).height(), OneLineTile + (lines - 1) * LineHeight)
            << qPrintable(names[row]);
    }
}

TEST(Delegates, AddedUpWidthsAgreeWithShapedOnes)
{
    // Adding up widths goes wrong where neighbours affect each other, so the texts hold kerning
    // pairs such as AV and To, joined Arabic letters, a combining accent and a character outside
    // the basic plane. One pixel of difference is allowed for rounding.
    const QFont font = QApplication::font();
    TextWidthTable table(font);
    for (const QString text : {"", "AVATAR To Yale, P.A.docx", "Übersicht Годовой",
                               "会议 IMG_01.jpg", "تقرير المبيعات", "e\u0301😀"})
        EXPECT_NEAR(table.width(text), QFontMetrics(font).horizontalAdvance(text), 1);
}

// Texts keep their shapes from one paint to the next; a row that changes still shows what a row
// that was so from the start shows.
TEST(Delegates, ARowThatChangesShowsItsNewNameElisionAndTint)
{
    // A folder, which stays in the list when it is unavailable. Its name is elided in all widths.
    const auto folder = [](const QString &name, bool available = true) {
        FileInfo item = test::item(name, LocalFolderKind);
        item.available = available;
        return item;
    };
    const QString name = "Quarterly figures of the whole company, final 1";
    const auto drawn = [](const FileListRig &rig) {
        return rig.view->viewport()->grab(rig.rect(0)).toImage();
    };
    // Paints the item in a rig of its own, which has never shown another name, state or width.
    // This is the picture that a changed row has to match.
    const auto drawnAs = [&](const FileInfo &item, int nameWidth) {
        FileListRig rig({item});
        rig.window.header()->resizeSection(0, nameWidth);
        return drawn(rig);
    };
    // The new name differs in its last character only, so the pictures can differ only if the
    // elided text still shows the end of the name. The first two changes keep the width of 200,
    // and the last changes nothing but the width.
    const struct
    {
        const char *change;
        FileInfo item;
        int nameWidth;
    } changes[] = {
        {"renamed", folder(QString(name).replace('1', '2')), 200},
        {"unavailable", folder(name, false), 200},
        {"narrowed", folder(name), 150},
    };
    for (const auto &[change, item, nameWidth] : changes) {
        FileListRig rig({folder(name)});
        rig.window.header()->resizeSection(0, 200);
        // This paint has to come before the change: it gives the delegate an old shape that it
        // could wrongly use again.
        const QImage before = drawn(rig);
        ASSERT_FALSE(before.isNull());
        rig.model.updateItem(item, rig.source(0));
        rig.window.header()->resizeSection(0, nameWidth);
        const QImage after = drawn(rig);
        EXPECT_NE(after, before) << change;
        EXPECT_EQ(after, drawnAs(item, nameWidth)) << change;
    }
}

TEST(Delegates, ThumbnailsFitOrAreCropped)
{
    const QRect area(0, 0, 100, 100);
    // With true the whole picture is fitted and never enlarged: 20x10 keeps its size and is
    // centred at (100 - 20) / 2 = 40 and (100 - 10) / 2 = 45, while 200x100 is halved to 100x50.
    EXPECT_EQ(placeThumbnail({20, 10}, area, true).target, QRect(40, 45, 20, 10));
    EXPECT_EQ(placeThumbnail({200, 100}, area, true).target, QRect(0, 25, 100, 50));
    // With false the area is filled, so the middle square of the picture is cut out. For 400x200
    // that is 200 wide and starts at (400 - 200) / 2 = 100.
    EXPECT_EQ(placeThumbnail({200, 100}, area, false).source, QRect(50, 0, 100, 100));
    EXPECT_EQ(placeThumbnail({400, 200}, area, false).source, QRect(100, 0, 200, 200));
}

TEST(Delegates, ButtonsReportOnlyWhereTheyApply)
{
    VeskFileListUtil::setSupportPinFavorite(true);
    FileListRig rig({test::item("a", LocalFolderKind), test::item("b"), download("c")});
    QSignalSpy pins(rig.detail, &VeskDetailModeDelegate::pinButtonClicked);
    QSignalSpy menus(rig.detail, &VeskDetailModeDelegate::menuButtonClicked);
    QSignalSpy doubleClicks(rig.view, &QAbstractItemView::doubleClicked);
    // Both rows get the same two clicks. The folder reports its pin button and the second item
    // does not, while the menu button reports for both.
    for (const int row : {0, 1}) {
        rig.click(rig.buttons(row).pin.center());
        rig.click(rig.buttons(row).more.center());
    }
    EXPECT_EQ(pins, (QList<QVariantList>{{rig.row(0)}}));
    EXPECT_EQ(menus.size(), 2);
    // A quick second click on a button must not pass for a double click on the row.
    QTest::mouseDClick(rig.view->viewport(), Qt::LeftButton, {}, rig.buttons(1).more.center());
    EXPECT_EQ(doubleClicks.size(), 0);

    rig.setMode(provider::CoverMode);
    QSignalSpy cancels(rig.cover, &VeskCoverModeDelegate::cancelUpDownButtonClicked);
    // The same spot is clicked on a tile without a transfer and on the one that is downloading;
    // just the latter may report.
    for (const int row : {1, 2})
        rig.click(rig.cover->calcItemRects(rig.rect(row), rig.row(row)).cancel.center());
    EXPECT_EQ(cancels, (QList<QVariantList>{{rig.row(2)}}));
}

TEST(Delegates, OnlyALoneClickOnTheSelectedNameAsksForRenaming)
{
    // The request for renaming has to wait until a second click can no longer follow. A short
    // interval keeps that wait, and with it the test, short.
    QApplication::setDoubleClickInterval(20);
    for (const int mode : {provider::DetailsMode, provider::CoverMode}) {
        FileListRig rig(test::items({"first", "second"}), mode);
        int asked = 0;
        QObject::connect(rig.detail, &VeskDetailModeDelegate::itemNameClicked, [&] { ++asked; });
        QObject::connect(rig.cover, &VeskCoverModeDelegate::singleFocusPressed, [&] { ++asked; });
        // Both points lie on the name: the text starts at x 29 in a row and at y 52 in a tile.
        const QPoint name = rig.rect(1).topLeft()
                            + (mode == provider::DetailsMode ? QPoint(40, 10) : QPoint(45, 60));
        // Waits 400 ms, well beyond the interval of 20 ms, for a request that must not come.
        const auto asksWithinTheClickWindow = [&] {
            return test::waitFor([&] { return asked > 0; }, 400);
        };

        // This click merely selects the row.
        rig.click(name);
        EXPECT_FALSE(asksWithinTheClickWindow()) << mode;
        // Now the row is selected and the click would ask, but the double click that follows has
        // to call the pending request off.
        rig.click(name);
        QTest::mouseDClick(rig.view->viewport(), Qt::LeftButton, {}, name);
        EXPECT_FALSE(asksWithinTheClickWindow()) << mode;
        rig.click(name);
        EXPECT_TRUE(test::waitFor([&] { return asked == 1; })) << mode;
    }
}

TEST(Delegates, ToolTipsShowMarkupAsItIs)
{
    FileInfo item = test::item("<h1>a");
    item.path = "<img src=x>";
    FileListRig rig({item});
    // Reads the tip as a rich text label would. Markup that was not escaped would be parsed here
    // and be gone from the plain text, so "<img src=x>" comes back only if it was escaped.
    const auto shownTip = [&] {
        const QPoint pos = rig.rect(0).topLeft() + QPoint(40, 10);
        QCursor::setPos(rig.view->viewport()->mapToGlobal(pos));
        QHelpEvent event(QEvent::ToolTip, pos, QCursor::pos());
        QApplication::sendEvent(rig.view->viewport(), &event);
        QTextDocument document;
        document.setHtml(QToolTip::text());
        return document.toPlainText();
    };
    // A row's tip shows the path, while a tile's tip starts with the name.
    EXPECT_EQ(shownTip(), "<img src=x>");
    rig.setMode(provider::CoverMode);
    EXPECT_TRUE(shownTip().startsWith("<h1>a"));
}

} // namespace

// A name that turns its own text around is drawn with its controls as marks, left to right, in
// rows and in tiles alike.
TEST(Delegates, ANameIsDrawnWithItsControlsAsMarks)
{
    const auto drawn = [](const QString &name, int mode) {
        FileListRig rig({test::item(name)}, mode);
        return rig.view->viewport()->grab(rig.rect(0)).toImage();
    };
    for (const int mode : {provider::DetailsMode, provider::CoverMode, provider::LargeIconsMode}) {
        // Neither turned around nor passing for a name that spells its mark.
        const QImage planted = drawn("inv\u202excod.exe", mode);
        // U+202E reverses what follows it: "xcod.exe" would read "exe.docx", and the whole name
        // would look like "invexe.docx". The two pictures must therefore differ.
        EXPECT_NE(planted, drawn("invexe.docx", mode)) << mode;
        EXPECT_NE(planted, drawn("inv<U+202E>xcod.exe", mode)) << mode;
        // The same for a line break, which must not look like a name that really contains the
        // symbol for it.
        EXPECT_NE(drawn("two\nlines.txt", mode), drawn("two\u240alines.txt", mode)) << mode;
    }
}
