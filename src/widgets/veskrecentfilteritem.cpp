#include "veskrecentfilteritem.h"

#include "veskstyle.h"

VeskRecentFilterItem::VeskRecentFilterItem(QWidget *parent, const QString &label,
                                           EnumRecentFilter filter)
    : QWidget(parent)
    , m_label(label)
    , m_filter(filter)
{
    setStyle(VeskStyle::sharedInstance());
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(label);
}

void VeskRecentFilterItem::setChecked(bool checked)
{
    m_checked = checked;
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
    setChecked(true);
    emit signalItemClicked(m_filter);
}
