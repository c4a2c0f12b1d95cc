#pragma once

#include <QString>

// What the dispatcher's cache knows about the last element of an id path.
namespace VeskFileListUtil {

// Empty when neither the cache nor the key itself tells.
QString groupIdFromVirtualPath(const QString &idPath);
// False only when the drive is known to forbid uploads.
bool hasDrivePermissionForPath(const QString &idPath);
bool isReadOnlyMemberPath(const QString &idPath);

} // namespace VeskFileListUtil
