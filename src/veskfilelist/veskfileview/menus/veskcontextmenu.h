#pragma once

#include "widgets/veskmenu.h"

// A context menu that is made once and decides at every popup which of its actions apply. It never
// acts itself: its actions only signal.
class VeskContextMenu : public VeskMenu
{
    Q_OBJECT

public:
    // Shows nothing, and answers false, when no action applies.
    bool popupAt(const QPoint &globalPos, const QRect &anchor = {});
    bool popupAtCursor(const QRect &anchor = {});

protected:
    using VeskMenu::VeskMenu;

    virtual void applyActionStates() = 0;
    // After popupAt(), with its answer.
    virtual void finishPopup(bool /*shown*/) {}
};
