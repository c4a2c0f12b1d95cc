#include <brulite/vliteiconwidget.h>

#include "iconsizes.h"

#include <brulite/vlitestyle.h>

#include <QPainter>

VLiteIconWidget::VLiteIconWidget(QWidget *parent)
    : QWidget(parent)
{
    setIconSize(VLiteStyle::dpiScaledSize(brulite::SmallIconEdge, brulite::SmallIconEdge));
}

void VLiteIconWidget::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void VLiteIconWidget::setIconSize(const QSize &size)
{
    setFixedSize(size);
}

void VLiteIconWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect());
}
