#pragma once

#include <QFlags>
#include <QSet>
#include <QStringList>

class QModelIndex;

enum EnumFileMenuAction {
    ActionOpen = 0x1,
    ActionRename = 0x2,
    ActionDeleteRecord = 0x4,
    ActionPinOftenUse = 0x8,
};
Q_DECLARE_FLAGS(FileMenuActions, EnumFileMenuAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileMenuActions)

// Those of the actions that the item allows. Where one depends on whether the item's path exists,
// the answer is in `existing`, which a worker has looked at.
FileMenuActions applyItemRules(FileMenuActions actions, const QModelIndex &item,
                               const QSet<QString> &existing);

// The path whose existence the rules ask about; empty where they ask nothing.
QString pathAskedAbout(const QModelIndex &item);
// Those of the paths that exist. Blocks for as long as the file system does; any thread.
QStringList existingAmong(const QStringList &paths);
