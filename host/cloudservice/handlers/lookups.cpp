// Finding items: by id, by the path of their local copy, and by name.

#include "handlers.h"

#include "../router.h"

#include <cloudservice/standin.h>

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace lumo = tev::lumo;

namespace cloudservice {

namespace {

GetCloudFileInfoResult describe(const Context &context, const std::optional<Item> &item)
{
    if (!item)
        return refused<GetCloudFileInfoResult>();
    const auto location =
        context.location(item->group, item->isFolder() ? item->path : item->parentPath());
    GetCloudFileInfoResult result;
    result.itemInfo = context.record(*item);
    result.path = location.path;
    result.ids = location.ids;
    return result;
}

GetCloudFileInfoResult getCloudFileInfo(Context &context, const lumo::GetCloudFileInfoArg &arg)
{
    const auto item = context.find(arg.groudId, arg.fileId);
    // A remembered item may since have moved to another group.
    return describe(context, item || arg.groudId.empty() ? item : context.find({}, arg.fileId));
}

GetCloudFileInfoResult getCloudItemInfoByCachePath(Context &context, const std::string &localPath)
{
    const auto place = context.store().placeOfCachePath(toText(localPath));
    if (!place)
        return refused<GetCloudFileInfoResult>();
    context.pickUp(place->group, place->path);
    return describe(context, Tree::itemAt(place->group, place->path));
}

LumoIpcResult notifyCloudFolderBrowseMessage(Context &context,
                                             const Router::IpcArguments &arguments)
{
    const QString fileId = ipcArgument(arguments, "fileId");
    const auto item =
        context.tree().find(ipcArgument(arguments, "groupId"), fileId.isEmpty() ? TopId : fileId);
    if (!item)
        return refused<LumoIpcResult>();

    const QString cachePath = context.store().cachePath(*item);
    if (item->isFolder())
        QDir().mkpath(cachePath);
    LumoIpcResult result;
    result.resultMap["cachePath"] = cachePath.toStdString();
    return result;
}

std::vector<Item> matchingFiles(const Context &context, const lumo::CloudDocSearchArg &arg)
{
    const QString text = toText(arg.searchName).trimmed();
    const QStringList suffixes =
        toText(arg.exts).split(QRegularExpression("[,;|.* ]"), Qt::SkipEmptyParts);
    const auto matches = [&](const QString &name) {
        return name.contains(text, Qt::CaseInsensitive)
               && (suffixes.isEmpty()
                   || suffixes.contains(name.section('.', -1), Qt::CaseInsensitive));
    };

    std::vector<Item> files;
    if (text.isEmpty())
        return files;
    for (const Group &group : context.tree().allGroups()) {
        context.pickUp(group);
        context.tree().walk(Item::topOf(group), [&](const Item &item) {
            if (!item.isFolder() && matches(item.name()))
                files.push_back(item);
        });
    }
    return files;
}

CloudDocSearchItem searchHit(const Context &context, const Item &file)
{
    const lumo::CloudItem record = context.record(file);
    CloudDocSearchItem hit;
    hit.id = record.fileId;
    hit.groupId = record.groupId;
    hit.name = record.name;
    hit.type = record.type;
    hit.path = context.location(file.group, file.parentPath()).path;
    hit.size = record.size;
    hit.mtime = record.mtime;
    hit.extraParam = {{"fileState", std::to_string(int(record.fileState))},
                      {"cache", record.cache}};
    return hit;
}

// Finds files only, and knows one order: that of their modification.
CloudDocSearchResult cloudDocSearch(Context &context, const lumo::CloudDocSearchArg &arg)
{
    if (arg.offset < 0 || arg.count < 0)
        return refused<CloudDocSearchResult>();

    std::vector<Item> files = matchingFiles(context, arg);
    std::sort(files.begin(), files.end(), [](const Item &a, const Item &b) {
        return std::tie(a.status.modifiedNs, a.path, a.id)
               < std::tie(b.status.modifiedNs, b.path, b.id);
    });
    if (arg.order != "asc")
        std::reverse(files.begin(), files.end());

    CloudDocSearchResult result;
    const size_t end = std::min(files.size(), size_t(arg.offset) + size_t(arg.count));
    for (auto i = size_t(arg.offset); i < end; ++i)
        result.items.push_back(searchHit(context, files[i]));
    return result;
}

} // namespace

// It only reads, so a store of its own serves, and no request waits for it.
std::vector<GetCloudFileInfoResult> lookUp(const std::vector<ItemReference> &items)
{
    Store store;
    const Context context(store, Options::current());
    std::vector<GetCloudFileInfoResult> results;
    for (const ItemReference &reference : items) {
        // Where the item was last seen is the quickest way to it.
        std::optional<Item> item = store.itemOfCachePath(reference.cachePath);
        if (!reference.fileId.isEmpty() && (!item || item->id != reference.fileId))
            item = store.tree().find(reference.groupId, reference.fileId);
        results.push_back(describe(context, item));
    }
    return results;
}

void addLookupHandlers(Router &router)
{
    router.add("getCloudFileInfo", "GetCloudFileInfoArg", getCloudFileInfo, Query);
    router.add("getCloudItemInfoByCachePath", "std::string", getCloudItemInfoByCachePath, Query);
    router.add("cloudDocSearch", "CloudDocSearchArg", cloudDocSearch, Query);
    router.addIpc("notifyCloudFolderBrowseMessage", notifyCloudFolderBrowseMessage, Query);
}

} // namespace cloudservice
