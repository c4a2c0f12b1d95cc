// Asking for the children of a folder.

#include "veskcloudproxy_p.h"

#include <algorithm>
#include <utility>

using tev::lumo::GetInfoListArg;

namespace {

// Not a list of groups, companies or links.
bool isListedByItems(const VeskCloudFileItem &folder)
{
    switch (folder.info.virtualType) {
    case CloudVirtualType::Root:
    case CloudVirtualType::Companies:
    case CloudVirtualType::Company:
    case CloudVirtualType::Teams:
    case CloudVirtualType::Shares:
        return false;
    default:
        return true;
    }
}

} // namespace

void VeskCloudProxy::refreshItem(const VeskCloudFileItemPtr &item)
{
    switch (item->info.virtualType) {
    case CloudVirtualType::Root:
        getGroupInfoList();
        break;
    case CloudVirtualType::Companies:
        updateCompanyRootItem(item);
        break;
    case CloudVirtualType::Company:
        getCompanyGroupInfoList(item);
        break;
    case CloudVirtualType::Teams:
        requestTeamGroups(item);
        break;
    case CloudVirtualType::Shares:
        getLinkInfoList(item, tev::lumo::LinkType::ShareFolder, true);
        break;
    default:
        // This listing covers every push so far, and frees later ones from a reply that was lost.
        item->pushRequestId.clear();
        item->pushedAgain = false;
        updateCloudDirItem(item, true);
    }
}

QString VeskCloudProxy::updateCloudDirItem(const VeskCloudFileItemPtr &folder, bool needSync)
{
    GetInfoListArg arg;
    arg.userId = m_userId.toStdString();
    arg.groupId = folder->info.groupId.toStdString();
    arg.parentId = folder->info.itemId.toStdString();
    arg.depth = 1;
    arg.needSync = needSync;
    arg.usedV5 = true;

    const QString requestId =
        awaitReply(send("getInfoList", Q_ARG(GetInfoListArg, arg), "onGetInfoList"),
                   &VeskCloudProxy::onGetInfoList);
    registerItemRequest(requestId, folder);
    return requestId;
}

// Deleting a thousand files brings a thousand pushes, which must not cost a listing each.
void VeskCloudProxy::relistAfterPush(const VeskCloudFileItemPtr &folder)
{
    if (folder->pushRequestId.isEmpty())
        folder->pushRequestId = updateCloudDirItem(folder, false);
    else
        folder->pushedAgain = true;
}

bool VeskCloudProxy::isListing(const QString &folderKey) const
{
    return std::any_of(m_pendingItemRequests.cbegin(), m_pendingItemRequests.cend(),
                       [&folderKey](const ItemRequest &request) {
                           const VeskCloudFileItemPtr item = request.item.toStrongRef();
                           return item && item->info.itemKey == folderKey;
                       });
}

// A listing asked for a change in doubt answers its asker too; the folder's waiter is told of
// the listing's failure by the change's, not by a page in place of the rows.
QString VeskCloudProxy::relistFolder(const QString &folderKey, QObject *receiver,
                                     const QString &slotName)
{
    const VeskCloudFileItemPtr folder = findCachedItem(folderKey);
    if (!folder || folder->info.isFile || !isListedByItems(*folder))
        return {};
    folder->answerOwed = folder->loaded;
    registerPendingCall(updateCloudDirItem(folder, true), receiver, slotName);
    return folder->info.itemKey;
}

void VeskCloudProxy::onGetInfoList(bool ok, const QString &requestId,
                                   const GetInfoListResult &result)
{
    const VeskCloudFileItemPtr folder = m_pendingItemRequests.value(requestId).item.toStrongRef();
    const bool relisting = m_pendingCalls.contains(requestId);
    finishFolderListing(succeeded(ok, result), requestId, result.items, relisting);
    if (relisting)
        publishRelisting(requestId, succeeded(ok, result), folder);

    if (folder && folder->pushRequestId == requestId) {
        folder->pushRequestId.clear();
        if (std::exchange(folder->pushedAgain, false))
            relistAfterPush(folder);
    }
}

void VeskCloudProxy::finishFolderListing(bool ok, const QString &requestId,
                                         const std::vector<tev::lumo::CloudItem> &items,
                                         bool quietFailure)
{
    const VeskCloudFileItemPtr folder = takeItemRequest(requestId, ok);
    if (folder && ok)
        mergeListedItems(folder, items);
    else if (!quietFailure)
        onPublishResult(folder, false);
}
