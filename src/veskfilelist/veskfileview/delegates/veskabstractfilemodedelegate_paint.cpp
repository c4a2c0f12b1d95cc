/*
 * Paints the parts that an item of the file list can show and leaves their arrangement to the
 * subclasses. paint() completes a copy of the view's option and passes it to drawBackground() and
 * drawItem(). Pictures go through drawIconOrThumbnail(), which chooses between a framed thumbnail
 * and a type icon that may carry a progress pie and a link mark. The operations read an item's
 * state from the roles of option.index, so the option has to carry its index. Painter changes are
 * undone before each operation returns, mostly through PainterGuard.
 */
#include "veskabstractfilemodedelegate.h"
#include "widgets/dpiscaling.h"

#include "thumbnailplacement.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/hostsettings.h"
#include "widgets/fittedtext.h"
#include "widgets/itemtextoption.h"
#include "widgets/namemarks.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>
#include <vyn/i18n.h>

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPainter>

using namespace VDrawHelper;

namespace {

// Buttons and the hover plate of a group title take their look from this class rather than from
// themeClass(), so they are alike in all subclasses.
const QString ButtonThemeClass = QStringLiteral("VeskAbstractFileModeDelegate-Button");

// Factor on DownloadProgressRole for the icon beneath the pie: a role value of 0.5 paints the icon
// at 0.2, and 1.0 at 0.4.
constexpr qreal TransferIconOpacity = 0.4;

// Sizes at 100 %.
constexpr int LinkMarkSize = 10;
// A drag image shows its rows' icons no smaller, lest the count hide them.
constexpr int MinimumDragIconSize = 64;
constexpr int ThumbnailInset = 5;
constexpr qreal ProgressRingWidth = 1.5;

// The pie of a transfer starts from this point of its pop-up.
constexpr qreal PieFirstStep = 0.1;
// QColor::darker() divides the brightness by this hundredth, so 120 leaves about 83 per cent of
// it.
constexpr int HoveredMarkDarkness = 120; // per cent

// One colour mark. The order of the table below is the order in which marks appear from left to
// right and in which colorMarkValues() lists them.
struct ColorMark
{
    // A single bit, since CloudMarkRole holds an item's marks or-ed together.
    int value;
    // Without alpha; the conversion to QColor makes it opaque.
    QRgb color;
};

constexpr ColorMark ColorMarks[] = {
    {0x01, 0xff6260}, {0x02, 0xf1d548}, {0x04, 0x83d956},
    {0x08, 0x66a1ff}, {0x10, 0xcd66cd}, {0x20, 0xbbbbbb},
};

// Saves the painter's state and restores it at the end of the scope, on early returns too. It has
// to be a named local, as a temporary would restore at once, and the painter must outlive it.
class PainterGuard
{
public:
    explicit PainterGuard(QPainter *painter)
        : m_painter(painter)
    {
        painter->save();
    }
    ~PainterGuard() { m_painter->restore(); }
    Q_DISABLE_COPY_MOVE(PainterGuard)

private:
    QPainter *const m_painter;
};

// A negative amount enlarges the rectangle, which drawProgress() relies on while the pie
// overshoots.
QRectF shrunk(const QRectF &rect, qreal by)
{
    return rect.adjusted(by, by, -by, -by);
}

QMargins allRound(int margin)
{
    return {margin, margin, margin, margin};
}

// The fallback is loaded only when the icon is null.
QIcon iconOr(const QIcon &icon, const QString &fallbackName)
{
    return icon.isNull() ? loadIcon(fallbackName) : icon;
}

// The item's icon; for a size that the theme draws anew, that drawing.
QIcon typeIcon(const QStyleOptionViewItem &option, const QSize &size)
{
    // The comparison is with the scaled size, so an icon counts as large only when both edges
    // equal the scaled 40 exactly.
    const int largeEdge = VeskAbstractFileModeDelegate::LargeTypeIconSize;
    const bool large = size == VLiteStyle::dpiScaledSize(largeEdge, largeEdge);
    if (option.index.data(IsLinkRole).toBool()) {
        return iconOr(option.icon, large ? QStringLiteral("esk_shortcut_filetype_invalid_large")
                                         : QStringLiteral("esk_shortcut_filetype_invalid"));
    }

    // Of the theme's small icons, those of file types come in a large size of their own.
    QIcon icon = iconOr(option.icon, QStringLiteral("format_fill_other"));
    // Folders and other kinds keep their icon, as do icons with no theme name: their empty name
    // fails the prefix test.
    const bool isFile = option.index.data(KindRole).toInt() & FileMask;
    if (!large || !isFile || !icon.name().startsWith(QLatin1String("esk_")))
        return icon;
    // Every "16" in the name is replaced, so an ending of 16x16 becomes 40x40.
    const QString largeName = icon.name().replace(QLatin1String("16"), QLatin1String("40"));
    const QIcon largeIcon = loadIcon(largeName);
    // QIcon::actualSize() does not report a size that the icon cannot supply, and a null icon
    // reports an empty one. A missing or smaller drawing thus leaves the ordinary icon in use.
    return largeIcon.actualSize(size) == size ? largeIcon : icon;
}

// It grows with icons that are much larger than itself, on which it would be lost.
void drawLinkMark(QPainter *painter, const QRect &iconRect)
{
    // At 100 % an icon 32 wide gets a mark of 10, as a quarter would be only 8, while one 96 wide
    // gets a mark of 24.
    const int extent = qMax(dpiScaledInt(LinkMarkSize), iconRect.width() / 4);
    loadIcon(QStringLiteral("esk_shortcut_mark_10x10"))
        .paint(painter,
               vuiopt::calcSubRect(iconRect, {extent, extent}, Qt::AlignLeft | Qt::AlignBottom));
}

// Maps the look chosen by drawButton() to a theme key, so that the text changes colour together
// with the icon.
QString buttonTextColorKey(QIcon::Mode look)
{
    if (look == QIcon::Selected)
        return QStringLiteral("text-down");
    return look == QIcon::Active ? QStringLiteral("text-hover") : Prop_Text;
}

} // namespace

