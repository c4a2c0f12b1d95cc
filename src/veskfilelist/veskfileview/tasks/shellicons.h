#pragma once

#include <QIcon>

// The desktop's icon, in every size, for a drive, a standard folder or any other path; the theme's
// where the desktop has none. Null for an empty path. GUI thread only.
QIcon systemFileIcon(const QString &path);
