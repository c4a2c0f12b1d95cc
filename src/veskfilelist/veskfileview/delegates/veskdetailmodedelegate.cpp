/*
 * Lays out, paints and hit-tests rows with columns, taking the column positions from the header of
 * the view in the style option. Section 0 holds icon and name, the last one the buttons, and those
 * between hold texts from cellText. Painting and clicks share calcItemRects and calcButtonRects,
 * so a change there moves what is drawn and what is hit together. A left click goes to a button's
 * signal at once or, on a name armed for renaming, to itemNameClicked after the double-click
 * interval. Without a header that has sections, drawItem paints nothing and clicks are left alone.
 */
#include "veskdetailmodedelegate.h"

#include "cloud/veskcloudfileiteminfo.h"
#include "common/featureswitches.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "widgets/dpiscaling.h"
#include "widgets/plaintext.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

using namespace VeskFileListUtil;

namespace {

constexpr int NameSection = 0;

// Sizes at 100 %.
constexpr int RowHeight = 22;
constexpr int IconIndent = 8;
constexpr int IconTextSpacing = 6;
constexpr int NameExtent = 10; // how far a name's hit area reaches past its text
constexpr int ButtonsRightMargin = 8;
constexpr int ButtonSpacing = 12;
constexpr int MinimumTitleHeight = 18;
// Left, top, right, bottom: 16 stay free at the right end of the row, and 1 below it parts it from
// the next.
constexpr QMargins BackgroundMargins{0, 0, 16, 1};
constexpr QMargins GroupTitleMargins{5, 2, 8, 0};
constexpr int ItemSpacing = 7;

// The cast also gives null for an option without a widget or with one of another type, so callers
// have to test the result.
const VeskFileListView *viewOf(const QStyleOptionViewItem &option)
{
    return qobject_cast<const VeskFileListView *>(option.widget);
}

// Null unless it has a section.
const VeskFileListViewHeader *headerOf(const QStyleOptionViewItem &option)
{
    const VeskFileListView *view = viewOf(option);
    return view && view->header() && view->header()->count() > 0 ? view->header() : nullptr;
}

// The header must have a section, as the index is count() - 1; headerOf gives null for an empty
// one. With a single section this is the name's cell too.
QRect buttonsCell(const VeskFileListViewHeader &header, const QRect &row)
{
    return header.cellRect(row, header.count() - 1);
}

} // namespace

// An item that takes no room gets an empty size before its grouping is looked at. An index without
// an item is sized like a plain row.
QSize VeskDetailModeDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (const FileInfo *item = VeskAbstractListContentModel::itemOf(index)) {
        if (takesNoRoom(*item))
            return {0, 0};
        if (item->grouped)
            return {smallIconSizeHint().width(), dpiScaledInt(GroupTitleHeight)};
    }
    const VeskFileListViewHeader *header = headerOf(option);
    // The row spans all columns, even past the viewport: an option 500 wide with a header 700 long
    // gives 700. Without a header the option's width stands.
    return {qMax(option.rect.width(), header ? header->length() : 0), dpiScaledInt(RowHeight)};
}

VeskDetailModeDelegate::ItemRects
VeskDetailModeDelegate::calcItemRects(const QRect &rect, const QModelIndex &index) const
{
    if (!rect.isValid())
        return {};

    // The free strip at the right belongs to the end of the row, not to this cell, which has a
    // neighbour there.
    QMargins background = backgroundMargins();
    background.setRight(0);
    QMargins content = contentMargins();
    content.setLeft(dpiScaledInt(IconIndent));

    ItemRects rects;
    rects.text = rect - background - content;
    // The icon is placed before the left edge moves, since it is aligned in the full content area.
    // The text then starts 6 past the icon's last pixel in column 0, and elsewhere 6 past the
    // indent, which is 8 + 6 = 14 from the cell's left at 100 %.
    rects.icon = vuiopt::calcSubRect(rects.text, smallIconSizeHint(), Qt::AlignLeft);
    rects.text.setLeft((index.column() == 0 ? rects.icon.right() : rects.text.left())
                       + dpiScaledInt(IconTextSpacing));
    return rects;
}

