// Changes whose reply did not come by its deadline. The service may have made them, or may still:
// a second folder must not be made on a word of failure that is not true. So the change is in
// doubt, the user is told so once, and its folder's listing, asked for at once, shows what was
// made. Only a listing that fails too is told as a failure.
//
// What the listing shows needs no word: the rows of the folder follow it, in the list if the folder
// is shown and in the tree for when it is shown again.

#include "veskcontentmodelcloudlogic.h"

#include "veskcloudproxy.h"

#include <algorithm>

namespace {

VeskCloudProxy *cloud()
{
    return VeskCloudProxy::instance();
}

} // namespace

void VeskContentModelCloudLogic::awaitChange(const Change &change)
{
    m_changesAwaited[change.kind].append(change);
}

void VeskContentModelCloudLogic::endChange(Change::Kind kind, bool ok)
{
    QList<Change> &awaited = m_changesAwaited[kind];
    if (awaited.isEmpty()) {
        reportAction(ok);
        return;
    }
    const Change change = awaited.takeFirst();
    // A refusal is a failure; only a reply that has not come by its deadline leaves it open.
    if (ok || !cloud()->isAnsweringDeadline())
        reportAction(ok);
    else
        doubtChange(change);
}

void VeskContentModelCloudLogic::doubtChange(Change change)
{
    change.folderKey = cloud()->relistFolder(change.folderKey, this, "onChangedFolderListed");
    if (change.folderKey.isEmpty()) {
        reportAction(false);
        return;
    }
    m_changesInDoubt.append(change);
    emit cloudChangeInDoubt();
}

// The folder's waiter, if any, has its rows from the same listing.
void VeskContentModelCloudLogic::onChangedFolderListed(bool ok, const VeskCloudFileItemInfo &folder,
                                                       const VeskCloudFileItemInfoList &)
{
    const auto judged = std::stable_partition(
        m_changesInDoubt.begin(), m_changesInDoubt.end(),
        [&](const Change &change) { return change.folderKey != folder.itemKey; });
    const bool anyJudged = judged != m_changesInDoubt.end();
    m_changesInDoubt.erase(judged, m_changesInDoubt.end());
    if (anyJudged && !ok)
        reportAction(false);
}
