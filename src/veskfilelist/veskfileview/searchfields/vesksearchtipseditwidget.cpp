#include "vesksearchtipseditwidget.h"

#include "fieldcolors.h"
#include "widgets/skinchange.h"

#include <brulite/vlitestyle.h>

VeskSearchTipsEditWidget::VeskSearchTipsEditWidget(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(VLiteStyle::dpiScaledMargins(6, 0, 0, 0));
    applyThemeColors();
    connectToSkinChange(this, &VeskSearchTipsEditWidget::applyThemeColors);
}

void VeskSearchTipsEditWidget::applyThemeColors()
{
    applyFieldColors(this);
}
