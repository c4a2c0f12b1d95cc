#include "context.h"

#include "backend.h"

#include <QCoreApplication>

namespace lumo = tev::lumo;

namespace cloudservice {

namespace {

lumo::UserAcl rights(bool writable)
{
    lumo::UserAcl acl;
    acl.bRead = acl.bCopy = acl.bDownload = acl.bHistory = true;
    acl.bNewEmpty = acl.bUpload = acl.bUpdate = acl.bRename = writable;
    acl.bMove = acl.bShare = acl.bRemove = writable;
    return acl;
}

lumo::FileState::type fileState(Store::CopyState copy)
{
    if (copy == Store::Modified)
        return lumo::FileState::NotUploaded;
    return copy == Store::Current ? lumo::FileState::Downloaded : lumo::FileState::NotDownloaded;
}

const char *groupType(Group::Kind kind)
{
    if (kind == Group::Private)
        return "special";
    return kind == Group::CompanySpecial ? "corpspecial" : "normal";
}

struct Way
{
    void add(const QString &name, const QString &key)
    {
        names.append(name);
        keys.append(key);
    }

    // The dialog compares a root's name with its own translation.
    void addRoot(const char *name, const QString &key)
    {
        add(QCoreApplication::translate("VeskFileListUtil", name), key);
    }

    QStringList names;
    QStringList keys;
};

Way wayTo(const Group &group, bool docCenter)
{
    Way way;
    switch (group.kind) {
    case Group::Private:
    case Group::Team:
        way.addRoot("My Cloud Document", "0@virutal_item");
        if (group.kind == Group::Team)
            way.add(QStringLiteral("团队文档"), "teams@virutal_item");
        break;
    case Group::SharedFiles:
    case Group::SharedFolder:
        way.addRoot("Shares", "share@virutal_item");
        break;
    case Group::CompanyGroup:
    case Group::CompanySpecial:
        way.addRoot("Cloud Company", "companies@virutal_item");
        way.add(group.company.name, (docCenter ? "0C@" : "0@") + group.company.id);
        break;
    }
    if (group.kind != Group::Private && group.kind != Group::SharedFiles)
        way.add(group.name, "0@" + group.id);
    return way;
}

} // namespace

Context::Context(Store &store, Options options)
    : m_store(store)
    , m_options(std::move(options))
{}

VLumoEventObject &Context::eventsOf(Backend &backend)
{
    return backend.events();
}

bool Context::isWritable(const Group &group) const
{
    return !m_options.readOnlyGroups.contains(group.name);
}

std::string Context::role(const Group &group) const
{
    if (!isWritable(group))
        return "read_member";
    return group.kind == Group::Private ? "creator" : "member";
}

void Context::pickUp(const Group &group, const QString &path) const
{
    if (isWritable(group))
        m_store.pickUp(group, path);
}

std::optional<Item> Context::find(const std::string &groupId, const std::string &id) const
{
    return tree().find(toText(groupId), toText(id));
}

lumo::CloudItem Context::record(const Item &item) const
{
    return record(item, item.isFolder() ? Store::Absent : m_store.copyState(item));
}

lumo::CloudItem Context::record(const Item &item, Store::CopyState copy) const
{
    lumo::CloudItem record;
    record.groupId = item.group.id.toStdString();
    record.parentId = item.parentId.toStdString();
    record.id = record.fileId = item.id.toStdString();
    record.name = item.name().toStdString();
    record.type = item.isFolder() ? "folder" : "file";
    record.size = item.isFolder() ? 0 : item.status.size;
    record.creator = record.modifier = m_options.userName.toStdString();
    record.ctime = toSeconds(item.status.createdNs);
    record.mtime = toSeconds(item.status.modifiedNs);
    record.cache = m_store.cachePath(item).toStdString();
    record.fileState = fileState(copy);
    record.userAcl = rights(isWritable(item.group));
    record.companyId = item.group.company.id.toStdString();
    record.extraParam["driveId"] = record.groupId;
    return record;
}

std::vector<lumo::GroupInfo> Context::records(const std::vector<Group> &groups) const
{
    std::vector<lumo::GroupInfo> records;
    for (const Group &group : groups) {
        lumo::GroupInfo &record = records.emplace_back();
        record.id = group.id.toStdString();
        record.name = group.name.toStdString();
        record.type = groupType(group.kind);
        record.ctime = toSeconds(group.status.createdNs);
        record.mtime = toSeconds(group.status.modifiedNs);
        record.creator = m_options.userName.toStdString();
        record.creator_id = m_options.userId.toStdString();
        record.cache = m_store.cachePath(group).toStdString();
        record.userRole = role(group);
        record.userAcl = rights(isWritable(group));
        record.member_count = 1;
        record.companyId = group.company.id.toStdString();
        record.extraParam["driveId"] = record.id; // each group is a drive of its own
    }
    return records;
}

Context::Location Context::location(const Group &group, const QString &folderPath) const
{
    Way way = wayTo(group, m_options.docCenter);
    std::optional<Item> folder = Item::topOf(group);
    for (const QString &name : folderPath.split('/', Qt::SkipEmptyParts)) {
        folder = Tree::child(*folder, name);
        if (!folder)
            break;
        way.add(name, folder->id + '@' + group.id);
    }
    return {way.names.join('\\').toStdString(), way.keys.join('\\').toStdString()};
}

} // namespace cloudservice
