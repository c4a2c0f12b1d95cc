#include <brulite/vlitelabel.h>

#include "textlook.h"

#include <brulite/vdrawhelper.h>

#include <QVariant>

VLiteLabel::VLiteLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setTextFormat(Qt::PlainText);
    brulite::applyTextLook(this, staticMetaObject.className(), VDrawHelper::Prop_Text);
}

VLiteLabel::VLiteLabel(const QString &text, QWidget *parent)
    : VLiteLabel(parent)
{
    setText(text);
}

QString VLiteLabel::themeClassName() const
{
    return VDrawHelper::getObjectThemeClassName(this);
}

void VLiteLabel::applyThemeClass(const QString &themeClass)
{
    setProperty(VDrawHelper::ObjectThemeClassName, themeClass);
}

QString VLiteLabel::textPropName() const
{
    return VDrawHelper::Prop_Text;
}

bool VLiteLabel::event(QEvent *event)
{
    if (brulite::affectsThemeClass(event))
        brulite::applyTextLook(this, themeClassName(), textPropName());
    return QLabel::event(event);
}
