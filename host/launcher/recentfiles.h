#pragma once

#include <QStringList>

// Puts the files that a dialog has returned on top of the recent list. Folders are passed over.
void recordAcceptedFiles(const QStringList &paths);