// With a header, textRect supplies just the vertical extent: the horizontal one comes from the
// name section, and the margins are taken off here. With a null or empty header, textRect must be
// the text area from calcItemRects already and is used as it is.
VeskDetailModeDelegate::TextRects
VeskDetailModeDelegate::calcTextRects(const QHeaderView *header, const QRect &textRect,
                                      const QModelIndex &index) const
{
    QRect cell = textRect;
    if (header && header->count() > 0) {
        cell.moveLeft(header->sectionViewportPosition(NameSection));
        cell.setWidth(header->sectionSize(NameSection));
        cell = calcItemRects(cell, index).text;
    }

    const int nameWidth = QFontMetrics(themeFont(VDrawHelper::Prop_Title))
                              .horizontalAdvance(index.data(DisplayNameRole).toString());
    // This is what counts as a hit on the name. At 100 %, a name 80 wide in a cell of 200 gets 90,
    // and one 300 wide gets the cell's 200.
    QRect name = cell;
    name.setWidth(qMin(cell.width(), nameWidth + dpiScaledInt(NameExtent)));
    return {name, cell};
}

VeskDetailModeDelegate::ButtonRects VeskDetailModeDelegate::calcButtonRects(const QRect &cell) const
{
    if (!cell.isValid())
        return {};

    // The mirror image of calcItemRects: here the strip at the row's right end counts, and the
    // left background margin does not.
    QMargins background = backgroundMargins();
    background.setLeft(0);
    QMargins content = contentMargins();
    content.setRight(dpiScaledInt(ButtonsRightMargin));
    QRect area = cell - background - content;

    // Right-aligned where there is room; in a narrow cell the two end up on top of each other.
    const QSize size = smallIconSizeHint();
    const int gap = dpiScaledInt(ButtonSpacing);
    // QRect::right() is the last pixel, not the one after it. With icons 16 wide at 100 %, the
    // left edge goes to right - 44 unless the cell starts further right. The pin then covers
    // offsets 0 to 15, and the other button starts at 15 + 12 = 27.
    area.setLeft(qMax(area.left(), area.right() - gap - 2 * size.width()));
    const QRect pin = vuiopt::calcSubRect(area, size, Qt::AlignLeft);
    // With the same icons, an area 28 wide fails this test, as its last offset is 27, and both
    // buttons are then placed in the same area.
    if (area.left() + size.width() + gap <= area.right())
        area.setLeft(pin.right() + gap);
    return {pin, vuiopt::calcSubRect(area, size, Qt::AlignLeft)};
}

// Goes by buttonAt, so a position inside the rectangle of a button that the item lacks is no hit.
bool VeskDetailModeDelegate::isButtonHit(const QPoint &pos, const QRect &itemRect,
                                         const QModelIndex &index,
                                         const QStyleOptionViewItem &option) const
{
    return buttonAt(pos, itemRect, index, option) != NoPart;
}

// The theme states the limits in characters, each taken to be as wide as an 'x'. With an 'x' of 7
// and limits of 10 and 40, a title 50 wide gets 70 and one 500 wide gets 280.
VeskDetailModeDelegate::TitleStyle VeskDetailModeDelegate::titleStyle(const QRect &titleRect) const
{
    const QFont font = themeFont(VDrawHelper::Prop_Title);
    const QFontMetrics metrics(font);
    // The font is scaled already.
    const auto widthOfChars = [&](const QString &hint) {
        return VDrawHelper::getHintFromTheme(themeClass(), hint) * metrics.horizontalAdvance('x');
    };
    const int width = qBound(widthOfChars("renameeditor-min"), titleRect.width(),
                             widthOfChars("renameeditor-max"));
    return {{width, qMax(metrics.height(), dpiScaledInt(MinimumTitleHeight))}, font};
}

// The type in the variant picks the branch, and the role then decides whether there is a text. A
// model that changes the type of a role, for example to a signed 64-bit size, therefore leaves
// that column blank, as does a role without data.
QString VeskDetailModeDelegate::cellText(const QModelIndex &index, int role)
{
    const QVariant value = index.data(role);
    const int kind = index.data(KindRole).toInt();
    switch (value.userType()) {
    case QMetaType::Int:
        return role == KindRole ? itemKindName(kind) : QString();
    case QMetaType::ULongLong:
        return role == SizeRole && (kind & FileMask) ? formatFileSize(value.toULongLong())
                                                     : QString();
    case QMetaType::QString:
        // A cloud item shows its LocationPathRole in the path column; other strings, names among
        // them, pass unchanged.
        return (role == PathRole && (kind & CloudMask) ? index.data(LocationPathRole) : value)
            .toString();
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        // A time of 0 ms since the epoch is treated like an invalid one, so the cell stays blank
        // instead of showing a date around 1970.
        return time.isValid() && time.toMSecsSinceEpoch() != 0 ? formatDateTime(time) : QString();
    }
    default:
        return {};
    }
}

