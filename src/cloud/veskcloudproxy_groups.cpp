// The user's groups and teams, and the companies with their groups.

#include "veskcloudproxy_p.h"

#include "common/log.h"

#include <brulite/vxloggerlite.h>

using tev::lumo::GetCompanyGroupInfoListArg;
using tev::lumo::GetCompanyInfoListArg;
using tev::lumo::GetCorpSpecialArg;

// For the root, which needs it only once. Returns the request id.
QString VeskCloudProxy::getGroupInfoList()
{
    // Empty when there is no root or it is loaded already; no request is sent then.
    return m_rootItem && !m_rootItem->loaded ? requestGroups(m_rootItem) : QString();
}

// For the teams item, which asks at every load.
void VeskCloudProxy::requestTeamGroups(const VeskCloudFileItemPtr &teamsItem)
{
    requestGroups(teamsItem);
}

// Serves both the root and the teams item. The request is tied to its item, by which the shared
// handler later tells the two apart. The returned id is also the one under which a deferred load
// is found.
QString VeskCloudProxy::requestGroups(const VeskCloudFileItemPtr &item)
{
    const std::string userId = m_userId.toStdString();
    const QString requestId =
        awaitReply(send("getGroupInfoList", Q_ARG(std::string, userId), "onGetGroupInfoList"),
                   &VeskCloudProxy::onGetGroupInfoList);
    registerItemRequest(requestId, item);
    return requestId;
}

void VeskCloudProxy::onGetGroupInfoList(bool ok, const QString &requestId,
                                        const GetGroupInfoListResult &result)
{
    if (!isAwaited(requestId))
        return;
    VxLoggerLite::writeInfo(
        "VeskCloudProxy",
        QString("onGetGroupInfoList ok:[%1] state:[%2]").arg(int(ok)).arg(result.state));

    // From here on ok means that the call went through and that the service reported success.
    ok = succeeded(ok, result);
    const VeskCloudFileItemPtr item = takeItemRequest(requestId, ok);
    // Also entered when the item has gone, since a deferred load may still be waiting under this
    // id. The teams item additionally has its own waiters, who are told here.
    if (!item || !ok) {
        if (isTeamsItem(item))
            onPublishResult(item, false);
        failDeferredLoad(requestId);
        // Removed only after the failure has been reported, as failDeferredLoad() looks the entry
        // up but does not erase it.
        m_deferredLoads.remove(requestId);
    } else if (isTeamsItem(item)) {
        // The teams item is tested before the root, and an item that is neither falls through
        // without effect.
        mergeGroupChildren(item, result.groups);
    } else if (item == m_rootItem) {
        onUpdateRootItem(result.groups);
        // Without a private space there is nothing to show, until a push announces one.
        if (!m_rootItem->loaded)
            failDeferredLoad(requestId);
    }
}

// The failure is queued by onPublishFailedResult(), so the receiver's slot cannot change
// m_deferredLoads while the iterator is in use.
void VeskCloudProxy::failDeferredLoad(const QString &requestId)
{
    const auto load = m_deferredLoads.constFind(requestId);
    if (load == m_deferredLoads.constEnd())
        writeLogInfo("onGetGroupInfoList", 1380, "cache callback info not found");
    else
        onPublishFailedResult(load->caller.receiver, load->caller.slotName, load->itemKeyPath);
}

// Without a user nothing is sent and requestId stays empty, but the item is still registered under
// the id from awaitReply().
void VeskCloudProxy::updateCompanyRootItem(const VeskCloudFileItemPtr &item)
{
    QString requestId;
    if (m_userId.isEmpty()) {
        writeLogInfo("updateCompanyRootItem", 2449, "userId is empty");
    } else {
        GetCompanyInfoListArg arg;
        arg.userId = m_userId.toStdString();
        arg.needSync = true;
        arg.forceUpdate = true;
        requestId =
            send("getCompanyInfoList", Q_ARG(GetCompanyInfoListArg, arg), "onGetCompanyInfoList");
    }
    registerItemRequest(awaitReply(requestId, &VeskCloudProxy::onGetCompanyInfoList), item);
}

void VeskCloudProxy::onGetCompanyInfoList(bool ok, const QString &requestId,
                                          const GetCompanyInfoListResult &result)
{
    ok = succeeded(ok, result);
    // Takes the item out whatever the outcome. A failure is answered with false together with the
    // companies already in the tree, so the waiters can go on showing them; without an item there
    // is nobody to tell.
    const VeskCloudFileItemPtr item = takeItemRequest(requestId, ok);
    if (item && ok)
        mergeCompanies(item, result.companies);
    else if (item)
        onPublishCompanyListResult(item, false, knownCompanies(*item));
}

// A failure says nothing about the companies, so those of the last list stay.
VeskCloudCompanyItemInfoList VeskCloudProxy::knownCompanies(const VeskCloudFileItem &companiesItem)
{
    VeskCloudCompanyItemInfoList list;
    for (const VeskCloudFileItemPtr &child : companiesItem.children) {
        // The item may have children of other kinds, which do not belong in a list of companies.
        // Each entry is the id first and then the name.
        if (child->info.virtualType == CloudVirtualType::Company)
            list.append({child->info.companyId, child->info.name});
    }
    return list;
}

