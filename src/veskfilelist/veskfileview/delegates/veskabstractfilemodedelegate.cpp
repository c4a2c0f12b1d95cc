// Geometry, texts and events. The painting is in veskabstractfilemodedelegate_paint.cpp.

#include "veskabstractfilemodedelegate.h"

#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskfileview/models/plainrows.h"
#include "widgets/dpiscaling.h"
#include "widgets/iconsizes.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>
#include <vyn/product.h>

#include <QAbstractItemView>
#include <QMouseEvent>

using namespace VeskFileListUtil;

namespace {

// Two presses within this time are a double click, whatever the desktop's setting.
constexpr int ClickWindowMs = 300;

// Of a row, for each step of the wheel.
constexpr qreal WheelScrollFactor = 0.3;

// Sizes at 100 %.
constexpr int GroupTitleTextHeight = 20;
constexpr QSize TitleSize{250, 20};
constexpr int IconSize = 64;
constexpr int ItemSpacing = 6;
constexpr int IconTextSpacing = 4;
constexpr int ColorMarkOverlap = 3; // beyond a quarter of a mark
// A click on a cell this narrow, beside the name, starts no renaming.
constexpr int MinimumRenameCellWidth = 20;

// Decides on the badge alone; calcStateBadgeRect() places the button beside it whether or not this
// holds.
bool showsStateBadge(const QModelIndex &index)
{
    return VeskAbstractFileModeDelegate::isTransferring(index) && index.data(AvailableRole).toBool()
           && !(index.data(KindRole).toInt() & FolderLikeMask)
           && !index.data(CloudStateFlagRole).toBool()
           && vyn::product::isSupported(QStringLiteral("CloudDocOnline"))
           && !isMindMapOrFlowchartItem(index);
}

} // namespace

VeskAbstractFileModeDelegate::VeskAbstractFileModeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    m_viewModeParams.mode = provider::DetailsMode;
    // The press timer runs after a press that cannot start a rename, the focus timer after a
    // release that may have started one.
    for (QTimer *timer : {&m_pressTimer, &m_focusTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(ClickWindowMs);
    }
    connect(&m_focusTimer, &QTimer::timeout, this,
            &VeskAbstractFileModeDelegate::onSingleFocusPress);
}

void VeskAbstractFileModeDelegate::setDrawingProps(VeskFileListDrawingProps *props)
{
    m_drawingProps = props;
    // Null is accepted and leaves the delegate without props; there is then nothing to register
    // with.
    if (!props)
        return;
    props->registerThemeClass(themeClass(), VeskFileListDrawingProps::TitleFont);
    props->registerThemeClass(themeClass(), VeskFileListDrawingProps::TextFont);
}

bool VeskAbstractFileModeDelegate::isTitleEditingFor(const QStyleOptionViewItem *option) const
{
    // Without an option this tells whether any title is being edited. With one, it tells whether
    // that item is the edited one, recognised by its focus.
    return m_titleEditing && (!option || (option->state & QStyle::State_HasFocus));
}

QSize VeskAbstractFileModeDelegate::pathIconSize() const
{
    // The empty size is spelt out because a default QSize is -1 by -1, which would falsify sums of
    // widths.
    return m_pathDisplay ? smallIconSize() : QSize(0, 0);
}

void VeskAbstractFileModeDelegate::cancelRenameClick()
{
    // Both halves must go: without the point a later release no longer matches, and without the
    // timer an earlier release no longer leads to the signal.
    m_pressPoint.reset();
    m_focusTimer.stop();
}

QSize VeskAbstractFileModeDelegate::sizeHint(const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    // The caller decides the size by filling in option.rect; the index has no influence.
    return option.rect.size();
}

bool VeskAbstractFileModeDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                             const QStyleOptionViewItem &option,
                                             const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || m_titleEditing)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The result is ignored and the event counts as handled, so the base class shows no tool tip
    // of its own even when showToolTip() shows none.
    showToolTip(view, option, index);
    return true;
}