// Final, so that preparing the option, clipping and the focus ring are the same for all
// subclasses, which vary only the two drawing steps.
void VeskAbstractFileModeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (option.rect.isEmpty())
        return;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);

    const PainterGuard guard(painter);
    // Keeps whatever a subclass draws, and the focus ring, inside the item. The guard above brings
    // the former clip back.
    painter->setClipRect(item.rect);
    // A row with IsGroupedRole skips this step, so anything behind its content has to come from
    // drawItem().
    if (!index.data(IsGroupedRole).toBool())
        drawBackground(painter, item);
    drawItem(painter, item, index);

    // The view's own option has the focus only while the view has; ours, whenever it is current.
    if ((option.state & QStyle::State_HasFocus)
        && (option.state & QStyle::State_KeyboardFocusChange)) {
        drawBorder(painter, item.rect - backgroundMargins(), themeClass(), nullptr, AllCorners,
                   ThemeRadius, -1.0, QStringLiteral("focus-ring"));
    }
}

// Unlike paint(), this uses the option as it comes, without initStyleOption(). The caller has to
// fill in index and icon beforehand; a null icon ends in a generic one.
void VeskAbstractFileModeDelegate::drawItemDecoration(QPainter *painter,
                                                      const QStyleOptionViewItem &option,
                                                      const QRect &rect) const
{
    drawIconOrThumbnail(painter, option, rect);
}

QList<int> VeskAbstractFileModeDelegate::colorMarkValues() const
{
    QList<int> values;
    for (const ColorMark &mark : ColorMarks)
        values.append(mark.value);
    return values;
}

