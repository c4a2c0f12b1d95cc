/*
 * Measures and paints menus with values from the theme. shadowWidth() is the measure that the
 * window's geometry hangs on: compensateShadow() moves the window by it and drawPanel() insets the
 * panel by it, so the attribute and the property it reads must not change between the two.
 * itemSize() reserves the padding and columns that drawItem() later fills, so a change to one
 * needs the same change to the other.
 */
#include "menulook.h"

#include "iconsizes.h"
#include "scaledint.h"
#include "shadow.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitemenu.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace brulite::menulook {

namespace {

const QString MenuClass = QStringLiteral("VLiteMenu");
const QString ItemClass = QStringLiteral("VLiteMenuItem");

constexpr int ItemHeight = 30;
constexpr int SeparatorHeight = 9;
constexpr int Padding = 12;
constexpr int IconEdge = SmallIconEdge;
// The icon and a gap of 8. Like the other sizes here it is unscaled, and is scaled where it is
// used.
constexpr int IconColumn = IconEdge + 8;

int dpi(int value)
{
    return brulite::scaledInt(value);
}

// The check mark or the arrow to a sub-menu, at the right of the content.
void drawTrailingMark(QPainter *painter, const QStyleOptionMenuItem &option, const QMenu *menu,
                      const QRect &content)
{
    QIcon mark;
    QSize size = VLiteStyle::dpiScaledSize(IconEdge, IconEdge);
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        mark = VDrawHelper::loadIcon(QStringLiteral("chevron-right"));
    } else if (option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked) {
        // The style option carries no action, so the action is looked up by the item's position. A
        // plain action, or none, makes the cast null and leaves the theme's own check mark.
        const auto *composite =
            qobject_cast<VLiteCompositeMenuAction *>(menu->actionAt(option.rect.center()));
        const bool hasOwn = composite && !composite->checkIcon().isNull();
        mark =
            hasOwn ? composite->checkIcon() : VDrawHelper::loadIcon(QStringLiteral("menu_check"));
        size = hasOwn ? composite->checkIconSize() : size;
    }
    VDrawHelper::drawIcon(painter, vuiopt::calcSubRect(content, size, Qt::AlignRight), mark,
                          &option);
}

} // namespace

int shadowWidth(const QMenu *menu)
{
    // An opaque window has nothing for a shadow to fade into. Zero also makes drawPanel() fill the
    // whole window.
    if (!menu->testAttribute(Qt::WA_TranslucentBackground)
        || menu->property(NoShadowProperty).toBool())
        return 0;
    return dpi(VDrawHelper::getHintFromTheme(MenuClass, QStringLiteral("shadowWidth")));
}

void compensateShadow(QMenu *menu)
{
    // Near the screen's edge a menu opens to the left of the cursor or above it.
    const QPoint cursor = QCursor::pos();
    const QRect geometry = menu->geometry();
    const int shadow = shadowWidth(menu);
    // Each axis is decided on its own. With a shadow of 10 and the cursor at x = 500, a menu
    // opening rightwards at 500 moves to 490, which puts its panel at 500. One opening leftwards
    // has its right edge at about 499, within the tolerance of 2, and moves 10 to the right
    // instead.
    const auto shift = [&](int farEdge, int cursorAt) {
        return qAbs(farEdge - cursorAt) <= 2 ? shadow : -shadow;
    };
    menu->move(geometry.x() + shift(geometry.right(), cursor.x()),
               geometry.y() + shift(geometry.bottom(), cursor.y()));
}

QSize itemSize(const QStyleOptionMenuItem &option, const QSize &contents)
{
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return {dpi(2 * Padding), dpi(SeparatorHeight)};
    // The leading column depends on the menu's widest icon, not on this item's, so texts line up
    // even where an item has no icon. The trailing column is reserved for each item, checked or
    // not.
    const int leading = option.maxIconWidth > 0 ? IconColumn : 0;
    return {contents.width() + dpi(leading + IconColumn + 2 * Padding),
            qMax(contents.height(), dpi(ItemHeight))};
}

void drawPanel(QPainter *painter, const QMenu *menu)
{
    const int shadow = shadowWidth(menu);
    const QRect panel = menu->rect().adjusted(shadow, shadow, -shadow, -shadow);
    // Rounded corners need a translucent window; in an opaque one the pixels outside the rounding
    // could not show what is behind.
    const int radius =
        menu->testAttribute(Qt::WA_TranslucentBackground)
            ? dpi(VDrawHelper::getHintFromTheme(MenuClass, VDrawHelper::Prop_BorderRadius))
            : 0;
    drawShadow(painter, panel, radius, shadow,
               VDrawHelper::getColorFromTheme(MenuClass, VDrawHelper::Prop_Shadow));
    // Without an option the panel is painted in its normal, enabled state.
    VDrawHelper::drawBackGround(painter, panel, MenuClass, nullptr,
                                {VDrawHelper::AllCorners, radius});
}

void drawItem(QPainter *painter, const QStyleOptionMenuItem &option, const QMenu *menu)
{
    QRect content = option.rect.adjusted(dpi(Padding), 0, -dpi(Padding), 0);
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(vuiopt::calcVCenterRect(content, dpi(1)),
                          VDrawHelper::getColorFromTheme(MenuClass, QStringLiteral("separator")));
        return;
    }

    VDrawHelper::drawBackGround(painter, option.rect, ItemClass, &option);
    drawTrailingMark(painter, option, menu, content);
    if (option.maxIconWidth > 0) {
        const QSize iconSize = VLiteStyle::dpiScaledSize(IconEdge, IconEdge);
        option.icon.paint(painter, vuiopt::calcSubRect(content, iconSize, Qt::AlignLeft),
                          Qt::AlignCenter,
                          option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
        // The same column that itemSize() added; the text starts after it.
        content.setLeft(content.left() + dpi(IconColumn));
    }
    // An unset property converts to 0 and moves nothing. The offset is taken in device pixels,
    // without scaling.
    content.setLeft(content.left() + qRound(menu->property("item-text-offset").toDouble()));

    const auto draw = [&](const QString &text, int alignment, const QString &key) {
        VDrawHelper::drawText(painter, content, text,
                              alignment | Qt::TextSingleLine | Qt::TextHideMnemonic, option.font,
                              ItemClass, &option, Qt::ElideRight, key);
    };
    // The first tab parts the caption from the shortcut: "Open\tCtrl+O" draws "Open" at the left
    // and "Ctrl+O" at the right. Without a tab the second text is empty.
    draw(option.text.section('\t', 0, 0), Qt::AlignLeft, VDrawHelper::Prop_Text);
    draw(option.text.section('\t', 1), Qt::AlignRight, QStringLiteral("shortcut"));
}

} // namespace brulite::menulook
