/*
 * Keeps the checked and hovered flags that the shared style reads when it paints the item. A mouse
 * release or an arrow key ends in choose(), which checks the item and then emits its filter. An
 * item checks only itself, so unchecking the others is up to the signal's receiver.
 */
#include "veskrecentfilteritem.h"

#include "veskstyle.h"

#include <QKeyEvent>

#include <algorithm>

VeskRecentFilterItem::VeskRecentFilterItem(QWidget *parent, const QString &label,
                                           EnumRecentFilter filter)
    : QWidget(parent)
    , m_label(label)
    , m_filter(filter)
{
    setStyle(VeskStyle::sharedInstance());
    // Without this a plain QWidget would not ask the style for PE_Widget, which is where the item
    // gets painted.
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(label);
    setFocusPolicy(Qt::NoFocus);
}

void VeskRecentFilterItem::setChecked(bool checked)
{
    m_checked = checked;
    setFocusPolicy(checked ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void VeskRecentFilterItem::enterEvent(QEvent *)
{
    m_hovered = true;
    update();
}

void VeskRecentFilterItem::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void VeskRecentFilterItem::mouseReleaseEvent(QMouseEvent *)
{
    choose();
}

void VeskRecentFilterItem::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)
        step = -1;
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)
        step = 1;
    if (step == 0)
        return QWidget::keyPressEvent(event);

    // The bar's items, in the order in which they were added. The step starts from the chosen one,
    // which the mouse may have chosen while the keyboard stayed here.
    const auto group =
        parentWidget()->findChildren<VeskRecentFilterItem *>(QString(), Qt::FindDirectChildrenOnly);
    const auto chosen =
        std::find_if(group.begin(), group.end(),
                     [](const VeskRecentFilterItem *item) { return item->isChecked(); });
    // With the second of three items chosen, Right gives 1 + 1 = 2. Another Right gives 3, which
    // is out of range: the choice does not wrap round, but the key still counts as handled.
    const int next =
        int((chosen == group.end() ? group.indexOf(this) : chosen - group.begin()) + step);
    if (next >= 0 && next < group.size()) {
        group[next]->choose();
        group[next]->setFocus(Qt::TabFocusReason);
    }
}

void VeskRecentFilterItem::choose()
{
    setChecked(true);
    emit signalItemClicked(m_filter);
}
