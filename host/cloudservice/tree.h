#pragma once

#include <platform/filestatus.h>

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace cloudservice {

struct Company
{
    QString id;
    QString name;
    qint64 modifiedNs = 0;
};

// A space of its own, backed by one folder.
struct Group
{
    enum Kind {
        Private,
        SharedFiles, // the files that lie directly in the shares' folder
        SharedFolder,
        Team,
        CompanyGroup,
        CompanySpecial,
    };

    Kind kind = Private;
    QString id;
    QString name;
    QString folder;
    Company company;
    platform::FileStatus status;
};

// A file or a folder of a group, or the group's top.
struct Item
{
    static Item topOf(const Group &group);

    bool isTop() const { return path.isEmpty(); }
    bool isFolder() const { return status.kind == platform::FileStatus::Folder; }
    QString name() const { return isTop() ? group.name : path.mid(path.lastIndexOf('/') + 1); }
    QString parentPath() const { return path.section('/', 0, -2); }
    QString backingPath() const;

    Group group;
    QString path; // below the group's folder
    QString id;
    QString parentId;
    platform::FileStatus status;
};

// The id of a group's top.
inline const QLatin1String TopId("0");

inline const QLatin1String PrivateGroupId("1001");

// Whether an item may have the name. Only such names are listed, created or turned into a path.
bool isValidName(const QString &name);

// Joins with "/"; either side may be empty.
QString joinPath(const QString &folder, const QString &name);

// Reads the profile's cloud folder as companies, groups and items.
//
// An id is made from the identity that the file system gives a file. So it holds across renames,
// moves and processes without an index that could be lost or raced for, and a request's id is only
// ever compared, never made into a path. Links and special files are no items.
class Tree final
{
public:
    explicit Tree(const QString &cloudFolder);

    QString folder() const { return m_folder; }
    QString teamsFolder() const;

    Group privateGroup() const;
    Group sharedFilesGroup() const;
    std::vector<Group> sharedFolders() const;
    std::vector<Group> teams() const;
    std::vector<Company> companies() const;
    std::vector<Group> groupsOf(const Company &company) const;
    std::vector<Group> allGroups() const;
    std::optional<Group> group(const QString &id);

    // An empty group id looks in every group.
    std::optional<Item> find(const QString &groupId, const QString &id);
    static std::optional<Item> itemAt(const Group &group, const QString &path);
    static std::optional<Item> child(const Item &folder, const QString &name);

    // Nothing when the folder cannot be read.
    std::optional<std::vector<Item>> children(const Item &folder);
    void walk(const Item &folder, const std::function<void(const Item &)> &visit);

    // Spares the next find() of the item a walk through its group.
    void remember(const Item &item);

private:
    std::optional<Item> findIn(const Group &group, const QString &id);
    std::optional<Item> recall(const Group &group, const QString &id) const;

    const QString m_folder;
    // Where things were last seen. Mere hints: each is checked against the disk when it is used.
    QHash<QString, Group> m_groups;
    QHash<QString, QString> m_paths;
};

} // namespace cloudservice
