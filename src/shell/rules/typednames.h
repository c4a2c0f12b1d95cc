#pragma once

#include "widgets/selectedindexes.h"

#include <QModelIndexList>
#include <QStringList>

// What the text of the file-name box means.

// A local or network path, as opposed to the name of a row.
bool isTypedPath(const QString &name);

// The absolute, clean form of a typed local path. Empty for a relative one without a base folder.
QString absoluteTypedPath(const QString &typed, const QString &baseFolder);

// The rows that the names stand for, in their order; none when one of them has no row. A name
// without a suffix may also be a row's base name. The exact spelling wins; another letter case
// counts in the cloud, and locally where only one row has it.
QModelIndexList indexesForNames(const QAbstractItemModel &model, const QStringList &names);

// The text that an open dialog shows for a selection: one file's name, or several in quotes.
// Empty when that would not fit into the box. Reads no further than the box would show. The rows
// that the text names go into `named`, when given.
QString fileNameTextOfSelection(const SelectedIndexes &indexes, QModelIndexList *named = nullptr);
