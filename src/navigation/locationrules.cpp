/*
 * Tells which navigation entry a location belongs to, and words cloud locations the way the
 * entries do. rowOfLocation() goes through the rows and asks entryHolds() about each, by folder
 * for a local location and by display path or id for a cloud one. toEntryLocation() rewrites the
 * roots of both cloud paths, so that those comparisons can succeed. The remaining functions find
 * the folders behind the user folder entries and behind a given path.
 */
#include "locationrules.h"

#include "common/paths.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"

#include <QDir>
#include <QFileInfo>

using namespace VeskFileListUtil;

namespace {

constexpr QChar Backslash = u'\\';

bool replaceRoot(QString &path, const QString &root, const QString &replacement)
{
    // Case is folded for the comparison only; what follows the root keeps its spelling.
    if (!isWithinCloudPath(path.toCaseFolded(), root.toCaseFolded()))
        return false;
    path.replace(0, root.size(), replacement);
    return true;
}

// Desktop and Documents have entries of their own.
bool yieldsToUserFolder(const FileInfo &entry, const QString &path)
{
    // Without this the home entry, which contains both folders, could win for a location on the
    // desktop.
    return isHomeFolder(entry.filePath())
           && (isWithin(path, desktopPath()) || isWithin(path, documentsPath()));
}

bool isPinOf(const FileInfo &entry, const Location &location)
{
    if (!isFavoriteEntry(entry))
        return false;
    // A pin has to be the location itself, not a folder above it. Cleaning makes /a/b/ match the
    // pin /a/b.
    return location.isCloud() ? entry.details->locationPath == location.path
                              : entry.filePath() == QDir::cleanPath(location.path);
}

QString userFolderEntryPath(const QString &folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    return isMissingUserFolder(folder) ? QString() : folder;
}

// A company account sees its own documents and its teams without the company above them.
QString withoutCompany(const QString &displayPath, bool specialGroup)
{
    // Behind the word for the companies come the company A, a group G and a folder x. Normally A
    // is replaced by the word for teams, leaving teams\G\x; for the special group both A and G are
    // replaced, leaving documents\x. A path that is only the companies level comes back unchanged.
    QStringList names = displayPath.split(Backslash);
    if (names.first() == cloudCompanyName())
        names.removeFirst();
    if (names.isEmpty())
        return displayPath;
    names = names.mid(specialGroup ? 2 : 1);
    names.prepend(specialGroup ? myCloudDocumentName() : cloudTeamName());
    return names.join(Backslash);
}

} // namespace

bool isWithinCloudPath(const QString &path, const QString &root)
{
    // The added separator keeps "ab" from counting as below "a". An empty root holds nothing.
    return !root.isEmpty() && (path == root || path.startsWith(root + Backslash));
}

bool isFavoriteEntry(const FileInfo &entry)
{
    return isFavoriteItemsLocation(entry.filePath(), entry.details->locationPath);
}

bool isSameEntry(const FileInfo &a, const FileInfo &b)
{
    // No single field is enough: pinned cloud folders share one filePath(), and pinned local
    // folders share one locationPath.
    return a.filePath() == b.filePath() && a.details->locationPath == b.details->locationPath
           && a.details->itemKey == b.details->itemKey;
}

bool entryHolds(const FileInfo &entry, const Location &location, bool companyAccount)
{
    if (!location.isCloud())
        return isWithin(location.path, entry.filePath());

    // An entry without a key, such as the recent visits, holds no cloud location.
    const QString &key = entry.details->itemKey;
    if (key.isEmpty())
        return false;
    if (isWithinCloudPath(location.path, entry.details->locationPath))
        return true;
    return !companyAccount
           && (isWithinCloudPath(location.id, key)
               || isWithinCloudPath(location.id, groupNodeOfVirtualPath(key)));
}

int rowOfLocation(const FileInfoList &entries, const Location &location, bool companyAccount)
{
    // A pin returns at once, even after an earlier match: if row 2 holds the location and row 5 is
    // its pin, the result is 5, and without the pin it is 2.
    int first = -1;
    for (int row = 0; row < entries.size(); ++row) {
        const FileInfo &entry = entries.at(row);
        if (!entryHolds(entry, location, companyAccount)
            || yieldsToUserFolder(entry, location.path))
            continue;
        if (isPinOf(entry, location))
            return row;
        if (first < 0)
            first = row;
    }
    return first;
}

QString desktopEntryPath()
{
    return userFolderEntryPath(desktopPath());
}

QString documentsEntryPath()
{
    return userFolderEntryPath(documentsPath());
}

QString existingFolderOf(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isDir())
        return QDir::cleanPath(info.absoluteFilePath());
    // /a/b.txt gives /a if that is a directory. A relative path that is no directory itself gives
    // nothing.
    return info.isAbsolute() && isDirectory(info.absolutePath()) ? info.absolutePath() : QString();
}

Location toEntryLocation(Location location, bool companyAccount)
{
    // Remembered here because the replacement puts the id under the companies root, after which
    // the special group can no longer be told from others.
    const bool specialGroup =
        replaceRoot(location.id, companySpecialGroupVirtualPath(), companiesVirtualId());
    replaceRoot(location.path, companyWord(), cloudCompanyName());
    replaceRoot(location.id, shareFolderVirtualPath(), shareVirtualPath());
    replaceRoot(location.path, shareFolderDisplayPath(), sharesName());
    if (companyAccount && isWithinCloudPath(location.id, companiesVirtualId()))
        location.path = withoutCompany(location.path, specialGroup);
    return location;
}