// The item must not be null, as its company id is read at once.
void VeskCloudProxy::getCompanyGroupInfoList(const VeskCloudFileItemPtr &companyItem)
{
    GetCompanyGroupInfoListArg arg;
    arg.userId = m_userId.toStdString();
    arg.companyId = companyItem->info.companyId.toStdString();
    const QString requestId =
        send("getCompanyGroupInfoList", Q_ARG(GetCompanyGroupInfoListArg, arg),
             "onGetCompanyGroupInfoList");
    registerItemRequest(awaitReply(requestId, &VeskCloudProxy::onGetCompanyGroupInfoList),
                        companyItem);
}

void VeskCloudProxy::onGetCompanyGroupInfoList(bool ok, const QString &requestId,
                                               const GetCompanyGroupInfoListResult &result)
{
    ok = succeeded(ok, result);
    const VeskCloudFileItemPtr company = takeItemRequest(requestId, ok);
    // A success goes to the merge, and anything else is published as a failure. The item may be
    // null there, which onPublishResult() accepts by doing nothing.
    if (company && ok)
        mergeGroupChildren(company, result.groups);
    else
        onPublishResult(company, false);
}

void VeskCloudProxy::getCorpSpecial(const QString &companyId, QObject *receiver,
                                    const QString &slotName)
{
    GetCorpSpecialArg arg;
    arg.companyId = companyId.toStdString();
    const QString requestId =
        send("getCorpSpecial", Q_ARG(GetCorpSpecialArg, arg), "onGetCompanyGroupSpecialInfo");
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onGetCompanyGroupSpecialInfo),
                        receiver, slotName);
}

void VeskCloudProxy::onGetCompanyGroupSpecialInfo(bool ok, const QString &requestId,
                                                  const GetCorpSpecialResult &result)
{
    // Nothing is cached from this reply; the whole result goes to the slot, with the guard alive
    // until it has run.
    const PendingCallGuard guard(this, requestId);
    onPublishCompanyGroupSpecialResult(requestId, ok, result);
}

void VeskCloudProxy::renameGroup(const QString &, const QString &, QObject *receiver,
                                 const QString &slotName)
{
    registerPendingCall(awaitReply({}, &VeskCloudProxy::onRenameGroup), receiver, slotName);
}

void VeskCloudProxy::onRenameGroup(bool ok, const QString &requestId,
                                   const RenameGroupResult &result)
{
    if (!isAwaited(requestId))
        return;
    const PendingCallGuard guard(this, requestId);
    if (!succeeded(ok, result)) {
        onPublishTeamItemResult(requestId, false, {});
        return;
    }

    VeskCloudTeamItemInfo team;
    team.groupId = QString::fromStdString(result.groupId);
    // A group's own node is keyed by TopItemId in place of an item id, so this finds the group
    // itself and not something inside it.
    team.itemKey = makeItemKey(TopItemId, team.groupId);
    team.name = QString::fromStdString(result.name);
    team.cachePath = QString::fromStdString(result.cachePath);
    team.modifyTime = cloudTime(result.mtime);
    if (const VeskCloudFileItemPtr item = findCachedItem(team.itemKey)) {
        // The node is changed before the answer because the slot runs directly and may read the
        // tree, where it should find the new name.
        item->info.name = team.name;
        item->info.cachePath = team.cachePath;
        onPublishTeamItemResult(requestId, true, team);
    }
}

void VeskCloudProxy::onGetGroupInfo(bool ok, const QString &requestId,
                                    const GetGroupInfoResult &result)
{
    // The entry is taken out whatever the result, and holds only a weak reference, so the node may
    // have gone by now.
    const VeskCloudFileItemPtr asked = m_pendingItemRequests.take(requestId).item.toStrongRef();
    if (!asked || !succeeded(ok, result))
        return;
    // Looked up again by its key because the tree may by now hold another node for the same item,
    // and the role has to land on the one in use.
    if (const auto item = findCachedItemByKeyParts(asked->info.itemId, asked->info.groupId))
        item->info.userRole = QString::fromStdString(result.group.userRole);
}

void VeskCloudProxy::onGetNseIdPath(bool ok, const QString &requestId,
                                    const GetNseIdPathResult &result)
{
    const PendingCallGuard guard(this, requestId);
    // The answer carries the user id as well, so it counts as a success only while there is a
    // user.
    ok = succeeded(ok, result) && !m_userId.isEmpty();
    // Only the first entry is used. A successful reply without entries is still answered with
    // true, but with empty ids and an empty path.
    const NseIdPathEntry entry =
        ok && !result.entries.empty() ? result.entries.front() : NseIdPathEntry();
    onPublishGetNseIdPath(requestId, ok, QString::fromStdString(entry.ids),
                          QString::fromStdString(entry.path), m_userId);
}

void VeskCloudProxy::onRemoveGroupMember(bool ok, const QString &requestId,
                                         const RemoveGroupMemberResult &result)
{
    const PendingCallGuard guard(this, requestId);
    if (!succeeded(ok, result))
        return;
    // Just the two ids are filled in, enough to tell which member left which group; the other
    // fields keep their defaults.
    VeskCloudMemberItemInfo member;
    member.groupId = QString::fromStdString(result.groupId);
    member.memberId = QString::fromStdString(result.memberId);
    onPublishMemberResult(requestId, true, member);
}
