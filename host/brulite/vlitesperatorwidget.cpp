#include <brulite/vlitesperatorwidget.h>

#include "scaledint.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QPainter>

VLiteSperatorWidget::VLiteSperatorWidget(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(brulite::scaledInt(1));
    else
        setFixedWidth(brulite::scaledInt(1));
}

void VLiteSperatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    VDrawHelper::drawBackGround(&painter, rect(), VDrawHelper::getObjectThemeClassName(this),
                                nullptr);
}
