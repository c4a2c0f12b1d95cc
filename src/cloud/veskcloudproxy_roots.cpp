// The top of the item tree, which the dispatcher makes itself:
//
//   root ─┬─ private space ── teams
//         ├─ shares
//         └─ companies

#include "veskcloudproxy_p.h"

#include "cloudaccount.h"
#include "common/log.h"
#include "veskfilelist/util/cloudpaths.h"

#include <vyn/product.h>

#include <algorithm>
#include <utility>

using tev::lumo::GroupInfo;

// Makes the fixed nodes at the top of the tree and keeps them in line with the service's group
// list. ensureRootItem() comes first and needs a user id. onUpdateRootItem() then adds the private
// space and the companies, marks the root as loaded and has replayDeferredLoads() start the loads
// that loadCloudFileItem() put aside until then. Running an update again is harmless to existing
// nodes, as ensureVirtualItem() finds them by key. The lookups return null as long as their node
// does not exist.
bool VeskCloudProxy::ensureRootItem()
{
    if (m_rootItem)
        return true;
    if (m_userId.isEmpty())
        return false;

    m_rootItem = VeskCloudFileItemPtr::create();
    // The root is its own parent, through a weak link that does not keep it alive.
    // attachToParent() would also make it its own child, and walks over the children would not
    // end.
    m_rootItem->parent = m_rootItem;
    VeskCloudFileItemInfo &info = m_rootItem->info;
    info.virtualType = CloudVirtualType::Root;
    info.parentId = TopItemId;
    info.itemId = TopItemId;
    info.groupId = VirtualGroupId;
    info.name = QStringLiteral("云文档");
    updateItemKey(info);
    cacheItem(m_rootItem);
    return true;
}

// A node that exists already keeps its children and its waiters.
VeskCloudFileItemPtr VeskCloudProxy::ensureVirtualItem(const VeskCloudFileItemPtr &parent,
                                                       int virtualType, const QString &itemId,
                                                       const QString &groupId, const QString &name,
                                                       const QString &cachePath)
{
    VeskCloudFileItemPtr item = findCachedItemByKeyParts(itemId, groupId);
    if (!item)
        item = VeskCloudFileItemPtr::create();
    item->placeholder = false;

    VeskCloudFileItemInfo &info = item->info;
    info.virtualType = virtualType;
    info.groupId = groupId;
    info.itemId = itemId;
    info.fileId = itemId;
    info.name = name;
    info.cachePath = cachePath;
    // The key has to be made before the node is attached, because attachToParent() caches it under
    // that key.
    updateItemKey(info);

    if (item->parent != parent) {
        // attachToParent() only appends, so without this step the node would stay in the children
        // of its former parent too.
        detachFromParent(item);
        attachToParent(parent, item);
    }
    return item;
}

VeskCloudFileItemPtr VeskCloudProxy::ensureCompaniesItem()
{
    return ensureVirtualItem(m_rootItem, CloudVirtualType::Companies, "companies", VirtualGroupId,
                             QStringLiteral("企业"));
}

void VeskCloudProxy::ensurePrivateSpace(const GroupInfo &group)
{
    const QString cachePath = QString::fromStdString(group.cache);
    m_rootItem->info.cachePath = cachePath;
    const VeskCloudFileItemPtr space = ensureVirtualItem(
        m_rootItem, CloudVirtualType::PrivateSpace, TopItemId, QString::fromStdString(group.id),
        QStringLiteral("我的云文档"), cachePath);
    if (vyn::product::isSupported("IntranetVersion")) {
        ensureVirtualItem(space, CloudVirtualType::Teams, "teams", VirtualGroupId,
                          QStringLiteral("团队文档"));
    }
    ensureVirtualItem(m_rootItem, CloudVirtualType::Shares, "share", VirtualGroupId,
                      QObject::tr("Shares"));
}