qreal VeskAbstractFileModeDelegate::wheelScrollFactor() const
{
    return WheelScrollFactor;
}

VeskAbstractFileModeDelegate::TextRects
VeskAbstractFileModeDelegate::calcTextRects(const QHeaderView *, const QRect &,
                                            const QModelIndex &) const
{
    // Empty rectangles contain no point, so a delegate that does not override this never gets a
    // rename click.
    return {};
}

VeskAbstractFileModeDelegate::InfoRects
VeskAbstractFileModeDelegate::calcInfoRects(const QRect &, const QModelIndex &) const
{
    return {};
}

QRect VeskAbstractFileModeDelegate::calcColorMarkRect(const QRect &, const QModelIndex &) const
{
    return {};
}

VeskAbstractFileModeDelegate::GroupTitleRects
VeskAbstractFileModeDelegate::calcGroupTitleRects(const QRect &rect, const QModelIndex &index) const
{
    if (!index.isValid())
        return {};

    const QRect area = rect - groupTitleMargins();
    const int padding = dpiScaledInt(GroupTitlePadding);
    const bool heading = isListHeading(index);
    const QFontMetrics metrics(themeFont(heading ? "recent-title" : "grouptitle"));
    const int width = metrics.horizontalAdvance(index.data(FileNameRole).toString()) + 2 * padding;

    GroupTitleRects rects;
    // Only the vertical position and the size survive from the centring; the left edge is set
    // next.
    rects.title = vuiopt::calcCenterRect(area, {width, dpiScaledInt(GroupTitleTextHeight)});
    // The width includes a padding on either side. Moving a heading left by one padding therefore
    // lets its text, centred in the rectangle, begin at the edge of the area.
    rects.title.moveLeft(heading ? area.left() - padding
                                 : rect.left() + backgroundMargins().left());
    // Shortens a title that would run past the row; the left edge stays.
    rects.title.setRight(qMin(rects.title.right(), rect.right()));

    // With a padding of 8, a title ending at 100 in an area ending at 300 gets a line from 116 to
    // 300. A title ending at 290 would need a line from 306, which is invalid, so the line stays
    // empty.
    const QRect line(QPoint(rects.title.right() + 2 * padding, area.top()), area.bottomRight());
    if (!heading && line.isValid())
        rects.line = line;
    return rects;
}

VeskAbstractFileModeDelegate::ButtonRects
VeskAbstractFileModeDelegate::calcButtonRects(const QRect &) const
{
    return {};
}

bool VeskAbstractFileModeDelegate::isButtonHit(const QPoint &, const QRect &, const QModelIndex &,
                                               const QStyleOptionViewItem &) const
{
    return false;
}

VeskAbstractFileModeDelegate::TitleStyle
VeskAbstractFileModeDelegate::titleStyle(const QRect &) const
{
    return {VLiteStyle::dpiScaledSize(TitleSize), themeFont(VDrawHelper::Prop_Title)};
}

QSize VeskAbstractFileModeDelegate::smallIconSize()
{
    // The leading colons reach the free function. Without them the method would call itself
    // without end.
    return ::smallIconSize();
}

bool VeskAbstractFileModeDelegate::isTransferring(const QModelIndex &index)
{
    const int state = index.data(FileStateRole).toInt();
    return state == CloudState::Downloading || state == CloudState::Uploading;
}

bool VeskAbstractFileModeDelegate::isDriveRootFolder(const QModelIndex &index)
{
    return index.data(KindRole).toInt() == LocalFolderKind
           && isDriveRoot(index.data(FilePathRole).toString());
}

bool VeskAbstractFileModeDelegate::takesNoRoom(const FileInfo &item)
{
    return ::takesNoRoom(item);
}

bool VeskAbstractFileModeDelegate::hasColorMarks(const QModelIndex &index)
{
    return index.data(KindRole).toInt() == CloudFileKind && index.data(CloudMarkRole).toInt() != 0;
}

