#include "tree.h"

#include <platform/files.h>

#include <algorithm>

using platform::FileStatus;
using platform::NamedFileStatus;

namespace cloudservice {

namespace {

const QLatin1String SharedFilesGroupId("1002");
const QLatin1String OwnDocumentsName("My Cloud Document");

// Ids have a fixed number of digits, so none is the prefix of another: nine for a space, fifteen
// for an item.
constexpr quint64 SmallestSpaceId = 100'000'000;
constexpr quint64 SmallestItemId = 100'000'000'000'000;
// A prime, to tell apart the places of a file that has several names.
constexpr quint64 PlaceHashFactor = 1'000'003;

QString decimalId(quint64 identity, quint64 smallest)
{
    return QString::number(smallest + identity % (8 * smallest));
}

QString spaceId(const FileStatus &status)
{
    return decimalId(status.identity, SmallestSpaceId);
}

QString itemId(const FileStatus &status, const QString &parentId, const QString &name)
{
    quint64 identity = status.identity;
    if (status.hasSeveralNames) {
        const QString place = joinPath(parentId, name);
        for (const QChar character : place)
            identity = identity * PlaceHashFactor + character.unicode();
    }
    return decimalId(identity, SmallestItemId);
}

std::optional<Item> makeChild(const Item &folder, const QString &name, const FileStatus &status)
{
    const bool listed =
        status.kind == FileStatus::File
        || (status.kind == FileStatus::Folder && folder.group.kind != Group::SharedFiles);
    if (!listed || !isValidName(name))
        return std::nullopt;
    return Item{folder.group, joinPath(folder.path, name), itemId(status, folder.id, name),
                folder.id, status};
}

std::vector<NamedFileStatus> subfolders(const QString &folder)
{
    auto entries = platform::fileStatusesIn(folder).value_or(std::vector<NamedFileStatus>());
    const auto unlisted = [](const NamedFileStatus &entry) {
        return entry.status.kind != FileStatus::Folder || !isValidName(entry.name);
    };
    entries.erase(std::remove_if(entries.begin(), entries.end(), unlisted), entries.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto &a, const auto &b) { return a.name < b.name; });
    return entries;
}

std::vector<Group> groupsIn(const QString &folder, Group::Kind kind, const Company &company = {})
{
    std::vector<Group> groups;
    for (const auto &[name, status] : subfolders(folder))
        groups.push_back({kind, spaceId(status), name, joinPath(folder, name), company, status});
    return groups;
}

// A group that every account has, whether or not its folder exists yet.
Group fixedGroup(Group::Kind kind, const QString &id, const QString &name, const QString &folder)
{
    FileStatus status = platform::fileStatus(folder).value_or(FileStatus());
    status.kind = FileStatus::Folder;
    return {kind, id, name, folder, {}, status};
}

} // namespace

bool isValidName(const QString &name)
{
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c.isNull(); };
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && std::none_of(name.begin(), name.end(), isForbidden)
           && platform::encodedLength(name) <= platform::MaxNameBytes;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return folder + name;
    return folder + '/' + name;
}

Item Item::topOf(const Group &group)
{
    return {group, {}, TopId, TopId, group.status};
}

QString Item::backingPath() const
{
    return joinPath(group.folder, path);
}

Tree::Tree(const QString &cloudFolder)
    : m_folder(cloudFolder)
{}

QString Tree::teamsFolder() const
{
    return m_folder + "/teams";
}

Group Tree::privateGroup() const
{
    return fixedGroup(Group::Private, PrivateGroupId, OwnDocumentsName, m_folder + "/my");
}

Group Tree::sharedFilesGroup() const
{
    return fixedGroup(Group::SharedFiles, SharedFilesGroupId, "Shares", m_folder + "/shared");
}

std::vector<Group> Tree::sharedFolders() const
{
    return groupsIn(sharedFilesGroup().folder, Group::SharedFolder);
}

std::vector<Group> Tree::teams() const
{
    return groupsIn(teamsFolder(), Group::Team);
}

