// Merging a list from the service into a node's children. Items, links, groups and companies all
// go the same way: children that are still listed keep their nodes and their order, and new ones
// follow in the order of their keys.

#include "veskcloudproxy_p.h"

#include <algorithm>
#include <utility>

using tev::lumo::CloudItem;
using tev::lumo::GroupInfo;
using tev::lumo::LinkInfo;

struct VeskCloudProxy::ChildMerge
{
    enum Unlisted { Drop, DropUnlessVirtual, Keep };

    // Children and listed records meet by a match key. Of two records with one key the later wins.
    QHash<QString, int> indexByKey;
    QString (*keyOfChild)(const VeskCloudFileItemInfo &child);
    Unlisted unlisted;
    // Fills a child from the record at an index, and says whether that is news to the waiters.
    std::function<bool(VeskCloudFileItemInfo &child, int index)> fill;
    // Whether the record at an index deserves a new child.
    std::function<bool(int index)> admits = [](int) { return true; };

    bool keepsUnlisted(const VeskCloudFileItemInfo &child) const
    {
        return unlisted == Keep
               || (unlisted == DropUnlessVirtual
                   && child.virtualType != CloudVirtualType::Ordinary);
    }
};

namespace {

template <typename Record, typename KeyOf>
QHash<QString, int> indexByKey(const std::vector<Record> &records, KeyOf keyOf)
{
    QHash<QString, int> indexes;
    indexes.reserve(int(records.size()));
    int index = 0;
    for (const Record &record : records)
        indexes.insert(QString::fromStdString(keyOf(record)), index++);
    return indexes;
}

QString itemMatchKey(const VeskCloudFileItemInfo &child)
{
    return child.linkFolder ? child.groupId : child.itemId;
}

bool isShownGroupType(const std::string &type)
{
    return type == "normal" || type == CloudKind::CompanySpecialGroup
           || type == CloudKind::PrivateGroup || type == "dept" || type == "whole";
}

bool isAtOrAbove(const VeskCloudFileItemPtr &candidate, VeskCloudFileItemPtr item)
{
    while (item && item != candidate && item->info.virtualType != CloudVirtualType::Root)
        item = item->parent.toStrongRef();
    return item == candidate;
}

} // namespace

// Returns whether there is news for the parent's waiters.
bool VeskCloudProxy::mergeChildren(const VeskCloudFileItemPtr &parent, ChildMerge merge)
{
    bool changed = false;
    QVector<VeskCloudFileItemPtr> vanished;

    const auto formerChildren = std::exchange(parent->children, {});
    for (const VeskCloudFileItemPtr &child : formerChildren) {
        const auto listed = merge.indexByKey.find(merge.keyOfChild(child->info));
        if (listed != merge.indexByKey.end()) {
            const QString formerPath = child->info.cachePath;
            changed |= merge.fill(child->info, listed.value());
            moveCachePathsBelow(*child, formerPath);
            changed |= std::exchange(child->placeholder, false);
            merge.indexByKey.erase(listed);
            if (!findCachedItem(child->info.itemKey))
                cacheItem(child);
        } else if (!merge.keepsUnlisted(child->info)) {
            child->parent.clear();
            vanished.append(child);
            continue;
        }
        parent->children.append(child);
    }

    QStringList newKeys = merge.indexByKey.keys();
    std::sort(newKeys.begin(), newKeys.end());
    for (const QString &key : std::as_const(newKeys)) {
        const int index = merge.indexByKey.value(key);
        if (merge.admits(index)) {
            addListedChild(parent, merge, index);
            changed = true;
        }
    }

    for (const VeskCloudFileItemPtr &child : std::as_const(vanished)) {
        if (!child->parent) // unless it was a placeholder and has just been taken over
            forgetSubtree(child);
    }
    return changed || !vanished.isEmpty();
}

