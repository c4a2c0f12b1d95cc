// Changes whose reply did not come in time, judged by the folder's next listing. A late reply is
// answered as failed at its deadline, though the service may have made the change; the user must
// not be told that it failed when the folder shows it, or they make a second folder.

#include "veskcontentmodelcloudlogic.h"

#include "replydeadline.h"

#include <algorithm>
#include <utility>

void VeskContentModelCloudLogic::awaitChange(const Change &change)
{
    m_changesAwaited[change.kind].append(change);
    m_changesAwaited[change.kind].last().sent.start();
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
    const bool late = change.sent.elapsed() >= CloudReply::timeout().count();
    if (ok || !late) {
        reportAction(ok);
        return;
    }
    m_changesInDoubt.append(change);
    if (!m_doubtTimer.isActive())
        m_doubtTimer.start(CloudReply::timeout());
    emit cloudChangeInDoubt();
}

void VeskContentModelCloudLogic::settleChangesInDoubt(bool listed)
{
    m_doubtTimer.stop();
    const QList<Change> changes = std::exchange(m_changesInDoubt, {});
    reportAction(changes.isEmpty() || listed);
}

// What the listing shows was made. The service's own listing settles the rest as failed.
void VeskContentModelCloudLogic::judgeChangesInDoubt(const VeskCloudFileItemInfoList &items,
                                                     bool fresh)
{
    if (m_changesInDoubt.isEmpty())
        return;
    m_changesInDoubt.erase(
        std::remove_if(m_changesInDoubt.begin(), m_changesInDoubt.end(),
                       [&](const Change &change) { return showsChange(change, items); }),
        m_changesInDoubt.end());
    if (m_changesInDoubt.isEmpty())
        m_doubtTimer.stop();
    else if (fresh)
        settleChangesInDoubt(false);
}

bool VeskContentModelCloudLogic::showsChange(const Change &change,
                                             const VeskCloudFileItemInfoList &items)
{
    const auto named = [&](const VeskCloudFileItemInfo &item) { return item.name == change.name; };
    const auto same = [&](const VeskCloudFileItemInfo &item) {
        return change.fileId.isEmpty() ? item.itemId == change.itemId
                                       : item.fileId == change.fileId;
    };
    const auto found = std::find_if(items.begin(), items.end(), same);
    switch (change.kind) {
    case Change::Made:
        return std::any_of(items.begin(), items.end(), named);
    case Change::Renamed:
        return found != items.end() && named(*found);
    case Change::Removed:
        return found == items.end();
    }
    return false;
}
