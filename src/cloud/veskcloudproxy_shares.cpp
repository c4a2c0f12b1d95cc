// What others have shared with the user.

#include "veskcloudproxy_p.h"

#include <QSet>

using tev::lumo::GetLinkInfoListArg;

// Lists the shares and places them in the tree. getLinkInfoList() ties its request to the share
// node, onGetLinkInfoList() takes that node back by the request id, and applyLinkInfoListResult()
// merges the links and publishes the folders. Shared items are first placed by
// placeShareFileItems(), and sharedFolders() then joins their records with the links.
// publishNewShares() goes through the same merging and placing for a push.
void VeskCloudProxy::getLinkInfoList(const VeskCloudFileItemPtr &shareItem,
                                     tev::lumo::LinkType::type linkType, bool needSync)
{
    // Without a user the service has nobody's shares to list; the listing fails.
    QString requestId;
    if (!m_userId.isEmpty()) {
        GetLinkInfoListArg arg;
        arg.userId = m_userId.toStdString();
        arg.linkType = linkType;
        arg.needSync = needSync;
        requestId = send("getLinkInfoList", Q_ARG(GetLinkInfoListArg, arg), "onGetLinkInfoList");
    }
    registerItemRequest(awaitReply(requestId, &VeskCloudProxy::onGetLinkInfoList), shareItem);
}

void VeskCloudProxy::onGetLinkInfoList(bool ok, const QString &requestId,
                                       const GetLinkInfoListResult &result)
{
    // A reply for another link type counts as failed. This is settled first, so that
    // takeItemRequest() hears the final outcome.
    ok = succeeded(ok, result) && result.linkType == tev::lumo::LinkType::ShareFolder;
    const VeskCloudFileItemPtr shareItem = takeItemRequest(requestId, ok);
    if (shareItem && ok)
        applyLinkInfoListResult(shareItem, result);
    else
        onPublishResult(shareItem, false);
}

void VeskCloudProxy::applyLinkInfoListResult(const VeskCloudFileItemPtr &shareItem,
                                             const GetLinkInfoListResult &result)
{
    mergeLinkItems(shareItem, result.links, true);
    onPublishResult(shareItem, sharedFolders(shareItem, placeShareFileItems(result.shareFiles)));
}

// The folders among the links and the shared items, each once.
VeskCloudFileItemInfoList VeskCloudProxy::sharedFolders(const VeskCloudFileItemPtr &shareItem,
                                                        const VeskCloudFileItemInfoList &placed)
{
    VeskCloudFileItemInfoList folders;
    QSet<QString> keys;
    const auto add = [&](const VeskCloudFileItemInfo &record) {
        // Links are added first, so when a link and a placed item have the same key, the link's
        // record is the one kept.
        if (record.isFile || keys.contains(record.itemKey))
            return;
        keys.insert(record.itemKey);
        folders.append(record);
    };
    for (const VeskCloudFileItemPtr &link : std::as_const(shareItem->children))
        add(link->info);
    for (const VeskCloudFileItemInfo &record : placed)
        add(record);
    return folders;
}

// Puts each shared item where its path says, and returns the records of those nodes.
VeskCloudFileItemInfoList
VeskCloudProxy::placeShareFileItems(const std::vector<ShareFileEntry> &entries)
{
    const VeskCloudFileItemPtr fallback = privateSpaceItem() ? privateSpaceItem() : companiesItem();
    if (!fallback)
        return {};

    VeskCloudFileItemInfoList records;
    for (const auto &[item, path, ids] : entries) {
        VeskCloudFileItemPtr parent =
            ensureItemChain(QString::fromStdString(path), QString::fromStdString(ids));
        // The chain is null when names and keys do not pair up, and the root when the path is
        // empty. Both cases use the fallback, so no shared item hangs directly below the root.
        if (!parent || parent == m_rootItem)
            parent = fallback;
        // onNotifyFileStateChanged() builds the same key for link folders; if the two differed, a
        // rename would not find the node.
        const QString key = isKind(item.originType, CloudKind::LinkFolder)
                                ? makeItemKey(TopItemId, QString::fromStdString(item.linkGroupId))
                                : itemKeyOf(item.id, item.groupId);
        // The parent matters for new nodes only. One that is known by its key is updated where it
        // is.
        records.append(placeItem(parent, key, item)->info);
    }
    return records;
}
