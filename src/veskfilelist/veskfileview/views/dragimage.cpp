/*
 * Paints the drag pixmap in layers: the card, the thumbnails, the icons over them, and the count
 * on top. The items are first sorted into two short lists, and both stacks start from the same
 * corner. The card's clip stays on the painter for the later layers, so a stack that runs past the
 * face is cut off there. The delegate is switched to another setting while the stacks are drawn
 * and switched back afterwards.
 */
#include "dragimage.h"

#include "veskfilelist/fileitemroles.h"
#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QPainter>
#include <QSet>

namespace {

// Sizes at 100 %.
constexpr int CardEdge = 96;
constexpr qreal CardRadius = 5;
constexpr int StackedIconEdge = 92;
constexpr QSize CountPadding{10, 2}; // around the count's text
constexpr qreal CountRadius = 2;
constexpr int StackStep = 2; // from one icon of the stack to the next, across and down
const QColor CardShadow(0, 0, 0, 20);
const QColor CardFace(224, 242, 251, 120);

constexpr int MostThumbnails = 5;
constexpr int MostIcons = 10;

struct Stacks
{
    QModelIndexList thumbnails;
    QModelIndexList icons;
};

// Documents pile up; of any other icon one is enough.
Stacks itemsToDraw(const QModelIndexList &indexes)
{
    Stacks stacks;
    QSet<qint64> iconKeys;
    for (const QModelIndex &index : indexes) {
        // Both lists have to be full: after five thumbnails a later item can still add an icon.
        if (stacks.thumbnails.size() == MostThumbnails && stacks.icons.size() == MostIcons)
            break;
        if (!index.data(ThumbnailRole).value<QPixmap>().isNull()) {
            if (stacks.thumbnails.size() < MostThumbnails)
                stacks.thumbnails.append(index);
        } else if (stacks.icons.size() < MostIcons) {
            const qint64 key = index.data(Qt::DecorationRole).value<QIcon>().cacheKey();
            const bool isDocument =
                !index.data(AppTypeRole).toString().isEmpty() && index.data(AvailableRole).toBool();
            // Three available documents with the same icon add three entries, three folders with
            // the same icon only one. A document's key is noted as well, so a later item of
            // another sort with that icon adds nothing.
            if (isDocument || !iconKeys.contains(key))
                stacks.icons.append(index);
            iconKeys.insert(key);
        }
    }
    return stacks;
}

// Leaves the painter clipped to the card's face.
void drawCard(QPainter &painter, const QRect &card)
{
    // Each step takes one pixel off the right and the bottom only, so the shadow shows on those
    // two sides.
    const auto outline = [&](int shadow) {
        return VDrawHelper::getBoundPath(card.adjusted(0, 0, -shadow, -shadow),
                                         VLiteStyle::dpiScaled(CardRadius));
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(0), CardShadow);
    painter.fillPath(outline(1), CardShadow);
    // Replaces the shadows under the face instead of blending with them, which would darken the
    // translucent colour.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(outline(2), CardFace);
    painter.restore();
    // Set after restore(), which would undo it.
    painter.setClipRect(card.adjusted(0, 0, -2, -2));
}

// The option is taken by value, since each item overwrites its index and icon.
void drawStack(QPainter &painter, const QModelIndexList &indexes,
               const VeskAbstractFileModeDelegate &delegate, QStyleOptionViewItem option)
{
    const QPoint step = VLiteStyle::dpiScaledPoint(StackStep, StackStep);
    // At 100 % the first box covers 2 to 93 in both directions and just reaches the edge of the
    // face. The next starts at 4 and loses its last two pixels to the clip.
    QRect box(step, VLiteStyle::dpiScaledSize(StackedIconEdge, StackedIconEdge));
    for (const QModelIndex &index : indexes) {
        option.index = index;
        option.icon = index.data(Qt::DecorationRole).value<QIcon>();
        delegate.drawItemDecoration(&painter, option, box);
        box.translate(step);
    }
}

void drawCount(QPainter &painter, const QRect &card, int count, const QFont &font)
{
    const QString text = QString::number(count);
    const QFontMetrics metrics(font);
    // The padding is the sum of both sides: a text 14 wide gives a badge 24 wide at 100 %.
    const QRect badge =
        vuiopt::calcCenterRect(card, QSize(metrics.horizontalAdvance(text), metrics.height())
                                         + VLiteStyle::dpiScaledSize(CountPadding));
    // Smaller by one on each side, so that the white badge beneath remains visible as a rim.
    const QRect face = badge - VLiteStyle::dpiScaledMargins(1, 1, 1, 1);
    const qreal radius = VLiteStyle::dpiScaled(CountRadius);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setStops({{0, Qt::blue}, {1, Qt::cyan}});

    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(VDrawHelper::getBoundPath(badge, radius), Qt::white);
    painter.fillPath(VDrawHelper::getBoundPath(face, radius), gradient);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
}

} // namespace

QPixmap dragImage(const QModelIndexList &indexes, VeskAbstractFileModeDelegate &delegate,
                  const QStyleOptionViewItem &viewOptions, qreal devicePixelRatio)
{
    const QRect card({}, VLiteStyle::dpiScaledSize(CardEdge, CardEdge));
    // Allocated in device pixels, while the painter works in logical ones: an edge of 96 at a
    // ratio of 2 takes 192 pixels.
    QPixmap image(card.size() * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined until it is filled.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    drawCard(painter, card);
    const Stacks stacks = itemsToDraw(indexes);
    // This is state of the delegate, not of the option, so it would last beyond this image if it
    // were not set again below.
    delegate.setThumbnailBackground(false);
    drawStack(painter, stacks.thumbnails, delegate, viewOptions);
    drawStack(painter, stacks.icons, delegate, viewOptions);
    delegate.setThumbnailBackground(true);
    if (indexes.size() > 1)
        drawCount(painter, card, indexes.size(), viewOptions.font);
    // The painter has to let go of the pixmap before it is handed out.
    painter.end();
    return image;
}
