// Folders, groups, shares and companies. What was listed is watched, and its changes are pushed.

#include "handlers.h"

#include "../backend.h"

#include <cloudservice/vlumoeventobject.h>

#include <QDir>

namespace lumo = tev::lumo;

namespace cloudservice {

namespace {

void watchAfterReply(Context &context, const QString &folder, const Backend::Job &onChange)
{
    context.afterReply([=](Backend &backend) { backend.watch(folder, onChange); });
}

void watchFolder(Context &context, const Item &folder)
{
    lumo::FileActionArgEntry entry;
    entry.action = lumo::FileActionType::FileDefault;
    entry.groupId = folder.group.id.toStdString();
    entry.parentId = folder.id.toStdString();
    const NotifyFileActionArg push{entry.action, {}, entry.groupId, {entry}};
    watchAfterReply(context, folder.backingPath(), [push](Context &changed) {
        changed.push(&VLumoEventObject::signal_notifyFileAction, push);
    });
}

bool passes(const Item &item, lumo::InfoListFilter::type filter)
{
    return filter
           != (item.isFolder() ? lumo::InfoListFilter::OnlyFile : lumo::InfoListFilter::OnlyFolder);
}

GetInfoListResult getInfoList(Context &context, const lumo::GetInfoListArg &arg)
{
    const auto folder = context.find(arg.groupId, arg.parentId);
    if (!folder || !folder->isFolder())
        return refused<GetInfoListResult>();

    context.pickUp(folder->group, folder->path);
    const auto children = context.tree().children(*folder);
    if (!children)
        return refused<GetInfoListResult>(lumo::ResultState::FailedOnLumoInternalError);

    // A document may be saved into any folder that the user can see.
    QDir().mkpath(context.store().cachePath(*folder));
    const QSet<QString> cached = context.store().cachedNames(*folder);

    GetInfoListResult result;
    result.items.reserve(children->size());
    for (const Item &item : *children) {
        if (passes(item, arg.filter)) {
            result.items.push_back(cached.contains(item.name())
                                       ? context.record(item)
                                       : context.record(item, Store::Absent));
        }
    }
    watchFolder(context, *folder);
    return result;
}

std::vector<lumo::GroupInfo> ownGroups(const Context &context)
{
    std::vector<Group> groups = context.tree().teams();
    groups.insert(groups.begin(), context.tree().privateGroup());
    return context.records(groups);
}

GetGroupInfoListResult getGroupInfoList(Context &context, const std::string &userId)
{
    if (userId != context.options().userId.toStdString())
        return refused<GetGroupInfoListResult>(lumo::ResultState::FailedOnAccountChanged);

    watchAfterReply(context, context.tree().teamsFolder(), [](Context &changed) {
        changed.push(&VLumoEventObject::signal_notifyGroupPropertyChanged, {ownGroups(changed)});
    });
    GetGroupInfoListResult result;
    result.groups = ownGroups(context);
    return result;
}

lumo::LinkInfo linkTo(const Context &context, const Item &item)
{
    const lumo::CloudItem record = context.record(item, Store::Absent);
    lumo::LinkInfo link;
    link.id = item.isTop() ? record.groupId : record.id;
    link.shareType = item.isTop() ? "group" : "file";
    link.shareName = record.name;
    link.groupId = record.groupId;
    link.ctime = record.ctime;
    link.mtime = record.mtime;
    link.userRole = context.role(item.group);
    link.cachePath = record.cache;
    link.fileInfo.sid = link.id;
    link.fileInfo.fileId = record.fileId;
    link.fileInfo.ftype = record.type;
    link.fileInfo.fname = record.name;
    link.fileInfo.fsize = record.size;
    link.fileInfo.ctime = record.ctime;
    link.fileInfo.permission = context.isWritable(item.group) ? "write" : "read";
    return link;
}

std::vector<lumo::LinkInfo> shareLinks(const Context &context)
{
    std::vector<lumo::LinkInfo> links;
    for (const Group &group : context.tree().sharedFolders())
        links.push_back(linkTo(context, Item::topOf(group)));
    context.tree().walk(Item::topOf(context.tree().sharedFilesGroup()),
                        [&](const Item &file) { links.push_back(linkTo(context, file)); });
    return links;
}

GetLinkInfoListResult getLinkInfoList(Context &context, const lumo::GetLinkInfoListArg &arg)
{
    const Group shares = context.tree().sharedFilesGroup();
    context.pickUp(shares);
    watchAfterReply(context, shares.folder, [](Context &changed) {
        NotifyFileCreationArg push;
        push.links = shareLinks(changed);
        changed.push(&VLumoEventObject::signal_notifyFileCreation, push);
    });

    GetLinkInfoListResult result;
    result.linkType = arg.linkType;
    // The user receives shares and makes none.
    if (arg.linkType != lumo::LinkType::MyLinks && arg.linkType != lumo::LinkType::MyLinkFiles)
        result.links = shareLinks(context);
    return result;
}

GetCompanyInfoListResult getCompanyInfoList(Context &context, const lumo::GetCompanyInfoListArg &)
{
    GetCompanyInfoListResult result;
    for (const Company &company : context.tree().companies()) {
        result.companies.push_back(
            {company.id.toStdString(), company.name.toStdString(), toSeconds(company.modifiedNs)});
    }
    return result;
}

std::optional<std::vector<Group>> groupsOfCompany(const Context &context, const std::string &id)
{
    for (const Company &company : context.tree().companies()) {
        if (company.id.toStdString() == id)
            return context.tree().groupsOf(company);
    }
    return std::nullopt;
}

GetCompanyGroupInfoListResult getCompanyGroupInfoList(Context &context,
                                                      const lumo::GetCompanyGroupInfoListArg &arg)
{
    const auto groups = groupsOfCompany(context, arg.companyId);
    if (!groups)
        return refused<GetCompanyGroupInfoListResult>();
    GetCompanyGroupInfoListResult result;
    result.groups = context.records(*groups);
    return result;
}

GetCorpSpecialResult getCorpSpecial(Context &context, const lumo::GetCorpSpecialArg &arg)
{
    const auto groups = groupsOfCompany(context, arg.companyId);
    if (!groups)
        return refused<GetCorpSpecialResult>();
    GetCorpSpecialResult result;
    for (const Group &group : *groups) {
        if (group.kind == Group::CompanySpecial)
            result.groups = context.records({group});
    }
    return result;
}

} // namespace

void addListingHandlers(Router &router)
{
    router.add("getInfoList", "GetInfoListArg", getInfoList);
    router.add("getGroupInfoList", "std::string", getGroupInfoList, Query);
    router.add("getLinkInfoList", "GetLinkInfoListArg", getLinkInfoList);
    router.add("getCompanyInfoList", "GetCompanyInfoListArg", getCompanyInfoList, Query);
    router.add("getCompanyGroupInfoList", "GetCompanyGroupInfoListArg", getCompanyGroupInfoList,
               Query);
    router.add("getCorpSpecial", "GetCorpSpecialArg", getCorpSpecial, Query);
}

} // namespace cloudservice