void VeskCloudProxy::addListedChild(const VeskCloudFileItemPtr &parent, const ChildMerge &merge,
                                    int index)
{
    auto child = VeskCloudFileItemPtr::create();
    merge.fill(child->info, index);

    // A folder that was opened before its parent was listed has a waiter, who must go on hearing
    // of it. So its node moves here, in place of a second one under the same key.
    const VeskCloudFileItemPtr known = findCachedItem(child->info.itemKey);
    if (known && known->placeholder && !isAtOrAbove(known, parent)) {
        detachFromParent(known);
        known->info = child->info;
        known->placeholder = false;
        child = known;
    }
    attachToParent(parent, child);
}

void VeskCloudProxy::publishMerge(const VeskCloudFileItemPtr &folder, bool changed)
{
    const bool firstTime = !std::exchange(folder->loaded, true);
    if (firstTime || changed || folder->answerOwed)
        onPublishResult(folder);
}

void VeskCloudProxy::mergeListedItems(const VeskCloudFileItemPtr &folder,
                                      const std::vector<CloudItem> &items)
{
    const auto keyOf = [](const CloudItem &item) {
        return isKind(item.originType, CloudKind::LinkFolder) ? item.linkGroupId : item.id;
    };
    const auto fill = [&](VeskCloudFileItemInfo &child, int index) {
        if (folder->info.virtualType == CloudVirtualType::SharedToMe)
            child.sharedToMe = true;
        return applyCloudItem(child, items[index]);
    };
    publishMerge(folder, mergeChildren(folder, {indexByKey(items, keyOf), itemMatchKey,
                                                ChildMerge::DropUnlessVirtual, fill}));
}

// A push names only the links that are new; a reply names them all.
void VeskCloudProxy::mergeLinkItems(const VeskCloudFileItemPtr &shareItem,
                                    const std::vector<LinkInfo> &links, bool wholeList)
{
    const auto keyOf = [](const LinkInfo &link) {
        return isKind(link.shareType, CloudKind::Group) ? link.groupId : link.id;
    };
    const auto fill = [&](VeskCloudFileItemInfo &child, int index) {
        child.shareFile = true;
        child.sharedToMe = true;
        return applyLinkInfo(child, links[index]);
    };
    mergeChildren(shareItem, {indexByKey(links, keyOf), itemMatchKey,
                              wholeList ? ChildMerge::DropUnlessVirtual : ChildMerge::Keep, fill});
}

void VeskCloudProxy::mergeGroupChildren(const VeskCloudFileItemPtr &parent,
                                        const std::vector<GroupInfo> &groups)
{
    const auto keyOf = [](const GroupInfo &group) { return group.id; };
    const auto keyOfChild = [](const VeskCloudFileItemInfo &child) { return child.groupId; };
    const auto fill = [&](VeskCloudFileItemInfo &child, int index) {
        applyGroupInfo(child, groups[index]);
        return false; // only a group that comes or goes is news
    };
    const auto admits = [&](int index) { return isShownGroupType(groups[index].type); };
    publishMerge(parent, mergeChildren(parent, {indexByKey(groups, keyOf), keyOfChild,
                                                ChildMerge::Drop, fill, admits}));
    requestDrivePermissions(groups);
}

// Answers with the companies in the order of the list, each once.
void VeskCloudProxy::mergeCompanies(const VeskCloudFileItemPtr &parent,
                                    const std::vector<CompanyInfoEntry> &companies)
{
    const auto indexes =
        indexByKey(companies, [](const CompanyInfoEntry &company) { return company.companyId; });
    const auto keyOfChild = [](const VeskCloudFileItemInfo &child) { return child.companyId; };
    const auto fill = [&](VeskCloudFileItemInfo &child, int index) {
        return applyCompanyInfo(child, companies[index]);
    };
    mergeChildren(parent, {indexes, keyOfChild, ChildMerge::Drop, fill});

    VeskCloudCompanyItemInfoList list;
    for (int index = 0; index < int(companies.size()); ++index) {
        const QString companyId = QString::fromStdString(companies[index].companyId);
        if (indexes.value(companyId) == index)
            list.append({companyId, QString::fromStdString(companies[index].name)});
    }
    onPublishCompanyListResult(parent, true, list);
}
