#pragma once

#include <QModelIndex>
#include <QPair>
#include <QString>

// Small facts about one row of a list. An invalid index gives an empty answer.
namespace VeskFileListUtil {

QModelIndexList toIndexList(const QModelIndex &index);

// The row's item kind; 0 for an invalid index.
int kindOf(const QModelIndex &index);

// What the recent list knows the row by: a local path, or a cloud file's id.
QString itemPathText(const QModelIndex &index);
// A cloud row's location and name.
QString cloudItemDisplayPath(const QModelIndex &index);
// The cloud file id of a row that roams.
QString linkedItemPath(const QModelIndex &index);
// The file id and the group id by which the service knows the row.
QPair<QString, QString> cloudIdsOfIndex(const QModelIndex &index);

bool isPinnedToLocationList(const QModelIndex &index);
bool isSharedWithMeItem(const QModelIndex &index);

bool isNotFileKind(int kind);
// The form in which an item's name is shown.
QString displayName(const QString &name);

} // namespace VeskFileListUtil
