#include "vesktilemodedelegate.h"

#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "widgets/dpiscaling.h"
#include "widgets/nametooltip.h"
#include "widgets/plaintext.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vuiopt.h>

#include <QAbstractItemView>

namespace {

constexpr auto NameFont = VeskFileListDrawingProps::TitleFont;

// Of a row, for each step of the wheel.
constexpr qreal WheelScrollFactor = 0.2;

// Sizes at 100 %. How far the name reaches out on each side of the icon:
constexpr int NameOverhang = 18;
constexpr int ShortTileGap = 5; // above and below a tile of one line
// The cancel button stands two and a half small icons down, raised by this.
constexpr int CancelButtonRaise = 3;

void appendToolTipLines(MarkedText &tip, const MarkedText &text)
{
    constexpr int LineLength = 60;
    int length = 0;
    for (int start = 0; start < text.text.size(); start += length) {
        const bool splitsPair = start + LineLength < text.text.size()
                                && text.text.at(start + LineLength).isLowSurrogate();
        length = splitsPair ? LineLength - 1 : LineLength;
        if (!tip.text.isEmpty())
            tip.append(QStringLiteral("\n"));
        tip.append(text.mid(start, length));
    }
}

} // namespace

QSize VeskTileModeDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const FileInfo *item = VeskAbstractListContentModel::itemOf(index);
    if (!item || takesNoRoom(*item))
        return {0, 0};
    if (item->grouped && option.widget)
        return {option.widget->width(), dpiScaledInt(GroupTitleHeight)};

    const int width = iconSize().width() + 2 * dpiScaledInt(NameOverhang);
    int lines = item->details->cloudMark > 0 && addsLineForColorMarks() ? 1 : 0;
    lines += nameLineCount(*item, width);

    const int height = iconSize().height() + iconGap() + qMin(lines, maxLines()) * lineHeight();
    return QSize(width, height).grownBy(contentMargins() + backgroundMargins());
}

// A resize lays every tile out again, while the tiles keep their width: a row keeps its count for
// as long as its name and the measure stand.
int VeskTileModeDelegate::nameLineCount(const FileInfo &item, int width) const
{
    VeskFileListDrawingProps *props = drawingProps();
    if (!props)
        return 0;
    const int mostLines = maxLines();
    if (width != m_measure.width || mostLines != m_measure.mostLines || props != m_measure.props)
        m_measure = {props, width, mostLines,
                     props->measureOf(themeClass(), NameFont, width, mostLines)};
    const bool keeps = m_measure.id != 0 && hasNameRank(item);
    if (keeps && item.nameLinesMeasure == m_measure.id)
        return item.nameLines;
    const int lines =
        props->lineCount(themeClass(), NameFont, shownName(item.displayName), width, mostLines);
    if (keeps) {
        item.nameLines = quint8(lines);
        item.nameLinesMeasure = m_measure.id;
    }
    return lines;
}

qreal VeskTileModeDelegate::wheelScrollFactor() const
{
    return WheelScrollFactor;
}

// A short tile leaves that much of its row empty.
QMargins VeskTileModeDelegate::visibleAreaMargins() const
{
    const int gap = dpiScaledInt(ShortTileGap) + (maxLines() - 1) * lineHeight();
    return {0, gap, 0, gap};
}

VeskTileModeDelegate::ItemRects VeskTileModeDelegate::calcItemRects(const QRect &rect,
                                                                    const QModelIndex &index) const
{
    if (!rect.isValid())
        return {};

    const QRect outer = rect - backgroundMargins();
    QRect content = outer - contentMargins();
    const QSize small = smallIconSize();

    ItemRects rects;
    if (outer.width() > iconSize().width()) {
        const QPoint corner(content.right() + 1 - small.width(), content.top() - dpiScaledInt(1));
        calcStateBadgeRect(index, corner, BadgeDirection::Downward, 0, rects);
        rects.button = {};
    }
    rects.cancel = QRect({}, small);
    rects.cancel.moveCenter(
        content.topLeft()
        + QPoint(small.width() / 2, small.height() * 5 / 2 - dpiScaledInt(CancelButtonRaise)));
    rects.icon = vuiopt::cutRectTop(content, iconSize());
    rects.text = content.adjusted(0, iconGap(), 0, 0);
    return rects;
}

VeskTileModeDelegate::TextRects VeskTileModeDelegate::calcTextRects(const QHeaderView *,
                                                                    const QRect &textRect,
                                                                    const QModelIndex &index) const
{
    return {calcInfoRects(textRect, index).name, {}};
}

VeskTileModeDelegate::InfoRects VeskTileModeDelegate::calcInfoRects(const QRect &textRect,
                                                                    const QModelIndex &index) const
{
    if (!textRect.isValid() || !drawingProps())
        return {};

    if (colorMarksWidth(index) == 0)
        return {textRect, {}};

    // Rather than take the name's only line, the marks lie on the foot of the icon.
    const QRect lastLine = textRect.adjusted(0, textRect.height() - lineHeight(), 0, 0);
    if (textRect.height() < 2 * lineHeight())
        return {textRect, lastLine.translated(0, -textRect.height())};
    return {textRect.adjusted(0, 0, 0, -lineHeight()), lastLine};
}

