/*
 * Styles the popup once at construction and empties the anchor rectangle at each hiding, before
 * the base class handles the event.
 */
#include "veskmenu.h"

#include "dpiscaling.h"

#include <brulite/vlitestyle.h>

namespace {

constexpr int MinimumWidth = 120;

} // namespace

VeskMenu::VeskMenu(QWidget *parent)
    : QMenu(parent)
{
    setMinimumWidth(dpiScaledInt(MinimumWidth));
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
