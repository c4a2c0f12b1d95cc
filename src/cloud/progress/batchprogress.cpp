/*
 * Keeps a percentage per file and, beside it, a count of the files at each percentage. set() and
 * remove() change both together, so total() can walk the 101 counts instead of the files.
 */
#include "batchprogress.h"

#include <algorithm>

void BatchProgress::set(const QString &fileId, int percent)
{
    remove(fileId);
    percent = std::clamp(percent, 0, Complete);
    m_percentByFile.insert(fileId, percent);
    ++m_filesByPercent[percent];
}

void BatchProgress::remove(const QString &fileId)
{
    if (contains(fileId))
        --m_filesByPercent[m_percentByFile.take(fileId)];
}

int BatchProgress::total() const
{
    if (isEmpty())
        return 0;
    int total = 0;
    for (int percent = 0; percent <= Complete; ++percent)
        total += m_filesByPercent[percent] * (percent / m_percentByFile.size());
    return total;
}