int VeskAbstractFileModeDelegate::colorMarksWidth(int marks) const
{
    const QList<int> values = colorMarkValues();
    // CloudMarkRole is a set of bits. Bits that match no value in colorMarkValues() take no room.
    const int count = int(
        std::count_if(values.cbegin(), values.cend(), [&](int value) { return marks & value; }));
    // The first mark takes a full icon, each further one only a step. With icons of 16 and a step
    // of 9, three marks take 16 + 2 * 9 = 34.
    return count == 0 ? 0 : smallIconSize().width() + colorMarkStep() * (count - 1);
}

int VeskAbstractFileModeDelegate::colorMarksWidth(const QModelIndex &index) const
{
    return hasColorMarks(index) ? colorMarksWidth(index.data(CloudMarkRole).toInt()) : 0;
}

QString VeskAbstractFileModeDelegate::infoText(const QModelIndex &index)
{
    const int kind = index.data(KindRole).toInt();
    QString time = index.data(ModifyTimeTextRole).toString();
    // Has to come before the next test, which would add a size to every cloud file.
    if (kind == CloudFileKind && isMindMapOrFlowchartItem(index))
        return time;
    if (kind == CloudFileKind || (kind == LocalFileKind && index.data(AvailableRole).toBool()))
        return QStringLiteral("%1  %2").arg(time, index.data(SizeTextRole).toString());
    return {};
}

QString VeskAbstractFileModeDelegate::columnText(const QModelIndex &index, int role)
{
    if (!index.isValid())
        return {};
    switch (role) {
    case KindRole:
        return itemKindName(index.data(KindRole).toInt());
    // This column tells where the item is, not what it is called.
    case DisplayNameRole:
        return itemLocationText(index);
    case SizeRole:
        return formatFileSize(index.data(SizeRole).toULongLong());
    case ModifyTimeRole:
        return formatRelativeTime(index.data(ModifyTimeRole).toDateTime());
    default:
        return {};
    }
}

QString VeskAbstractFileModeDelegate::partToolTip(const QModelIndex &index, int part)
{
    // Compared for equality, so the part must be a single one and not a combination such as
    // HoverStateRole can hold.
    if (index.isValid() && part == MoreButtonPart)
        return tr("options");
    if (index.isValid() && part == PinButtonPart) {
        return isPinnedToLocationList(index) ? tr("remove from often use location list")
                                             : tr("pin to often use location list");
    }
    return {};
}

void VeskAbstractFileModeDelegate::onSingleFocusPress()
{
    // A press on an item without focus may have cleared the point while the timer ran; the earlier
    // click then no longer counts.
    if (m_pressPoint)
        emit singleFocusPressed();
}

bool VeskAbstractFileModeDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                               const QStyleOptionViewItem &option,
                                               const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return handleMouseRelease(static_cast<QMouseEvent *>(event), option, index);
    if (event->type() != QEvent::MouseButtonPress)
        return false;

    // A rename can begin only with a press on an item that already has the focus, outside the time
    // window of an earlier press and with no title being edited. The position is kept for
    // isRenameClick(). Any other press clears it and starts the window again, so a quick second
    // press on a newly focused item does not rename it.
    if ((option.state & QStyle::State_HasFocus) && !m_pressTimer.isActive() && !m_titleEditing) {
        m_pressPoint = static_cast<QMouseEvent *>(event)->pos();
    } else {
        m_pressPoint.reset();
        m_pressTimer.start();
    }
    emit mousePressed(index);
    // The press is only observed here, so it is reported as not handled.
    return false;
}

