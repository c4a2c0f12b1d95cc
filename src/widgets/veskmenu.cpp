#include "veskmenu.h"

#include <brulite/vlitestyle.h>

VeskMenu::VeskMenu(QWidget *parent)
    : QMenu(parent)
{
    setMinimumWidth(VLiteStyle::dpiScaledInt(120));
    VLiteStyle::stylizePopup(this);
}

QAction *VeskMenu::execAt(const QPoint &globalPos)
{
    return exec(globalPos);
}

void VeskMenu::hideEvent(QHideEvent *event)
{
    m_anchorRect = {};
    QMenu::hideEvent(event);
}