void VeskCloudProxy::onUpdateRootItem(const std::vector<GroupInfo> &groups)
{
    if (!m_rootItem)
        return;

    const auto space = std::find_if(groups.begin(), groups.end(), [](const GroupInfo &group) {
        return group.type == CloudKind::SpecialGroup || group.type == CloudKind::PrivateGroup;
    });
    const QString spaceId = space == groups.end() ? QString() : QString::fromStdString(space->id);
    writeLogInfo("onUpdateRootItem", 2517, QString("onUpdateRootItem myspaceId:[%1]").arg(spaceId));

    // A company account may have no private space and still gets its companies. For others the
    // root stays as it is, and deferred loads wait for a later update.
    if (!spaceId.isEmpty())
        ensurePrivateSpace(*space);
    else if (!isCompanyAccount())
        return;
    ensureCompaniesItem();

    // The flag must be set before the replay, or loadCloudFileItem() would defer the same loads
    // again. Later updates find it set and replay nothing.
    if (!std::exchange(m_rootItem->loaded, true))
        replayDeferredLoads();
}

void VeskCloudProxy::replayDeferredLoads()
{
    // The list is emptied before the loop, so a load that is deferred meanwhile cannot change what
    // is being iterated.
    const auto loads = std::exchange(m_deferredLoads, {});
    for (const DeferredLoad &load : loads) {
        if (!load.caller.receiver)
            continue;
        // The caller was told that its load had started, so a refusal has to be an answer now.
        const VeskCloudFileItemPtr folder = ensureFolderToLoad(load.locationPath, load.itemKeyPath);
        // In these two cases loadCloudFileItem() would return false without an answer. For a
        // missing private space it publishes the failure itself.
        if (!folder || folder->info.isFile) {
            onPublishFailedResult(load.caller.receiver, load.caller.slotName, load.itemKeyPath);
            continue;
        }
        loadCloudFileItem(load.locationPath, load.itemKeyPath, load.caller.receiver,
                          load.caller.slotName);
    }
}

bool VeskCloudProxy::loadCompanyList(QObject *receiver, const QString &slotName)
{
    if (!ensureRootItem())
        return false;
    const VeskCloudFileItemPtr companies = ensureCompaniesItem();
    replaceWaiters(*companies, receiver, slotName);
    companies->requestedKeyPath.clear();
    updateCompanyRootItem(companies);
    return true;
}

VeskCloudFileItemPtr VeskCloudProxy::rootChildOfType(int virtualType) const
{
    if (!m_rootItem)
        return {};
    for (const VeskCloudFileItemPtr &child : std::as_const(m_rootItem->children)) {
        if (child->info.virtualType == virtualType)
            return child;
    }
    return {};
}

VeskCloudFileItemPtr VeskCloudProxy::privateSpaceItem() const
{
    return rootChildOfType(CloudVirtualType::PrivateSpace);
}

VeskCloudFileItemPtr VeskCloudProxy::companiesItem() const
{
    return rootChildOfType(CloudVirtualType::Companies);
}

QString VeskCloudProxy::privateSpaceGroupId() const
{
    const VeskCloudFileItemPtr space = privateSpaceItem();
    // A group id that is not a number converts to 0, so it gives an empty string just as a missing
    // space does.
    return space && space->info.groupId.toLongLong() > 0 ? space->info.groupId : QString();
}

void VeskCloudProxy::privateSpaceLocation(QString &key, QString &idPath) const
{
    const VeskCloudFileItemPtr space = privateSpaceItem();
    // Both outputs keep their former values when there is no private space.
    if (!space)
        return;
    const VeskCloudFileItemInfo &info = space->info;
    key = info.itemKey;
    idPath = (info.fileId.isEmpty() ? TopItemId : info.fileId) + '|' + info.groupId;
}

QString VeskCloudProxy::toVirtualRootIdPath(const QString &keyPath)
{
    // The key is remembered for the time in which the tree is being rebuilt.
    if (const VeskCloudFileItemPtr space = privateSpaceItem())
        m_lastPrivateSpaceKey = space->info.itemKey;

    const int firstKeySize = keyPath.indexOf(CloudPathSeparator);
    // Without a separator the size is -1, and leftRef() then returns the whole path, so a path of
    // one key works too. Comparing the whole first key keeps "x@55" from passing for "x@5".
    if (m_lastPrivateSpaceKey.isEmpty() || keyPath.leftRef(firstKeySize) != m_lastPrivateSpaceKey)
        return keyPath;
    // Only the first key is exchanged: with "x@5" remembered, "x@5", separator, "a@5" becomes the
    // virtual id, separator, "a@5".
    return VeskFileListUtil::myCloudVirtualId() + keyPath.midRef(m_lastPrivateSpaceKey.size());
}
