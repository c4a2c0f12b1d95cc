#include <brulite/vlitemenu.h>

#include <brulite/vlitestyle.h>

#include "menulook.h"

VLiteMenu::VLiteMenu(QWidget *parent, DropShadowType shadow)
    : QMenu(parent)
{
    setProperty(brulite::menulook::NoShadowProperty, shadow == NoDropShadow);
    VLiteStyle::stylizePopup(this, style(), false);
}

VLiteCompositeMenuAction::VLiteCompositeMenuAction(QObject *parent)
    : QAction(parent)
{}

void VLiteCompositeMenuAction::addSplitActions(QAction *action, const QList<QAction *> &)
{
    setIcon(action->icon());
    setIconVisibleInMenu(true);
    setText(action->text());
    connect(this, &QAction::triggered, action, &QAction::trigger);
}

void VLiteCompositeMenuAction::setCheckIcon(const QIcon &icon, const QSize &size)
{
    m_checkIcon = icon;
    m_checkIconSize = size;
}