void VeskAbstractFileModeDelegate::initStyleOption(QStyleOptionViewItem *option,
                                                   const QModelIndex &index) const
{
    // Set before the base class runs, which works out the final icon size from it. A valid size
    // from the caller is kept.
    if (!option->decorationSize.isValid())
        option->decorationSize = smallIconSize();
    QStyledItemDelegate::initStyleOption(option, index);
    option->icon = index.data(Qt::DecorationRole).value<QIcon>();
    option->index = index;

    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    // The current item counts as focused even while the view itself lacks the keyboard focus.
    if (view && view->currentIndex() == index)
        option->state |= QStyle::State_HasFocus;

    // Ignoring the hover state takes precedence over the drag, so during a drag with it set
    // nothing looks hovered.
    if (m_ignoreHoverState)
        option->state &= ~QStyle::State_MouseOver;
    else if (m_dragging)
        followDragHover(*option);
}

bool VeskAbstractFileModeDelegate::handleMouseRelease(QMouseEvent *event,
                                                      const QStyleOptionViewItem &option,
                                                      const QModelIndex &index)
{
    if (event->button() != Qt::LeftButton || index.column() != 0)
        return false;

    if (index.data(IsGroupedRole).toBool()) {
        // Of a group row only the title reacts; a click on the line or the space beside it is left
        // unhandled.
        if (!calcGroupTitleRects(option.rect, index).title.contains(event->pos()))
            return false;
        emit groupTitleTextClicked(index);
        return true;
    }

    const ItemRects rects = calcItemRects(option.rect, index);
    // Tested before the rename, so a click where the two areas overlap cancels the transfer. When
    // nothing is being transferred, the same spot falls through to the rename test.
    if (rects.cancel.contains(event->pos()) && isTransferring(index)) {
        emit cancelUpDownButtonClicked(index);
        return true;
    }
    if (!isRenameClick(event->pos(), option, index, rects.text))
        return false;
    // The first qualifying release starts the wait and a second one ends it. One release at 0 ms
    // leads to singleFocusPressed at about 300 ms; releases at 0 and 200 ms lead to nothing, as
    // that is a double click.
    if (m_focusTimer.isActive())
        m_focusTimer.stop();
    else
        m_focusTimer.start();
    return true;
}

bool VeskAbstractFileModeDelegate::showToolTip(QAbstractItemView *, const QStyleOptionViewItem &,
                                               const QModelIndex &)
{
    return false;
}

QSize VeskAbstractFileModeDelegate::iconSize() const
{
    return VLiteStyle::dpiScaledSize(IconSize, IconSize);
}

int VeskAbstractFileModeDelegate::itemSpacing() const
{
    return dpiScaledInt(ItemSpacing);
}

int VeskAbstractFileModeDelegate::iconTextSpacing() const
{
    return dpiScaledInt(IconTextSpacing);
}

void VeskAbstractFileModeDelegate::calcStateBadgeRect(const QModelIndex &index,
                                                      const QPoint &anchor,
                                                      BadgeDirection direction, int gap,
                                                      ItemRects &rects)
{
    // For an invalid index the caller's rectangles stay as they were.
    if (!index.isValid())
        return;

    const QRect atAnchor(anchor, smallIconSize());
    const bool downward = direction == BadgeDirection::Downward;
    // The button gets its place even without a badge, so it does not move when the badge comes or
    // goes. With icons of 16, a gap of 4 and the anchor at x = 100, the sideways button starts at
    // 84 and the badge at 100 - 32 - 4 = 64. Downward from y = 10, the badge starts at 10 and the
    // button at 30.
    rects.button = downward ? atAnchor.translated(0, atAnchor.height() + gap)
                            : atAnchor.translated(-atAnchor.width(), 0);
    if (showsStateBadge(index))
        rects.badge = downward ? atAnchor : atAnchor.translated(-2 * atAnchor.width() - gap, 0);
}

const QString &VeskAbstractFileModeDelegate::themeClass() const
{
    // metaObject() is virtual and names the concrete delegate only once that is constructed. The
    // name is cached on first use, so a call from this class's constructor would fix the base
    // class's name for good.
    if (m_themeClass.isEmpty())
        m_themeClass = QLatin1String(metaObject()->className());
    return m_themeClass;
}

