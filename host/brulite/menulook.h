#pragma once

#include <QSize>

class QMenu;
class QPainter;
class QStyleOptionMenuItem;

// How VLiteStyle measures and paints menus.
namespace brulite::menulook {

// A dynamic property that, when true, leaves a menu without its shadow.
inline constexpr char NoShadowProperty[] = "noDropShadow";

// The part of the menu's window, on every side, that only holds its shadow.
int shadowWidth(const QMenu *menu);
// Moves a menu that is about to show, so that its panel, not its shadow, is at the place asked for.
void compensateShadow(QMenu *menu);

QSize itemSize(const QStyleOptionMenuItem &option, const QSize &contents);
void drawPanel(QPainter *painter, const QMenu *menu);
void drawItem(QPainter *painter, const QStyleOptionMenuItem &option, const QMenu *menu);

} // namespace brulite::menulook
