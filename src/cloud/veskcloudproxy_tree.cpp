// The item tree, its cache of nodes by key, and the loading of a folder.

#include "veskcloudproxy_p.h"

#include "common/log.h"
#include "common/paths.h"
#include "veskfilelist/util/cloudpaths.h"

#include <QDir>

#include <algorithm>

namespace {

struct CloudPath
{
    QStringList names;
    QStringList keys;
};

CloudPath splitCloudPath(const QString &locationPath, const QString &itemKeyPath)
{
    if (locationPath.isEmpty() || itemKeyPath.isEmpty())
        return {};
    CloudPath path{locationPath.split(CloudPathSeparator), itemKeyPath.split(CloudPathSeparator)};
    if (itemKeyPath.startsWith(CloudPathSeparator))
        path.keys.removeFirst();
    return path;
}

} // namespace

QString VeskCloudProxy::makeItemKey(const QString &itemId, const QString &groupId)
{
    return itemId + QLatin1Char('@') + groupId;
}

bool VeskCloudProxy::splitItemKey(const QString &key, QString &itemId, QString &groupId)
{
    const QStringList parts = key.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return false;
    itemId = parts.first();
    groupId = parts.last();
    return true;
}

QString VeskCloudProxy::makeWaiterKey(quintptr receiverAddress, const QString &slotName)
{
    return makeItemKey(QString::number(receiverAddress, 16), slotName);
}

bool VeskCloudProxy::isFolderType(const QString &kind)
{
    static constexpr const char *folderKinds[] = {CloudKind::Folder, CloudKind::Group,
                                                  CloudKind::LinkFolder, "delfolder", "delgroup"};
    return std::any_of(std::begin(folderKinds), std::end(folderKinds), [&](const char *word) {
        return kind.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    });
}

bool VeskCloudProxy::isTeamsItem(const VeskCloudFileItemPtr &item)
{
    return item && item->info.virtualType == CloudVirtualType::Teams;
}

void VeskCloudProxy::cacheItem(const VeskCloudFileItemPtr &item)
{
    if (!item->info.itemKey.isEmpty())
        m_itemCache.insert(item->info.itemKey, item);
}

VeskCloudFileItemPtr VeskCloudProxy::findCachedItem(const QString &key) const
{
    // A reply may have given the node another key since it was cached.
    VeskCloudFileItemPtr item = m_itemCache.value(key).toStrongRef();
    return item && item->info.itemKey == key ? item : nullptr;
}

VeskCloudFileItemPtr VeskCloudProxy::findCachedItemByKeyParts(const QString &itemId,
                                                              const QString &groupId) const
{
    return findCachedItem(makeItemKey(itemId, groupId));
}

QString VeskCloudProxy::folderKeyOf(const QString &itemId, const QString &groupId) const
{
    const VeskCloudFileItemPtr item = findCachedItemByKeyParts(itemId, groupId);
    const VeskCloudFileItemPtr folder = item ? item->parent.toStrongRef() : nullptr;
    return folder ? folder->info.itemKey : QString();
}

// Of several, the one with the lowest key.
VeskCloudFileItemPtr VeskCloudProxy::findCachedItemByIds(const QString &fileId,
                                                         const QString &groupId) const
{
    VeskCloudFileItemPtr found;
    for (const auto &entry : m_itemCache) {
        const VeskCloudFileItemPtr item = entry.toStrongRef();
        if (item && item->info.fileId == fileId && item->info.groupId == groupId
            && (!found || item->info.itemKey < found->info.itemKey)) {
            found = item;
        }
    }
    return found;
}

// The item must not be anybody's child yet.
void VeskCloudProxy::attachToParent(const VeskCloudFileItemPtr &parent,
                                    const VeskCloudFileItemPtr &item)
{
    item->parent = parent;
    item->info.parentId = parent->info.itemId;
    parent->children.append(item);
    cacheItem(item);
}

void VeskCloudProxy::detachFromParent(const VeskCloudFileItemPtr &item)
{
    if (const VeskCloudFileItemPtr parent = item->parent.toStrongRef())
        parent->children.removeOne(item);
    item->parent.clear();
}

void VeskCloudProxy::removeItemSubtree(const VeskCloudFileItemPtr &item)
{
    detachFromParent(item);
    forgetSubtree(item);
}

// Takes nodes that have left the tree out of the cache, unless their keys name newer nodes by now.
void VeskCloudProxy::forgetSubtree(const VeskCloudFileItemPtr &item)
{
    if (findCachedItem(item->info.itemKey) == item)
        m_itemCache.remove(item->info.itemKey);
    // Its listing will find no node, so this is the only answer that its waiter gets.
    if (!item->loaded)
        onPublishResult(item, false);
    for (const VeskCloudFileItemPtr &child : std::as_const(item->children))
        forgetSubtree(child);
}

