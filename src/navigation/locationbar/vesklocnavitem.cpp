/*
 * Splits a location into the levels of the breadcrumb, each with the path and id that lead to it.
 * An empty id means a local or network path, whose levels are built by adding one name after the
 * other. With an id, display path and id path are split alike and paired. The prefix applies to
 * cloud locations only, and is looked up while the companies level, which it may name, is still in
 * the list.
 */
#include "vesklocnavitem.h"

#include "common/paths.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/userfolders.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

using Levels = QVector<VeskLocNavItem>;

constexpr QChar Backslash = u'\\';

// More names than ids mean that a name holds the separator. Only a group's name can, and groups are
// the third level.
void protectSplitSegment(QStringList &names, int idCount)
{
    // With four ids and the names A, B, C1, C2, D, the name at index 3 is joined to the one at
    // index 2, which gives A, B, C1\C2, D. Above the loop's limit of three ids there is always a
    // name at index 3 to take.
    constexpr int GroupLevel = 2;
    while (idCount > GroupLevel && names.size() > idCount) {
        const QString rest = names.takeAt(GroupLevel + 1);
        names[GroupLevel] += Backslash + rest;
    }
}

// Names and ids are paired from the end: the display path may lack the topmost levels.
Levels cloudLevels(const QString &path, const QString &id)
{
    const QStringList ids = id.split(Backslash);
    QStringList names = path.split(Backslash);
    protectSplitSegment(names, ids.size());

    Levels levels;
    for (int count = 1; count <= names.size(); ++count) {
        // With two names and three ids, the first name gets two ids and the second all three. When
        // there are more names than ids, the lower bound gives the surplus names the first id.
        const int idCount = std::max(1, ids.size() - (names.size() - count));
        levels.append({names.at(count - 1), names.mid(0, count).join(Backslash),
                       ids.mid(0, idCount).join(Backslash)});
    }
    return levels;
}

// The list of companies is no place to go to. A company is, whatever its name.
void dropCompaniesLevel(Levels &levels, const QString &path)
{
    const auto isCompanies = [&](const VeskLocNavItem &level) {
        // Only the level that is the location's own first name is judged by its name, and not if
        // its id is that of a company.
        const bool first = level.path == path.section(Backslash, 0, 0)
                           && !level.id.startsWith(companyVirtualPath({}));
        return level.id == companiesVirtualId()
               || (first
                   && (equalIgnoringCase(level.name, cloudCompanyName())
                       || equalIgnoringCase(level.name, companyWord())));
    };
    levels.erase(std::remove_if(levels.begin(), levels.end(), isCompanies), levels.end());
}

Levels networkLevels(const QString &path)
{
    Levels levels;
    // The first name adds the second backslash: \\server, then \\server\share.
    QString walked = Backslash;
    for (const QString &name : path.split(Backslash, Qt::SkipEmptyParts)) {
        walked += Backslash + name;
        levels.append({name, walked, {}});
    }
    return levels;
}

Levels localLevels(const QString &path)
{
    const VeskLocNavItem computer{thisPcName(), {}, {}};
    if (path.isEmpty())
        return {computer};
    // A text without a slash is one level that has a name but leads to no path.
    if (!path.contains('/'))
        return {{path, {}, {}}};

    const QString drive = QCoreApplication::translate("VeskLocNavigationButtonEdit", "Drive");
    Levels levels{computer, {drive + QStringLiteral(" (%1)").arg(QDir::rootPath()), "/", {}}};
    QString walked;
    // For /home/u the levels are the computer, the drive at /, /home and /home/u. A user folder
    // shows its display name, while its path keeps the real one.
    for (const QString &name : QDir(path).absolutePath().split('/', Qt::SkipEmptyParts)) {
        walked += '/' + name;
        const QString label = userFolderDisplayName(walked);
        levels.append({label.isEmpty() ? name : label, walked, {}});
    }
    return levels;
}

void dropPrefix(Levels &levels, const QString &prefix)
{
    const auto root = std::find_if(levels.cbegin(), levels.cend(), [&](const auto &level) {
        return equalIgnoringCase(level.path, prefix);
    });
    // The one added takes the prefix's own level along. A prefix that matches no level removes
    // nothing.
    if (!prefix.isEmpty() && root != levels.cend())
        levels.remove(0, int(root - levels.cbegin()) + 1);
}

} // namespace

QVector<VeskLocNavItem> navItemsOf(const QString &path, const QString &id, const QString &prefix)
{
    if (id.isEmpty())
        return isUncPath(path) ? networkLevels(path) : localLevels(path);
    if (path.isEmpty())
        return {};

    Levels levels = cloudLevels(path, id);
    dropPrefix(levels, prefix);
    dropCompaniesLevel(levels, path);
    return levels;
}
