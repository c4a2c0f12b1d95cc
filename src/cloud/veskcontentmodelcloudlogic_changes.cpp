// Changes whose reply did not come by its deadline. The service may have made them, or may still:
// a second folder must not be made on a word of failure that is not true. So the change is in
// doubt, the user is told so once, and its folder's listing, asked for at once, shows what was
// made. Only a listing that fails too is told as a failure.
//
// What the listing shows needs no word: the rows of the folder follow it, in the list if the folder
// is shown and in the tree for when it is shown again.

#include "veskcontentmodelcloudlogic.h"

#include "replydeadline.h"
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
    m_changesAwaited[change.kind].last().sent.start();
}

void VeskContentModelCloudLogic::endChange(Change::Kind kind, bool ok)
{
    const bool atDeadline = !ok && cloud()->isAnsweringDeadline();
    const Change change = takeAnsweredChange(kind, atDeadline);
    if (!ok)
        m_edits.clear();
    // A refusal is a failure; only a reply that has not come by its deadline leaves it open.
    if (atDeadline)
        doubtChange(change);
    else
        reportAction(ok);
}

// Answers keep the order of their requests, and an answer comes by the request's deadline or at
// it. So the change answered at its deadline is the latest one whose deadline has passed, and one
// answered before is the earliest one whose deadline has not; those before either have succeeded.
VeskContentModelCloudLogic::Change VeskContentModelCloudLogic::takeAnsweredChange(Change::Kind kind,
                                                                                  bool atDeadline)
{
    QList<Change> &awaited = m_changesAwaited[kind];
    const qint64 deadline = CloudReply::timeout().count();
    const auto due = std::partition_point(awaited.begin(), awaited.end(), [&](const Change &sent) {
        return sent.sent.elapsed() >= deadline;
    });
    const int answered = int(due - awaited.begin()) - (atDeadline ? 1 : 0);
    if (answered < 0 || answered >= awaited.size())
        return {kind, {}};
    const Change change = awaited.at(answered);
    awaited.erase(awaited.begin(), awaited.begin() + answered + 1);
    return change;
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