QColor VeskAbstractFileModeDelegate::themeColor(const QModelIndex &index, const QString &key) const
{
    // Rows that are neither files, folder-like nor web links, get an invalid colour, and callers
    // have to allow for that.
    const bool isItem =
        (index.data(KindRole).toInt() & (FileMask | FolderLikeMask)) || isWebLinkItem(index);
    return isItem ? VDrawHelper::getColorFromTheme(themeClass(), key) : QColor();
}

QColor VeskAbstractFileModeDelegate::nameColor(const QModelIndex &index) const
{
    return themeColor(index, index.data(AvailableRole).toBool()
                                 ? QStringLiteral("text-name")
                                 : QStringLiteral("text-name-disable"));
}

QFont VeskAbstractFileModeDelegate::themeFont(const QString &key) const
{
    return VDrawHelper::getFontFromTheme(themeClass(), key);
}

QStyleOptionViewItem VeskAbstractFileModeDelegate::withThemeFont(QStyleOptionViewItem option,
                                                                 const QString &key) const
{
    option.font = themeFont(key);
    // The metrics do not follow the font by themselves; left alone, they would still measure with
    // the old one. The option is a copy, so the caller's stays unchanged.
    option.fontMetrics = QFontMetrics(option.font);
    return option;
}

bool VeskAbstractFileModeDelegate::isMenuIndex(const QModelIndex &index) const
{
    // Two invalid indexes compare equal, so without the first test an unset menu index would match
    // an invalid one.
    return m_menuIndex.isValid() && m_menuIndex == index;
}

bool VeskAbstractFileModeDelegate::isPartHovered(const QStyleOptionViewItem &option, int part)
{
    // The role holds a set of parts as bits, and it counts only while the item itself is hovered.
    return (option.state & QStyle::State_MouseOver)
           && (option.index.data(HoverStateRole).toInt() & part);
}

bool VeskAbstractFileModeDelegate::isListHeading(const QModelIndex &index)
{
    // A row that has no value for this role also reads as 0.
    return index.data(RecentPosRole).toInt() == 0;
}

// The marks overlap.
int VeskAbstractFileModeDelegate::colorMarkStep()
{
    // With icons of 16 at 100 % this is 12 - 3 = 9, so neighbouring marks share 7 pixels.
    return smallIconSize().width() * 3 / 4 + dpiScaledInt(-ColorMarkOverlap);
}

// During a drag only what would take the drop looks hovered.
void VeskAbstractFileModeDelegate::followDragHover(QStyleOptionViewItem &option) const
{
    if (!(option.index.flags() & Qt::ItemIsDropEnabled)) {
        option.state &= ~QStyle::State_MouseOver;
        return;
    }
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // visualRect() is in viewport coordinates, so the cursor is mapped to the viewport and not to
    // the view.
    if (view
        && view->visualRect(option.index).contains(view->viewport()->mapFromGlobal(QCursor::pos())))
        option.state |= QStyle::State_MouseOver;
}

bool VeskAbstractFileModeDelegate::isRenameClick(const QPoint &pos,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index,
                                                 const QRect &textRect) const
{
    // A cleared press point differs from every position, so a press that did not qualify is
    // refused here too. So is a release even one pixel away from its press, which keeps small
    // drags from renaming.
    if (!textRect.contains(pos) || !(option.state & QStyle::State_HasFocus) || m_titleEditing
        || m_pressPoint != pos || !index.data(CanRenameRole).toBool())
        return false;

    const TextRects rects = calcTextRects(nullptr, textRect, index);
    // The name itself takes the click at any width. The rest of the cell does so only from 20
    // pixels at 100 %: in a cell of 15 only the name counts, in one of 40 the whole cell.
    return rects.name.contains(pos)
           || (rects.cell.width() >= dpiScaledInt(MinimumRenameCellWidth)
               && rects.cell.contains(pos));
}