// The node under a key, or a placeholder for it below the parent. Null for a malformed key.
VeskCloudFileItemPtr VeskCloudProxy::ensureItem(const VeskCloudFileItemPtr &parent,
                                                const QString &key, const QString &name)
{
    if (VeskCloudFileItemPtr item = findCachedItem(key))
        return item;

    auto item = VeskCloudFileItemPtr::create();
    if (!splitItemKey(key, item->info.itemId, item->info.groupId))
        return {};
    item->info.itemKey = key;
    item->info.name = name;
    item->placeholder = true;
    attachToParent(parent, item);
    return item;
}

void VeskCloudProxy::updateItem(VeskCloudFileItem &item, const tev::lumo::CloudItem &record)
{
    const QString formerPath = item.info.cachePath;
    applyCloudItem(item.info, record);
    moveCachePathsBelow(item, formerPath);
}

// A renamed folder takes the local copies below it along. Only its parent's listing names a
// folder's cache path, so one that is entered directly would go on being saved to the old place.
void VeskCloudProxy::moveCachePathsBelow(VeskCloudFileItem &folder, const QString &formerPath)
{
    if (folder.info.cachePath == formerPath || folder.info.cachePath.isEmpty())
        return;
    for (const VeskCloudFileItemPtr &child : std::as_const(folder.children)) {
        const QString childPath = child->info.cachePath;
        if (!isWithin(childPath, formerPath))
            continue;
        child->info.cachePath =
            QDir::cleanPath(folder.info.cachePath + '/' + childPath.mid(formerPath.size()));
        folder.answerOwed = true;
        moveCachePathsBelow(*child, childPath);
    }
}

// Updates the node under the key where it is, or makes one below the parent. Null when there is
// neither.
VeskCloudFileItemPtr VeskCloudProxy::placeItem(const VeskCloudFileItemPtr &parent,
                                               const QString &key, const tev::lumo::CloudItem &item)
{
    if (VeskCloudFileItemPtr known = findCachedItem(key)) {
        updateItem(*known, item);
        return known;
    }
    if (!parent)
        return {};
    auto added = VeskCloudFileItemPtr::create();
    applyCloudItem(added->info, item);
    attachToParent(parent, added);
    return added;
}

// The node at the end of a path whose names and keys pair up; otherwise null.
VeskCloudFileItemPtr VeskCloudProxy::ensureItemChain(const QString &locationPath,
                                                     const QString &itemKeyPath)
{
    CloudPath path = splitCloudPath(locationPath, itemKeyPath);
    const bool startsAtRoot = itemKeyPath.startsWith(VeskFileListUtil::myCloudVirtualId());
    if (startsAtRoot && path.keys.size() > path.names.size())
        path.keys.removeFirst();
    if (path.keys.size() != path.names.size())
        return {};

    VeskCloudFileItemPtr item = m_rootItem;
    for (int i = 0; item && i < path.keys.size(); ++i)
        item = ensureItem(item, path.keys.at(i), path.names.at(i));
    return item;
}

// The node at the end of a key path; null when one of the keys is malformed.
VeskCloudFileItemPtr VeskCloudProxy::ensureFolderToLoad(const QString &locationPath,
                                                        const QString &itemKeyPath)
{
    const CloudPath path = splitCloudPath(locationPath, itemKeyPath);
    VeskCloudFileItemPtr item = m_rootItem;
    for (int i = 0; item && i < path.keys.size(); ++i) {
        item = ensureItem(item, path.keys.at(i), path.names.value(i));
        if (item && item->placeholder && item->info.fileId.isEmpty())
            item->info.fileId = item->info.itemId;
    }
    return item;
}

void VeskCloudProxy::replaceWaiters(VeskCloudFileItem &item, QObject *receiver,
                                    const QString &slotName)
{
    item.waiters = {{makeWaiterKey(quintptr(receiver), slotName), {receiver, slotName}}};
}

bool VeskCloudProxy::loadCloudFileItem(const QString &locationPath, const QString &itemKeyPath,
                                       QObject *receiver, const QString &slotName)
{
    if (!ensureRootItem())
        return false;
    if (!m_rootItem->loaded) {
        m_deferredLoads.insert(getGroupInfoList(),
                               {locationPath, itemKeyPath, {receiver, slotName}});
        return true;
    }

    VeskCloudFileItemPtr folder = ensureFolderToLoad(locationPath, itemKeyPath);
    if (!folder || folder->info.isFile)
        return false;
    if (folder == m_rootItem)
        folder = privateSpaceItem();
    if (!folder) {
        writeLogInfo("loadCloudFileItem", 820,
                     QString("currentItem is empty, slotName: %1").arg(slotName));
        onPublishFailedResult(receiver, slotName, itemKeyPath);
        return false;
    }

    replaceWaiters(*folder, receiver, slotName);
    folder->requestedKeyPath = itemKeyPath;
    if (folder->loaded)
        onPublishResult(folder);
    refreshItem(folder);
    return true;
}