// Column 0 stands for the whole row: the section that was hit follows from the position, not from
// the index. Once the first test is passed the result is true, even if the click hit nothing.
bool VeskDetailModeDelegate::handleMouseRelease(QMouseEvent *event,
                                                const QStyleOptionViewItem &option,
                                                const QModelIndex &index)
{
    const VeskFileListViewHeader *header = headerOf(option);
    if (event->button() != Qt::LeftButton || index.column() != 0 || !header)
        return false;
    // Under a hidden header drawItem paints no buttons, so none may react here.
    if (!header->isVisible())
        return true;

    if (!header->isSectionHidden(NameSection) && isRenameArmed(index)) {
        const QRect text = calcItemRects(header->cellRect(option.rect, NameSection), index).text;
        // The header is null because text has lost its margins already; with a header the vertical
        // ones would come off twice.
        if (calcTextRects(nullptr, text, index).name.contains(event->pos())) {
            reportNameClickLater(index);
            return true;
        }
    }

    const ItemPart button = buttonAt(event->pos(), option.rect, index, option);
    // buttonAt does not look at isDocCenterMode, so the mode in which drawItem leaves out the pin
    // is tested here again.
    if (button == PinButtonPart && !isDocCenterMode())
        emit pinButtonClicked(index);
    else if (button == MoreButtonPart)
        emit menuButtonClicked(index);
    return true;
}

bool VeskDetailModeDelegate::showToolTip(QAbstractItemView *view,
                                         const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    const VeskFileListViewHeader *header = headerOf(option);
    if (!view || !header)
        return false;

    // The call brings no position, so the cursor is asked. Outside the name's cell the buttons
    // decide, and for the middle sections buttonAt gives NoPart.
    const QPoint pos = view->viewport()->mapFromGlobal(QCursor::pos());
    QRect area = header->cellRect(option.rect, NameSection);
    QString text;
    if (area.contains(pos)) {
        text = shownName(columnText(index, header->sectionRole(NameSection)));
    } else {
        area = buttonsCell(*header, option.rect);
        text = partToolTip(index, buttonAt(pos, option.rect, index, option));
    }

    // A tip still showing from another place is taken down when there is nothing to say here.
    if (text.isEmpty() || !header->isVisible())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), plainToolTip(text), view, area);
    return true;
}

QMargins VeskDetailModeDelegate::backgroundMargins() const
{
    return VLiteStyle::dpiScaledMargins(BackgroundMargins);
}

QMargins VeskDetailModeDelegate::contentMargins() const
{
    return VLiteStyle::dpiScaledMargins(provider::DetailsContentMargins);
}

QMargins VeskDetailModeDelegate::groupTitleMargins() const
{
    return VLiteStyle::dpiScaledMargins(GroupTitleMargins);
}

int VeskDetailModeDelegate::itemSpacing() const
{
    return dpiScaledInt(ItemSpacing);
}

void VeskDetailModeDelegate::drawBackground(QPainter *painter,
                                            const QStyleOptionViewItem &option) const
{
    drawThemedBackground(painter, option, smallIconSizeHint().width());
}

// The stages need more and more: a group title replaces the whole row, icon and name are painted
// under a hidden header too, and the other texts and the buttons need a visible one.
void VeskDetailModeDelegate::drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const VeskFileListViewHeader *header = headerOf(option);
    if (!header)
        return;
    if (index.data(IsGroupedRole).toBool()) {
        drawGroupTitle(painter, option, index, calcGroupTitleRects(option.rect, index));
        return;
    }

    if (!header->isSectionHidden(NameSection)) {
        const ItemRects rects = calcItemRects(header->cellRect(option.rect, NameSection), index);
        drawIconOrThumbnail(painter, option, rects.icon);
        // The icon stays during editing, but the name would be painted where its editor is.
        if (!isTitleEditingFor(&option))
            drawColumnText(painter, option, rects.text, DisplayNameRole);
    }
    if (!header->isVisible())
        return;

    // On the name's baseline, which stays clear of the gap between rows.
    const QRect row = option.rect.adjusted(0, 0, 0, -backgroundMargins().bottom());
    // Leaves out the name and the button section: four sections give 1 and 2, two or fewer give
    // none.
    for (int section = NameSection + 1; section < header->count() - 1; ++section) {
        drawColumnText(painter, option, header->cellRect(row, section) - contentMargins(),
                       header->sectionRole(section));
    }

    // Besides the row under the mouse, the one that isMenuIndex holds for keeps its buttons after
    // the mouse has left it.
    if (!(option.state & QStyle::State_MouseOver) && !isMenuIndex(index))
        return;
    const ButtonRects buttons = calcButtonRects(buttonsCell(*header, option.rect));
    if (isPinAllowed(index) && !isDocCenterMode())
        drawRowButton(painter, option, buttons.pin, "esk_filelist_fixed", PinButtonPart);
    if (isMoreButtonApplicable(option, index))
        drawRowButton(painter, option, buttons.more, "esk_filelist_more", MoreButtonPart);
}