QRect VeskTileModeDelegate::calcColorMarkRect(const QRect &textRect, const QModelIndex &index) const
{
    return calcInfoRects(textRect, index).marks;
}

VeskTileModeDelegate::TitleStyle VeskTileModeDelegate::titleStyle(const QRect &titleRect) const
{
    return {{titleRect.width(), lineHeight()},
            themeFont(VDrawHelper::Prop_Title),
            lineHeight() > 0 ? titleRect.height() / lineHeight() : 0};
}

QVector<MarkedText> VeskTileModeDelegate::wrappedName(const QString &name, int width,
                                                      int lines) const
{
    if (lines < 1 || !drawingProps())
        return {};

    const QFontMetrics metrics(themeFont(VDrawHelper::Prop_Title));
    MarkedText rest = markedName(name);
    if (lines == 1)
        return {rest.elided(metrics, Qt::ElideMiddle, width)};

    QVector<MarkedText> wrapped;
    const QLatin1String dots("...");
    for (; lines > 1 && !rest.text.isEmpty(); --lines) {
        // Trailing dots stay together, on the last line.
        const QString candidate =
            lines == 2 && rest.text.endsWith(dots) ? rest.text.chopped(dots.size()) : rest.text;
        const QString fitting =
            drawingProps()->fittingPrefix(themeClass(), NameFont, candidate, width);
        if (fitting.isEmpty())
            break;
        const LineBreak at = lineBreak(candidate, int(fitting.size()));
        wrapped.append(rest.left(at.end));
        rest = rest.mid(at.next);
    }
    // Elided at its start, so that the suffix shows.
    if (!rest.text.isEmpty())
        wrapped.append(rest.elided(metrics, Qt::ElideLeft, width));
    return wrapped;
}

bool VeskTileModeDelegate::showToolTip(QAbstractItemView *view, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (!view)
        return false;

    const bool overMarks = calcColorMarkRect(calcItemRects(option.rect, index).text, index)
                               .contains(view->viewport()->mapFromGlobal(QCursor::pos()));
    NameToolTip::showText(QCursor::pos(), overMarks ? MarkedText() : toolTipText(index), view,
                          option.rect);
    return !overMarks;
}

void VeskTileModeDelegate::drawBackground(QPainter *painter,
                                          const QStyleOptionViewItem &option) const
{
    drawThemedBackground(painter, option, iconSize().width());
}

void VeskTileModeDelegate::drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.data(IsGroupedRole).toBool()) {
        drawGroupTitle(painter, option, index, calcGroupTitleRects(option.rect, index));
        return;
    }

    const ItemRects rects = calcItemRects(option.rect, index);
    const InfoRects info = calcInfoRects(rects.text, index);
    drawIconOrThumbnail(painter, option, rects.icon);
    if (!isTitleEditingFor(&option))
        drawWrappedName(painter, option, index, info.name);

    QStyleOptionViewItem centred = option;
    centred.viewItemPosition = QStyleOptionViewItem::Middle;
    drawColorMarks(painter, centred, info.marks);
    drawMoreButton(painter, option, rects.button, index);
}

void VeskTileModeDelegate::drawIconOrThumbnail(QPainter *painter,
                                               const QStyleOptionViewItem &option,
                                               const QRect &iconRect) const
{
    const QPixmap thumbnail = option.index.data(ThumbnailRole).value<QPixmap>();
    if (thumbnail.isNull() || !isThumbnailBackground()
        || !option.index.data(AvailableRole).toBool()) {
        VeskAbstractFileModeDelegate::drawIconOrThumbnail(painter, option, iconRect);
        return;
    }
    fillThumbnailPlate(painter, iconRect, QStringLiteral("thumbnail-background"));
    drawThumbnail(painter, option, thumbnail, iconRect, NoInset, NoInset, true);
    fillThumbnailPlate(painter, iconRect, QStringLiteral("thumbnail-foreground"));
}

void VeskTileModeDelegate::drawWrappedName(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index, const QRect &rect) const
{
    if (rect.isEmpty() || lineHeight() < 1)
        return;

    QStyleOptionViewItem line = withThemeFont(option, VDrawHelper::Prop_Title);
    line.textElideMode = Qt::ElideNone;
    line.displayAlignment = Qt::AlignLeft;
    const QColor color = nameColor(index);
    const QVector<MarkedText> texts = wrappedName(index.data(DisplayNameRole).toString(),
                                                  rect.width(), rect.height() / lineHeight());

    QRect band(rect.topLeft(), QSize(rect.width(), lineHeight()));
    for (const MarkedText &text : texts) {
        const int indent =
            qMax(0, (band.width() - line.fontMetrics.horizontalAdvance(text.text)) / 2);
        drawElidedText(painter, line, text, band.translated(indent, 0), color);
        band.translate(0, lineHeight());
    }
}

MarkedText VeskTileModeDelegate::toolTipText(const QModelIndex &index) const
{
    if (!(index.data(KindRole).toInt() & FileMask))
        return {};

    MarkedText tip;
    appendToolTipLines(tip, markedName(index.data(FileNameRole).toString()));
    if (isPathDisplay())
        appendToolTipLines(tip, markedName(index.data(LocationPathRole).toString()));
    appendToolTipLines(tip, {infoText(index), {}});
    return tip;
}
