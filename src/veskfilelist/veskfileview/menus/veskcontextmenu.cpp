#include "veskcontextmenu.h"

bool VeskContextMenu::popupAt(const QPoint &globalPos, const QRect &anchor)
{
    applyActionStates();
    const QList<QAction *> all = actions();
    const bool shown = std::any_of(all.cbegin(), all.cend(), [](const QAction *action) {
        return action->isVisible() && !action->isSeparator();
    });
    if (shown) {
        setAnchorRect(anchor);
        popup(globalPos + QPoint(1, 1));
    }
    finishPopup(shown);
    return shown;
}

bool VeskContextMenu::popupAtCursor(const QRect &anchor)
{
    return popupAt(QCursor::pos(), anchor);
}
