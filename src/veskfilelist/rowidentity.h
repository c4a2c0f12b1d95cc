#pragma once

#include "fileinfo.h"

#include <QString>

// What a row is known by from one listing to the next, and so through every change that puts new
// rows in the place of those shown: a local item by its path, compared exactly; a cloud folder by
// its itemKey and a cloud file by its fileId, both ignoring case; and a cloud folder that the
// cloud has not made yet, which has no itemKey (one whose name the user is typing, or whose answer
// has not come), by its name, ignoring case. Any other row has no identity, and is the same row as
// no other. A row whose identity stays is the same row for the user: its editor, its selection and
// its place as the current row stay on it.
namespace RowIdentity {

// A text that two rows share exactly when they have one identity; empty for a row without one.
QString keyOf(const FileInfo &row);
// The key of the local item at this path, and the path of a local item's key (empty for any other).
QString ofLocalPath(const QString &path);
QString localPathOf(const QString &key);
// Whether `row` has the identity of `item`, whose filePath() the caller makes once, as `itemPath`,
// for all the rows that it compares it with.
bool isOf(const FileInfo &row, const FileInfo &item, const QString &itemPath);
// A text as the list compares it in this row: exactly in a local row, ignoring case in any other.
bool isSameText(const FileInfo &row, const QString &rowText, const QString &text);

} // namespace RowIdentity