std::vector<Company> Tree::companies() const
{
    std::vector<Company> companies;
    for (const auto &[name, status] : subfolders(m_folder + "/companies"))
        companies.push_back({spaceId(status), name, status.modifiedNs});
    return companies;
}

std::vector<Group> Tree::groupsOf(const Company &company) const
{
    auto groups = groupsIn(m_folder + "/companies/" + company.name, Group::CompanyGroup, company);
    for (Group &group : groups) {
        if (group.name == OwnDocumentsName)
            group.kind = Group::CompanySpecial;
    }
    return groups;
}

std::vector<Group> Tree::allGroups() const
{
    std::vector<Group> groups{privateGroup(), sharedFilesGroup()};
    const auto append = [&groups](const std::vector<Group> &more) {
        groups.insert(groups.end(), more.begin(), more.end());
    };
    append(sharedFolders());
    append(teams());
    for (const Company &company : companies())
        append(groupsOf(company));
    return groups;
}

std::optional<Group> Tree::group(const QString &id)
{
    if (id == PrivateGroupId)
        return privateGroup();
    if (id == SharedFilesGroupId)
        return sharedFilesGroup();

    if (const auto known = m_groups.find(id); known != m_groups.end()) {
        const auto status = platform::fileStatus(known->folder);
        if (status && status->identity == known->status.identity) {
            known->status = *status;
            return *known;
        }
    }

    m_groups.clear();
    for (const Group &group : allGroups())
        m_groups.insert(group.id, group);
    const auto found = m_groups.constFind(id);
    return found == m_groups.cend() ? std::nullopt : std::optional(*found);
}

std::optional<Item> Tree::find(const QString &groupId, const QString &id)
{
    if (!groupId.isEmpty()) {
        const auto owner = group(groupId);
        if (!owner)
            return std::nullopt;
        return id == TopId ? Item::topOf(*owner) : findIn(*owner, id);
    }
    for (const Group &candidate : allGroups()) {
        if (auto item = findIn(candidate, id))
            return item;
    }
    return std::nullopt;
}

std::optional<Item> Tree::findIn(const Group &group, const QString &id)
{
    if (auto item = recall(group, id))
        return item;
    walk(Item::topOf(group), [](const Item &) {});
    return recall(group, id);
}

std::optional<Item> Tree::recall(const Group &group, const QString &id) const
{
    const QString path = m_paths.value(id);
    const auto item = path.isEmpty() ? std::nullopt : itemAt(group, path);
    return item && item->id == id ? item : std::nullopt;
}

std::optional<Item> Tree::itemAt(const Group &group, const QString &path)
{
    std::optional<Item> item = Item::topOf(group);
    const QStringList names = path.split('/', Qt::SkipEmptyParts);
    for (auto name = names.begin(); item && name != names.end(); ++name)
        item = child(*item, *name);
    return item;
}

std::optional<Item> Tree::child(const Item &folder, const QString &name)
{
    if (!isValidName(name))
        return std::nullopt;
    const auto status = platform::fileStatus(joinPath(folder.backingPath(), name));
    return status ? makeChild(folder, name, *status) : std::nullopt;
}

std::optional<std::vector<Item>> Tree::children(const Item &folder)
{
    std::vector<Item> items;
    const auto entries = platform::fileStatusesIn(folder.backingPath());
    if (!entries) {
        const bool notCreatedYet =
            folder.isTop()
            && platform::fileKind(folder.backingPath()) == platform::FileKind::Missing;
        return notCreatedYet ? std::optional(items) : std::nullopt;
    }

    items.reserve(entries->size());
    for (const auto &[name, status] : *entries) {
        if (auto item = makeChild(folder, name, status)) {
            remember(*item);
            items.push_back(std::move(*item));
        }
    }
    return items;
}

void Tree::walk(const Item &folder, const std::function<void(const Item &)> &visit)
{
    for (const Item &item : children(folder).value_or(std::vector<Item>())) {
        visit(item);
        if (item.isFolder())
            walk(item, visit);
    }
}

void Tree::remember(const Item &item)
{
    m_paths.insert(item.id, item.path);
}

} // namespace cloudservice
