/*
 * Builds the rows of the location list as FileInfo records. entry() makes a plain row,
 * cloudEntry() adds the display path in locationPath and the id path in itemKey, by which the row
 * of a cloud location is found, and heading() makes rows that only divide the list. favorite()
 * instead reworks the record of a pinned folder. All of them go through setEntryFlags(), and a row
 * that needs other flags changes them afterwards.
 */
#include "locationentries.h"

#include "cloud/cloudaccount.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/userfolders.h"
#include "vesklocationlistspecialmodel.h"

#include <brulite/vdrawhelper.h>

using namespace VeskFileListUtil;

namespace LocationEntry {
namespace {

const QString FolderIcon = QStringLiteral("esk_type_favoritefolder");

QIcon iconWithStates(const QString &name)
{
    // arg() replaces every %1, so the name "a" asks for "a", "a_hover", "a_selected" and
    // "a_disabled".
    return VDrawHelper::loadIcon(QStringLiteral("%1;%1_hover;%1_selected;%1_disabled").arg(name));
}

void setEntryFlags(FileInfo &info)
{
    // Every flag is written, not just those that differ from a new record, because favorite()
    // passes a record that brings its own.
    info.available = true;
    info.fixed = true;
    info.locationEntryFlag = false;
    info.starred = false;
}

FileInfo entry(int kind, const QString &identifier, const QString &name, const QString &icon)
{
    FileInfo info;
    info.kind = kind;
    info.setFilePath(identifier);
    info.fileName = info.displayName = name;
    info.icon = iconWithStates(icon);
    setEntryFlags(info);
    return info;
}

FileInfo cloudEntry(const QString &identifier, const QString &name, const QString &icon,
                    const QString &locationPath, const QString &itemKey)
{
    FileInfo info = entry(CloudFolderKind, identifier, name, icon);
    FileDetails &details = info.details.edit();
    details.locationPath = locationPath;
    details.itemKey = itemKey;
    return info;
}

FileInfo heading(const QString &identifier)
{
    FileInfo info;
    info.setFilePath(identifier);
    setEntryFlags(info);
    // The delegate draws a grouped row as a line while it has no name, and as a title once it has
    // one. Setting available has to follow setEntryFlags(), which turns it on.
    info.grouped = true;
    info.available = false;
    return info;
}

QString localFavoriteName(const FileInfo &record)
{
    // The first name that applies wins: that of a user folder, of the system dialog, of the drive
    // for the root, and last the record's own.
    if (QString name = userFolderDisplayName(record.filePath()); !name.isEmpty())
        return name;
    if (isSysDialogVirtualPath(record.filePath()))
        return VeskLocationListSpecialModel::tr("SystemDialog");
    return record.filePath() == "/" ? driveDisplayName(record.filePath()) : record.displayName;
}

void toEntryPaths(FileInfo &favorite)
{
    FileDetails &details = favorite.details.edit();
    // The conversion works on a display path and an id together. The file id has no display path
    // to go with it, so an empty one is passed along.
    QString noDisplayPath;
    virtualPathToDisplayPath(details.locationPath, details.itemKey);
    virtualPathToDisplayPath(noDisplayPath, details.fileId);

    if (details.locationPath.startsWith(sharesName())
        && details.itemKey.startsWith(shareVirtualPath())) {
        // Two separators in a row become one, in the shown name and in the path alike, so that the
        // path can match by whole elements. It is a single pass: three in a row would leave two.
        const QString separator = displayPathSeparator();
        favorite.displayName.replace(separator + separator, separator);
        details.locationPath.replace(separator + separator, separator);
    }
}

} // namespace

FileInfo recentVisit()
{
    // Has neither a display path nor an item key, so no cloud location is ever found to lie in it.
    return entry(CloudFolderKind, LocationIdentifier::RecentVisit, recentVisitName(),
                 "esk_tree_recent");
}

FileInfo cloudRoot()
{
    FileInfo info = cloudEntry(LocationIdentifier::CloudRoot, myCloudDocumentName(),
                               "esk_tree_clouddoc", myCloudDocumentName(), myCloudVirtualId());
    // The count is then drawn as a bare number instead of a pill.
    info.reminderSilent = true;
    return info;
}

FileInfo shares()
{
    FileInfo info = cloudEntry(LocationIdentifier::ShareItems, shareFolderName(), "esk_tree_share",
                               sharesName(), shareVirtualPath());
    // The row shows shareFolderName(), but its path begins with sharesName(), and fileName follows
    // the path.
    info.fileName = sharesName();
    info.reminderSilent = true;
    return info;
}

FileInfo company(const CompanyInfo &company)
{
    // A company account sees teams in place of the company. The path then has to begin with
    // cloudTeamName(), as toEntryLocation() words it; the key remains that of the company.
    const bool asTeams = isCompanyAccount();
    FileInfo info = cloudEntry(LocationIdentifier::CloudCompany,
                               asTeams ? cloudTeamName() : company.companyName, "esk_tree_company",
                               asTeams ? cloudTeamName() : companyDisplayPath(company.companyName),
                               companyVirtualPath(company.companyId));
    // Keeps the company's own name even where the row is called teams.
    info.fileName = company.companyName;
    return info;
}

FileInfo companySpecialGroup(const CompanyGroupInfo &group)
{
    // Shares its identifier with the company's row, so the item key is what tells the two apart.
    // The path begins with myCloudDocumentName(), as toEntryLocation() words locations in the
    // special group.
    FileInfo info = cloudEntry(LocationIdentifier::CloudCompany, myCloudDocumentName(),
                               "esk_tree_company_specialgroup", myCloudDocumentName(),
                               companySubGroupVirtualPath(group.companyId, group.groupId));
    info.fileName = group.groupName;
    return info;
}

FileInfo thisPc()
{
    return entry(LocalFolderKind, LocationIdentifier::LocalRootDir, thisPcName(),
                 "esk_tree_thispc");
}

FileInfo desktop(const QString &path)
{
    // The path is the row's identity. It may be the home folder, in which case rowOfLocation()
    // lets locations on the desktop or in the documents pass to other rows.
    return entry(LocalFolderKind, path, VeskLocationListSpecialModel::tr("My Desktop"), FolderIcon);
}

FileInfo documents(const QString &path)
{
    return entry(LocalFolderKind, path, VeskLocationListSpecialModel::tr("Documents"), FolderIcon);
}

FileInfo pictureStore(const QString &name)
{
    FileInfo info = entry(PictureStoreKind, LocationIdentifier::RavixPicture,
                          name.isEmpty() ? VeskLocationListSpecialModel::tr("Ravix Picture") : name,
                          "esk_tree_ravixpic");
    // The flag makes the delegate keep room for an icon at the right end, unless it regards the
    // row as fixed.
    info.fixed = false;
    info.locationEntryFlag = true;
    return info;
}

FileInfo google()
{
    return entry(SpecialLocationKind, LocationIdentifier::Google,
                 VeskLocationListSpecialModel::tr("Google"), "esk_tree_google");
}

FileInfo dropbox()
{
    return entry(SpecialLocationKind, LocationIdentifier::Dropbox,
                 VeskLocationListSpecialModel::tr("Dropbox"), "esk_tree_dropbox");
}

FileInfo separator(int number)
{
    FileInfo info = heading(LocationIdentifier::FixedSeparator);
    // All separators have the same identifier; the number is the only thing that differs.
    info.group = number;
    return info;
}

FileInfo favoritesTitle()
{
    // The pinned folders below carry the same identifier, so isFavoriteEntry() recognizes the
    // title and the folders by one test.
    FileInfo info = heading(LocationIdentifier::FavoriteItems);
    info.displayName = VeskLocationListSpecialModel::tr("recent");
    return info;
}

FileInfo favorite(const FileInfo &record)
{
    FileInfo info = record;
    // A local record keeps its path in filePath(), so the identifier goes into locationPath. A
    // cloud record needs locationPath for its display path, so there the identifier takes
    // filePath().
    if (info.kind & LocalMask) {
        info.details.edit().locationPath = LocationIdentifier::FavoriteItems;
        info.displayName = localFavoriteName(record);
    } else {
        info.setFilePath(LocationIdentifier::FavoriteItems);
        toEntryPaths(info);
    }
    // Comes after the branches because both may change the display name.
    info.fileName = info.displayName;
    info.icon = iconWithStates(FolderIcon);
    setEntryFlags(info);
    return info;
}

} // namespace LocationEntry
