#include <brulite/vlitecheckbox.h>

#include "scaledint.h"
#include "textlook.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QVariant>

namespace {

// At 100 %.
constexpr int Height = 24;
constexpr int SmallHeight = 20;

} // namespace

VLiteCheckBox::VLiteCheckBox(QWidget *parent, VLiteThemeSupports::SizeType sizeType)
    : QCheckBox(parent)
{
    setMinimumHeight(
        brulite::scaledInt(sizeType == VLiteThemeSupports::Small ? SmallHeight : Height));
    brulite::applyTextLook(this, themeClassName(), VDrawHelper::Prop_Text);
}

QString VLiteCheckBox::themeClassName() const
{
    return VDrawHelper::getObjectThemeClassName(this);
}

void VLiteCheckBox::applyThemeClass(const QString &themeClass)
{
    setProperty(VDrawHelper::ObjectThemeClassName, themeClass);
}

bool VLiteCheckBox::event(QEvent *event)
{
    if (brulite::affectsThemeClass(event))
        brulite::applyTextLook(this, themeClassName(), VDrawHelper::Prop_Text);
    return QCheckBox::event(event);
}
