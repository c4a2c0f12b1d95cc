#pragma once

#include <QFlags>

class QModelIndex;

enum EnumFileMenuAction {
    ActionOpen = 0x1,
    ActionRename = 0x2,
    ActionDeleteRecord = 0x4,
    ActionPinOftenUse = 0x8,
};
Q_DECLARE_FLAGS(FileMenuActions, EnumFileMenuAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileMenuActions)

// Those of the actions that the item allows. It asks the disk at most once, and only if one of them
// depends on the answer.
FileMenuActions applyItemRules(FileMenuActions actions, const QModelIndex &item);
