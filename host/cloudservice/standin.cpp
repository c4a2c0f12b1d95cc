#include <cloudservice/standin.h>

#include "recentdocuments.h"
#include "service.h"

namespace cloudservice {

namespace {

// Ids need no state, so a store of its own gives the same answers as the service's.
std::optional<Item> itemOf(const QString &cloudRelativePath)
{
    Store store;
    const QString path = joinPath(store.tree().folder(), cloudRelativePath) + '/';
    std::optional<Item> innermost;
    for (const Group &group : store.tree().allGroups()) {
        if (!path.startsWith(group.folder + '/'))
            continue;
        if (const auto item = Tree::itemAt(group, path.mid(group.folder.size())))
            innermost = item;
    }
    return innermost;
}

} // namespace

void setSignedIn(bool signedIn)
{
    Service::instance()->setSignedIn(signedIn);
}

QString idOf(const QString &cloudRelativePath)
{
    if (const auto item = itemOf(cloudRelativePath))
        return item->isTop() ? item->group.id : item->id;
    for (const Company &company : Store().tree().companies()) {
        if (cloudRelativePath == "companies/" + company.name)
            return company.id;
    }
    return {};
}

QString groupIdOf(const QString &cloudRelativePath)
{
    const auto item = itemOf(cloudRelativePath);
    return item ? item->group.id : QString();
}

QString cachePathOf(const QString &cloudRelativePath)
{
    if (const auto item = itemOf(cloudRelativePath))
        return Store().cachePath(*item);
    const QString parent = cloudRelativePath.section('/', 0, -2);
    const QString folder = parent.isEmpty() ? QString() : cachePathOf(parent);
    return folder.isEmpty() ? QString() : joinPath(folder, cloudRelativePath.section('/', -1));
}

void recordRecentDocument(const QString &localPath)
{
    Service::instance()->backend().run(Lane::Ordered, [localPath](Context &context) {
        RecentDocuments(context.store()).add(localPath);
    });
}

bool isIdle()
{
    return Service::instance()->isIdle();
}

void restart()
{
    Service::instance()->restart();
}

} // namespace cloudservice
