// Asking for the children of a folder.

#include "veskcloudproxy_p.h"

#include <utility>

using tev::lumo::GetInfoListArg;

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

void VeskCloudProxy::onGetInfoList(bool ok, const QString &requestId,
                                   const GetInfoListResult &result)
{
    const VeskCloudFileItemPtr folder = m_pendingItemRequests.value(requestId).item.toStrongRef();
    finishFolderListing(succeeded(ok, result), requestId, result.items);

    if (folder && folder->pushRequestId == requestId) {
        folder->pushRequestId.clear();
        if (std::exchange(folder->pushedAgain, false))
            relistAfterPush(folder);
    }
}

void VeskCloudProxy::finishFolderListing(bool ok, const QString &requestId,
                                         const std::vector<tev::lumo::CloudItem> &items)
{
    const VeskCloudFileItemPtr folder = takeItemRequest(requestId, ok);
    if (folder && ok)
        mergeListedItems(folder, items);
    else
        onPublishResult(folder, false);
}
