#pragma once

#include <platform/blocking.h>
#include <search/searchengine.h>

#include <QStringList>

namespace search {

// Walks the folders, level by level so that what lies near the top comes first, and collects the
// names that hold every word of the text in any letter case. Hidden folders are left out. A link
// to a folder is not entered, so the walk cannot go in circles. Blocks; any thread.
QList<VSearchResultInfo> findNames(const QStringList &roots, const QString &text,
                                   const platform::CancelTest &isCancelled);

} // namespace search