// Either rectangle may be invalid, which leaves out that part: a title without a line, or a line
// without a title.
void VeskAbstractFileModeDelegate::drawGroupTitle(QPainter *painter,
                                                  const QStyleOptionViewItem &option,
                                                  const QModelIndex &index,
                                                  const GroupTitleRects &rects) const
{
    if (!index.isValid())
        return;

    if (rects.title.isValid()) {
        const bool heading = isListHeading(index);
        QStyleOptionViewItem title = withThemeFont(option, heading ? "recent-title" : "grouptitle");
        title.text = index.data(FileNameRole).toString();
        // The title is not shortened, so calcGroupTitleRects() has to give it enough width.
        title.textElideMode = Qt::ElideNone;
        const int padding = dpiScaledInt(GroupTitlePadding);
        drawElidedText(
            painter, title, rects.title.adjusted(padding, 0, -padding, 0),
            getColorFromTheme(themeClass(), heading ? "recent-title-text" : "grouptitle"));
    }
    if (rects.line.isValid()) {
        painter->fillRect(vuiopt::calcVCenterRect(rects.line, dpiScaledInt(1)),
                          getColorFromTheme(themeClass(), "grouptitle-seperator"));
    }
    if (rects.title.isValid() && isPartHovered(option, GroupTitlePart))
        drawBackGround(painter, rects.title, ButtonThemeClass, &option);
}

// The type icon is limited to a centred box, whereas a thumbnail may use the whole of iconRect. In
// a drag image at 100 %, an icon size of 16 is raised to 64, and an iconRect of 48 by 48 then cuts
// the box to 48.
void VeskAbstractFileModeDelegate::drawIconOrThumbnail(QPainter *painter,
                                                       const QStyleOptionViewItem &option,
                                                       const QRect &iconRect) const
{
    const QModelIndex &index = option.index;
    // In a drag image a row's small icon would vanish behind the count.
    const QSize size = m_thumbnailBackground ? iconSize()
                                             : iconSize().expandedTo(VLiteStyle::dpiScaledSize(
                                                 MinimumDragIconSize, MinimumDragIconSize));
    const QRect box = vuiopt::calcCenterRect(iconRect, size.boundedTo(iconRect.size()));
    const PainterGuard guard(painter);
    // Unavailable items end here: they show neither thumbnail, progress nor link mark, and being
    // marked does not fade them further.
    if (!index.data(AvailableRole).toBool()) {
        painter->setOpacity(inactiveIconOpacity());
        iconOr(option.icon, QStringLiteral("esk_filetype_invalid"))
            .paint(painter, box, Qt::AlignCenter, QIcon::Disabled);
        return;
    }

    // Stays in force for everything drawn below, so the thumbnail's plate fades with its picture.
    if (index.data(IsMarkedRole).toBool())
        painter->setOpacity(dimmedOpacity());
    // In detail mode the model is not even asked for a thumbnail.
    const QPixmap thumbnail =
        VeskFileListUtil::isDetailMode() ? QPixmap() : index.data(ThumbnailRole).value<QPixmap>();
    if (thumbnail.isNull()) {
        drawTypeIcon(painter, option, box);
    } else {
        drawThumbnail(painter, option, thumbnail, iconRect, dpiScaledInt(ThumbnailInset),
                      iconTextSpacing(), true);
    }
}

