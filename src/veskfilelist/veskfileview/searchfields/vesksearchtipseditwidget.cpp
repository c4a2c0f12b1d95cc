/*
 * Indents the text of a frameless line edit by a margin scaled to the display, and takes its
 * colours from the theme at construction and again at each skin change.
 */
#include "vesksearchtipseditwidget.h"

#include "fieldcolors.h"
#include "widgets/skinchange.h"

#include <brulite/vlitestyle.h>

namespace {

constexpr int TextIndent = 6; // at 100 %

} // namespace

VeskSearchTipsEditWidget::VeskSearchTipsEditWidget(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(VLiteStyle::dpiScaledMargins(TextIndent, 0, 0, 0));
    applyThemeColors();
    connectToSkinChange(this, &VeskSearchTipsEditWidget::applyThemeColors);
}

void VeskSearchTipsEditWidget::applyThemeColors()
{
    applyFieldColors(this);
}
