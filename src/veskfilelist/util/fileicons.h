#pragma once

#include <QIcon>
#include <QString>

// The icons of rows. GUI thread only; after the first file of a type each is a hash look-up.
namespace VeskFileListUtil {

// By suffix (unless byAppType), then by program family, then by broad type; else null.
QIcon fileIcon(const QString &appType, const QString &path, bool byAppType);
// Null only for an empty path. It touches the disk only to resolve a link.
QIcon localFileIcon(const QString &path, bool resolveShortcut);

QIcon defaultFolderIcon();
QIcon desktopFolderIcon();
QIcon documentsFolderIcon();
QIcon downloadsFolderIcon();

} // namespace VeskFileListUtil