// Selection outranks the disabled look, but an unavailable item is still faded. The opacity set
// here replaces the painter's instead of multiplying with it, so a type badge on a dimmed
// thumbnail is not dimmed twice.
void VeskAbstractFileModeDelegate::drawItemIcon(QPainter *painter,
                                                const QStyleOptionViewItem &option,
                                                const QRect &rect, bool hoverAware) const
{
    const bool available = option.index.data(AvailableRole).toBool();
    QIcon::Mode mode = available ? QIcon::Normal : QIcon::Disabled;
    if (option.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    else if (available && hoverAware && (option.state & QStyle::State_MouseOver))
        mode = QIcon::Active;

    const PainterGuard guard(painter);
    if (!available)
        painter->setOpacity(inactiveIconOpacity());
    else if (option.index.data(IsMarkedRole).toBool())
        painter->setOpacity(dimmedOpacity());
    iconOr(option.icon, QStringLiteral("filelist_type_other"))
        .paint(painter, rect, Qt::AlignCenter, mode,
               option.state & QStyle::State_Open ? QIcon::On : QIcon::Off);
}

void VeskAbstractFileModeDelegate::drawThumbnail(QPainter *painter,
                                                 const QStyleOptionViewItem &option,
                                                 const QPixmap &pixmap, const QRect &rect,
                                                 int inset, int badgeInset, bool fitInside) const
{
    // NoInset is negative and must not enlarge the area, hence the lower bound of 0.
    const QRect area = rect - allRound(qMax(inset, 0));
    if (pixmap.isNull() || !area.isValid())
        return;

    // Placement is reckoned in logical pixels, but drawPixmap() takes its source in the pixmap's
    // own. At ratio 2, a pixmap of 200 by 100 is placed as 100 by 50, and a source of 60 by 50 is
    // scaled back to 120 by 100.
    const qreal ratio = pixmap.devicePixelRatio();
    auto [source, target] = placeThumbnail(pixmap.size() / ratio, area, fitInside);
    // A drag image has no plate, whatever the inset, and its picture sits in the bottom left
    // corner. Otherwise the plate is the picture's rectangle grown by the inset, so it follows the
    // picture's shape and not that of rect.
    if (!m_thumbnailBackground)
        target.moveBottomLeft(area.bottomLeft());
    else if (inset >= 0)
        drawThumbnailFrame(painter, option, target + allRound(inset));

    const PainterGuard guard(painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, pixmap, QRect(source.topLeft() * ratio, source.size() * ratio));

    // Only items with an AppTypeRole text get a badge. Its inset counts from the plate's edge:
    // with insets of 5 and 8, the badge lies 3 inside the picture.
    if (badgeInset >= 0 && !option.icon.isNull()
        && !option.index.data(AppTypeRole).toString().isEmpty()) {
        const QRect badge = vuiopt::calcSubRect(target - allRound(badgeInset - inset),
                                                smallIconSize(), Qt::AlignLeft | Qt::AlignBottom);
        drawItemIcon(painter, option, badge, false);
    }
}

// Draws a pie within a ring, on a square as wide as rect; the height of rect is not used. A
// negative percentage draws nothing, and 0 draws the ring alone.
void VeskAbstractFileModeDelegate::drawProgress(QPainter *painter,
                                                const QStyleOptionViewItem &option,
                                                const QRect &rect) const
{
    const int percent = option.index.data(ProgressRole).toInt();
    if (!rect.isValid() || !isTransferring(option.index) || percent < 0)
        return;

    // The pie pops up as the transfer starts.
    const qreal age = qBound(PieFirstStep, option.index.data(DownloadProgressRole).toReal(), 1.0);
    // OutBack runs past 1 before it settles. With a width of 16, the pie is about 6.5 wide at age
    // 0.1, about 17.4 at 0.5 and exactly 16 at 1.0.
    const qreal extent = rect.width() * QEasingCurve(QEasingCurve::OutBack).valueForProgress(age);
    const QRectF pie = shrunk(QRectF(rect.topLeft(), QSizeF(rect.width(), rect.width())),
                              (rect.width() - extent) / 2);

    const PainterGuard guard(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(getColorFromTheme(themeClass(), "progress-foreground", Qt::darkGreen));
    constexpr int Degree = 16; // QPainter's angles are in sixteenths of a degree
    constexpr int Top = 90 * Degree;
    constexpr int DegreesInCircle = 360;
    // Starts at twelve o'clock, and the negative span runs clockwise. 25 per cent gives 25 * 360 /
    // 100 = 90 degrees; the division is in integers, so 1 per cent gives 3.
    if (percent > 0)
        painter->drawPie(pie, Top, -(percent * DegreesInCircle / 100) * Degree);

    // Under the path's default odd-even rule the area inside both ellipses stays unfilled, which
    // leaves a ring and keeps the pie visible.
    QPainterPath ring;
    ring.addEllipse(pie);
    ring.addEllipse(shrunk(pie, VLiteStyle::dpiScaled(ProgressRingWidth)));
    painter->drawPath(ring);
}

void VeskAbstractFileModeDelegate::drawButton(QPainter *painter, const QStyleOptionViewItem &option,
                                              const QRect &rect, const QString &iconNames, int part,
                                              bool onlyOnHover, bool withArrow) const
{
    if (onlyOnHover && !(option.state & QStyle::State_MouseOver))
        return;

    QIcon::Mode look = QIcon::Normal;
    // HoverStateRole is a set of bits, so the button is tested with a mask. The pressed look
    // depends on the left button being down at the time of painting, so a press or release shows
    // only after a repaint.
    if (option.index.data(HoverStateRole).toInt() & part)
        look = QGuiApplication::mouseButtons() & Qt::LeftButton ? QIcon::Selected : QIcon::Active;

    // Only the state badge has a text, which moves its icon from the centre to the left. Without a
    // valid index it is drawn as a bare icon.
    const bool hasText = part == StateBadgePart && option.index.isValid();
    const QRect iconRect =
        vuiopt::calcSubRect(rect, smallIconSize(), hasText ? Qt::AlignLeft : Qt::AlignCenter);
    if (!iconNames.isEmpty())
        loadIcon(iconNames).paint(painter, iconRect, Qt::AlignCenter, look);
    if (hasText) {
        // With no icon the text starts at the left edge; with an icon 16 wide and a spacing of 8
        // it starts at 24.
        const int indent = iconNames.isEmpty() ? 0 : iconRect.width() + iconTextSpacing();
        drawText(painter, rect.adjusted(indent, 0, 0, 0),
                 VeskFileListUtil::isTransferAssistanceOn() ? tr("Transfer To") : tr("Upload To"),
                 Qt::AlignLeft, getFontFromTheme(ButtonThemeClass, Prop_Text), ButtonThemeClass,
                 nullptr, Qt::ElideNone, buttonTextColorKey(look));
    }
    if (withArrow) {
        loadIcon("filelist_rightarrow;filelist_rightarrow_hover;filelist_rightarrow_click")
            .paint(painter, vuiopt::calcSubRect(rect, smallIconSize(), Qt::AlignRight),
                   Qt::AlignCenter, look);
    }
}

void VeskAbstractFileModeDelegate::drawMoreButton(QPainter *painter,
                                                  const QStyleOptionViewItem &option,
                                                  const QRect &moreRect,
                                                  const QModelIndex &index) const
{
    // The row whose menu is open passes false for onlyOnHover, so its button stays while the
    // pointer is in the menu.
    if (moreRect.isValid()) {
        drawButton(painter, option, moreRect,
                   QStringLiteral("filelist_more;filelist_more_hover;filelist_more_click"),
                   MoreButtonPart, !isMenuIndex(index), false);
    }
}

void VeskAbstractFileModeDelegate::drawColorMarks(QPainter *painter,
                                                  const QStyleOptionViewItem &option,
                                                  const QRect &rect) const
{
    if (!rect.isValid())
        return;

    const int marks = option.index.data(CloudMarkRole).toInt();
    QRect disc = vuiopt::calcSubRect(rect, smallIconSize(), Qt::AlignLeft);
    // Marks wider than the rectangle start at its left edge, because the shift is never negative.
    if (option.viewItemPosition & QStyleOptionViewItem::Middle)
        disc.translate(qMax(0, (rect.width() - colorMarksWidth(marks)) / 2), 0);

    int drawn = 0;
    // The index passed on counts the marks drawn, not the table's entries: for marks 0x05, the
    // colour of 0x04 gets index 1. HoverPartRole has to count the same way. Once a disc would
    // start beyond the right edge, it no longer moves and the remaining marks are skipped too.
    for (const ColorMark &mark : ColorMarks) {
        if (!(marks & mark.value) || disc.left() > rect.right())
            continue;
        drawColorMark(painter, option, disc, mark.color, drawn++);
        disc.translate(colorMarkStep(), 0);
    }
}

void VeskAbstractFileModeDelegate::drawColorMark(QPainter *painter,
                                                 const QStyleOptionViewItem &option,
                                                 const QRect &rect, const QColor &color,
                                                 int markIndex) const
{
    // The white disc fills rect and the coloured one covers all but its edge, which leaves a white
    // rim between overlapping marks and their surroundings.
    const QRect inner = rect - VLiteStyle::dpiScaledMargins(1, 1, 1, 1);
    // A missing value converts to 0 and would match the first mark, so the model has to answer
    // NoHoveredMark when none is hovered.
    const bool hovered = option.index.data(HoverPartRole).toInt() == markIndex;

    const PainterGuard guard(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(rect);
    painter->setBrush(hovered ? color.darker(HoveredMarkDarkness) : color);
    painter->drawEllipse(inner);
    loadIcon(QStringLiteral("filelist_colormark_mask")).paint(painter, inner);
}

void VeskAbstractFileModeDelegate::drawThumbnailFrame(QPainter *painter,
                                                      const QStyleOptionViewItem &option,
                                                      const QRect &rect) const
{
    if (!rect.isValid())
        return;
    const QString ending = option.index.data(AvailableRole).toBool() ? "" : "-disable";
    // The second plate is one pixel smaller on each side and covers the first, of which only a
    // thin border remains. The order matters.
    fillThumbnailPlate(painter, rect, "thumbnail-border" + ending);
    fillThumbnailPlate(painter, rect - allRound(1), "thumbnail-background" + ending);
}

void VeskAbstractFileModeDelegate::fillThumbnailPlate(QPainter *painter, const QRect &rect,
                                                      const QString &colorKey) const
{
    // The invalid default colour reveals that the theme has no such key.
    const QColor color = getColorFromTheme(themeClass(), colorKey, QColor());
    if (!color.isValid())
        return;
    const int radius =
        dpiScaledInt(getHintFromTheme(themeClass(), QStringLiteral("thumbnail-radius")));
    const PainterGuard guard(painter);
    // Square corners need no smoothing.
    painter->setRenderHint(QPainter::Antialiasing, radius != 0);
    painter->fillPath(getBoundPath(rect, radius), color);
}

void VeskAbstractFileModeDelegate::drawThemedBackground(QPainter *painter,
                                                        const QStyleOptionViewItem &option,
                                                        int iconWidth) const
{
    const QRect area = option.rect - backgroundMargins();
    // With an icon 16 wide and a left margin of 4, an area of 20 gets no background and one of 21
    // does.
    if (area.width() > iconWidth + backgroundMargins().left())
        drawBackGround(painter, area, themeClass(), &option);
}

void VeskAbstractFileModeDelegate::drawElidedText(QPainter *painter,
                                                  const QStyleOptionViewItem &option,
                                                  const QRect &rect, const QColor &color)
{
    // Converts the plain name first. A text that has been through markedName() already belongs in
    // the other overload, so that it is not converted twice.
    drawElidedText(painter, option, markedName(option.text), rect, color);
}

void VeskAbstractFileModeDelegate::drawElidedText(QPainter *painter,
                                                  const QStyleOptionViewItem &option,
                                                  const MarkedText &text, const QRect &rect,
                                                  const QColor &color)
{
    if (!rect.isValid() || text.text.isEmpty())
        return;

    // Asked once, when the first text is drawn, and kept for the life of the process.
    static const bool japanese = vyn::i18n::language() == QLatin1String("ja_JP");
    QFont font = option.font;
    if (japanese)
        font.setFamily(QStringLiteral("Meiryo UI"));

    // A name in a right-to-left script keeps its place in the column, and its suffix at the end.
    QTextOption layout = itemTextOption(option);
    layout.setTextDirection(Qt::LeftToRight);

    const PainterGuard guard(painter);
    painter->setFont(font);
    painter->setPen(color);
    VeskDraw::drawMarkedText(painter, rect, text, layout, option.textElideMode, option.font);
}

// Expects the opacity that drawIconOrThumbnail() has set, and puts it back after the icon.
void VeskAbstractFileModeDelegate::drawTypeIcon(QPainter *painter,
                                                const QStyleOptionViewItem &option,
                                                const QRect &rect) const
{
    const QModelIndex &index = option.index;
    const qreal opacity = painter->opacity();
    // Replaces a marked item's dimming for the icon alone; the pie and the link mark are drawn
    // with the former opacity again.
    if (isTransferring(index))
        painter->setOpacity(index.data(DownloadProgressRole).toReal() * TransferIconOpacity);
    // The drawing is chosen by iconSize(), although rect may be larger in a drag image.
    typeIcon(option, iconSize()).paint(painter, rect);
    painter->setOpacity(opacity);

    // Drawn after the icon so that the pie lies on top. For an item that is not being transferred,
    // the call does nothing.
    drawProgress(painter, option, vuiopt::calcCenterRect(rect, smallIconSize()));
    if (index.data(IsLinkRole).toBool()
        || VeskFileListUtil::isLinkFile(index.data(FileNameRole).toString()))
        drawLinkMark(painter, rect);
}