// The text and colour come from option.index, so the option must belong to the item being painted.
// Changes go into a copy, which leaves the option fit for the next column.
void VeskDetailModeDelegate::drawColumnText(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QRect &rect, int role) const
{
    QStyleOptionViewItem cell = withThemeFont(option, VDrawHelper::Prop_Text);
    cell.text = cellText(option.index, role);
    cell.textElideMode = Qt::ElideMiddle;
    drawElidedText(painter, cell, rect,
                   role == DisplayNameRole
                       ? nameColor(option.index)
                       : themeColor(option.index, QStringLiteral("text-other-info")));
}

void VeskDetailModeDelegate::drawRowButton(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QRect &rect, const QString &iconName,
                                           ItemPart part) const
{
    if (!rect.isValid())
        return;
    // The hover background has to come first, or it would cover the icon.
    if (isPartHovered(option, part)) {
        VDrawHelper::VDrawBackGroundExArgs underTheMouse;
        underTheMouse.hoverOnly = true;
        VDrawHelper::drawBackGround(painter, rect, themeClass() + "_btnbg", &option, underTheMouse);
    }
    drawButton(painter, option, rect, iconName, part, !isMenuIndex(option.index), false);
}

ItemPart VeskDetailModeDelegate::buttonAt(const QPoint &pos, const QRect &itemRect,
                                          const QModelIndex &index,
                                          const QStyleOptionViewItem &option) const
{
    const VeskFileListViewHeader *header = headerOf(option);
    if (!header || itemRect.isNull())
        return NoPart;

    // Being inside a rectangle is not enough, the item must have the button as well. Where the
    // rectangles coincide, an item without a pin still reaches the second test.
    const ButtonRects buttons = calcButtonRects(buttonsCell(*header, itemRect));
    if (buttons.pin.contains(pos) && isPinAllowed(index))
        return PinButtonPart;
    if (buttons.more.contains(pos) && isMoreButtonApplicable(option, index))
        return MoreButtonPart;
    return NoPart;
}

// Not before it is certain that the click is not the first of a double click, which disarms the
// row.
void VeskDetailModeDelegate::reportNameClickLater(const QModelIndex &index)
{
    // With the delegate as context, the call is dropped if the delegate is destroyed during the
    // wait. The persistent index follows its row when rows move; if the row is removed it turns
    // invalid, has no data, and counts as not armed.
    QTimer::singleShot(QApplication::doubleClickInterval(), this,
                       [this, row = QPersistentModelIndex(index)] {
                           if (isRenameArmed(row))
                               emit itemNameClicked(row);
                       });
}

bool VeskDetailModeDelegate::isPinAllowed(const QModelIndex &index)
{
    // Without the test for an empty path, an item that has none would pass for a standard folder
    // whenever one of those paths is empty too.
    const QString path = index.data(FilePathRole).toString();
    const bool isStandardFolder =
        !path.isEmpty() && (path == desktopPath() || path == documentsPath());
    return (index.data(KindRole).toInt() & FolderLikeMask) && index.data(CanPinRole).toBool()
           && index.data(VirtualTypeRole).toInt() != CloudVirtualType::CompanySpecialGroup
           && !isStandardFolder && isSupportPinFavorite() && isCloudDocsEnabled();
}

// An option without a VeskFileListView counts as not showing the recent list, so a valid index has
// the button there.
bool VeskDetailModeDelegate::isMoreButtonApplicable(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index)
{
    const VeskFileListView *view = viewOf(option);
    return index.isValid() && !(view && view->isRecentListShown());
}

// Asked at the release and again after the wait, so clearing the flag in between cancels the
// report.
bool VeskDetailModeDelegate::isRenameArmed(const QModelIndex &index)
{
    return index.data(CanRenameRole).toBool() && index.data(RenameFlagRole).toBool();
}
