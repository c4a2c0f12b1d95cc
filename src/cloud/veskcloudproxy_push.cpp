// Changes that were made elsewhere. A push never touches a list: it asks for fresh listings, whose
// answers reach the folders' waiters, or it takes an item out of the tree.

#include "veskcloudproxy_p.h"

#include "veskfilelist/util/cloudpaths.h"

#include <set>

using tev::lumo::CloudItem;

// Turns notifications from the service into work on the tree. The handlers for file actions,
// creations and renames first collect folder keys in a std::set, so several entries of one folder
// lead to a single request, and then act on the folders that findCachedItem() knows. A folder
// without a cached node is passed over. Moves also evict the moved node, new shares are merged
// into the share node and published at once, and group changes go on to onUpdateRootItem().
void VeskCloudProxy::onNotifyFileAction(const NotifyFileActionArg &arg)
{
    std::set<QString> parentKeys;
    for (const tev::lumo::FileActionArgEntry &entry : arg.entries)
        parentKeys.insert(itemKeyOf(entry.parentId, entry.groupId));

    for (const QString &key : parentKeys) {
        const VeskCloudFileItemPtr folder = findCachedItem(key);
        // The root has no listing of its own: loadCloudFileItem() puts the private space in its
        // place.
        if (folder && folder != m_rootItem && !isTeamsItem(folder))
            relistAfterPush(folder);
    }
    if (arg.action == tev::lumo::FileActionType::FileMove)
        evictNotifiedItem(arg);
}

void VeskCloudProxy::evictNotifiedItem(const NotifyFileActionArg &arg)
{
    const VeskCloudFileItemPtr item = findCachedItem(itemKeyOf(arg.id, arg.groupId));
    if (!item || item == m_rootItem)
        return;
    // The cache holds weak references, so once the parent lets go, the local pointer keeps the
    // node alive for the notification. Nodes that were not loaded yet publish a failure to their
    // waiters first.
    removeItemSubtree(item);
    onPublishNotify(VeskCloudNotifyType::ItemsRemoved, item);
}

void VeskCloudProxy::onNotifyFileCreation(const NotifyFileCreationArg &arg)
{
    std::set<QString> parentKeys{parentKeyOf(arg.item)};
    for (const CloudItem &file : arg.files)
        parentKeys.insert(parentKeyOf(file));
    for (const CloudItem &folder : arg.folders)
        parentKeys.insert(parentKeyOf(folder));

    for (const QString &key : parentKeys) {
        const VeskCloudFileItemPtr folder = findCachedItem(key);
        if (folder && folder != m_rootItem)
            relistAfterPush(folder);
    }
    publishNewShares(arg);
}

// The answer is incremental: its receiver adds the folders that it does not show yet.
void VeskCloudProxy::publishNewShares(const NotifyFileCreationArg &arg)
{
    const VeskCloudFileItemPtr shareItem = findCachedItem(VeskFileListUtil::shareVirtualPath());
    if (!shareItem)
        return;
    // The links have to be merged first, because sharedFolders() reads the children of the share
    // node. It reads all of them, so the answer can repeat folders that were published before.
    mergeLinkItems(shareItem, arg.links, false);
    onPublishResult(shareItem, sharedFolders(shareItem, placeShareFileItems(arg.shareFiles)), true,
                    true);
}

void VeskCloudProxy::onNotifyFileStateChanged(const NotifyFileStateListArg &arg)
{
    std::set<QString> folderKeys;
    for (const CloudItem &item : arg.items) {
        if (item.fileState != tev::lumo::FileState::NameChanged)
            continue;
        // A renamed link folder is refreshed itself, under the same TopItemId and link group key
        // that placeShareFileItems() gives it. For other items the folder around them is
        // refreshed.
        if (item.originType != CloudKind::LinkFolder)
            folderKeys.insert(parentKeyOf(item));
        else if (!item.linkGroupId.empty())
            folderKeys.insert(makeItemKey(TopItemId, QString::fromStdString(item.linkGroupId)));
    }
    for (const QString &key : folderKeys) {
        if (const VeskCloudFileItemPtr folder = findCachedItem(key))
            refreshItem(folder);
    }
}

void VeskCloudProxy::onNotifyGroupCreation(const NotifyGroupCreationArg &arg)
{
    if (arg.group.type == CloudKind::SpecialGroup)
        onUpdateRootItem({arg.group});
}

void VeskCloudProxy::onNotifyGroupPropertyChanged(const NotifyGroupPropertyArg &arg)
{
    // An empty list must stop here: for a company account onUpdateRootItem() goes on without a
    // private space and would mark the root as loaded.
    if (!arg.groups.empty())
        onUpdateRootItem(arg.groups);
}

void VeskCloudProxy::slot_notifyActionsMapDefault(const QMap<QString, QString> &map)
{
    if (map.value("type") != "notifySyncFolderFail")
        return;
    if (const auto folder = findCachedItemByKeyParts(map.value("folderId"), map.value("groupId")))
        emit sig_syncFolderFail(folder->info.itemKey);
}
