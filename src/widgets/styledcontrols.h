#pragma once

#include <QStyleOption>

class VeskCustomPushButton;
class VeskRecentFilterItem;
class VeskTitleToolButton;

// How VeskStyle paints the controls that it recognises. The theme class is the widget's class name.
// Each function leaves the painter as it found it.
namespace styledcontrols {

void drawComboFrame(QPainter *painter, const QStyleOption &option, const QRect &frame,
                    const QWidget *combo);
void drawSearchFrame(QPainter *painter, const QStyleOption &option, const QWidget *field);

// The two differ only for a highlighted button that is disabled and under the pointer.
void drawPushButtonPanel(QPainter *painter, const QStyleOption &option,
                         const VeskCustomPushButton *button);
void drawPushButtonBevel(QPainter *painter, const QStyleOption &option,
                         const VeskCustomPushButton *button);

void drawTitleButtonPanel(QPainter *painter, const QStyleOption &option,
                          const VeskTitleToolButton *button);
void drawTitleButtonLabel(QPainter *painter, const QStyleOptionToolButton &option,
                          const VeskTitleToolButton *button);

void drawRecentFilterItem(QPainter *painter, const QStyleOption &option,
                          const VeskRecentFilterItem *item);
void drawMenuItem(QPainter *painter, const QStyleOptionMenuItem &option, const QWidget *menu);

void drawHeaderSection(QPainter *painter, const QStyleOptionHeader &option, const QWidget *header);
void drawHeaderArrow(QPainter *painter, const QStyleOptionHeader &option);
void drawHeaderLabel(QPainter *painter, const QStyleOptionHeader &option, const QWidget *header);

} // namespace styledcontrols
