#pragma once

#include <platform/icons.h>

#include <QIcon>
#include <QString>

// The icons of rows.
namespace VeskFileListUtil {

// These three may be called on any thread, and cost no more than a few hash look-ups.

// By suffix (unless byAppType), then by program family, then by broad type; else null.
QIcon fileIcon(const QString &appType, const QString &path, bool byAppType);
// Null only for an empty path. It touches the disk only to resolve a link.
QIcon localFileIcon(const QString &path, bool resolveShortcut);
// The same for a file whose link target, if any, is known: the disk is not asked.
QIcon localFileIconOfTarget(const QString &path, const QString &linkTarget);
QIcon defaultFolderIcon();

// The desktop's icon for a standard folder or a kind of drive, else the theme's. GUI thread only.
QIcon iconOfPlace(platform::Place place);
QIcon desktopFolderIcon();
QIcon documentsFolderIcon();
QIcon downloadsFolderIcon();

} // namespace VeskFileListUtil
