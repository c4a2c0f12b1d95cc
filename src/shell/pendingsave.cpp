/*
 * Brings the different answers of the cloud to one signal, which is emitted at most once for each
 * object.
 */
#include "pendingsave.h"

#include <utility>

void PendingSave::onGetParentCacheFinished(bool ok, const QString &, const VeskCloudFileItemInfo &,
                                           const VeskCloudFileItemInfoList &, bool)
{
    answer(ok);
}

void PendingSave::slot_notifyCloudFolderBrowseMessageFinished(bool ok, const QString &cachePath)
{
    answer(ok, cachePath);
}

void PendingSave::onListingFinished(bool ok)
{
    answer(ok);
}

void PendingSave::onSecurityTeamChecked()
{
    answer(true);
}

void PendingSave::onCompanyAccessAnswered()
{
    answer(true);
}

void PendingSave::answer(bool ok, const QString &cachePath)
{
    // The flag is set before the signal goes out, so an answer that arrives while receivers run is
    // dropped too.
    if (!std::exchange(m_answered, true))
        emit answered(ok, cachePath);
}
