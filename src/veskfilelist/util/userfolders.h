#pragma once

#include <QString>

// The user's standard folders. They are looked up once and remembered; any thread may ask. A
// folder that is switched off, which the desktop notes as the home folder, has an empty path.
namespace VeskFileListUtil {

// Looks them up again, on a thread of its own; done once for each dialog. Until the answer comes,
// the last one holds, and before the first the folders' usual places.
void refreshUserFolders();

QString desktopPath();
QString documentsPath();
QString downloadsPath();
QString picturesPath();
QString musicPath();
QString moviesPath();

// The desktop or the documents folder, known not to be there when they were looked up. One whose
// disk did not answer at once counts as there.
bool isMissingUserFolder(const QString &path);

bool isDesktopPath(const QString &path);
bool isDocumentsPath(const QString &path);
bool isDesktopPathNative(const QString &path);
bool isDocumentsPathNative(const QString &path);
bool isHomeFolder(const QString &path);

// The name of a standard folder on the computer page; empty for any other path.
QString userFolderDisplayName(const QString &path);
// The name of a well-known folder in a listing; `name` for any other.
QString knownFolderDisplayName(const QString &name, const QString &path);

} // namespace VeskFileListUtil
