/*
 * Turns the entries of one local folder into finished rows, sorted by display name, on several
 * threads when the folder is long. The constructor collects the special folders and their icons
 * once. build() then notes what kind of folder it has, works out all display names, and lets
 * makeSortedByName() call rowOf() on a copy of the builder. Since icons are loaded only for
 * special folders directly inside the constructor's folder, build() must be given that same
 * folder.
 */
#include "localrowbuilder.h"

#include "shellicons.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"

#include <brulite/vdrawhelper.h>
#include <platform/threads.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringBuilder>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

constexpr int RowsPerThread = 5000;
constexpr int MostThreads = 4;

// The only name that is known wherever it stands.
const QLatin1String DownloadsName("Downloads");

QDateTime timeOf(qint64 secondsSinceEpoch)
{
    // Zero seconds gives a valid time, the start of 1970 in UTC, not a null one.
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
}

void lockInPlace(FileInfo &row)
{
    row.canDragOut = row.canRename = row.canDelete = row.sortable = false;
}

} // namespace

LocalRowBuilder::LocalRowBuilder(bool removable, const QString &folder)
    : m_removable(removable)
    , m_folderIcon(defaultFolderIcon())
{
    const QString prefix = childPath(folder, {});
    // True for direct children only: with the prefix "/home/u/", "/home/u/Music" is shown, but
    // "/home/u/Media/Music" is not. The others are entered with an empty icon, which saves loading
    // it.
    const auto isShown = [&prefix](const QString &path) {
        return path.startsWith(prefix) && path.indexOf('/', prefix.size()) < 0;
    };
    for (const QString &path : {desktopPath(), documentsPath(), musicPath(), picturesPath(),
                                downloadsPath(), moviesPath()}) {
        if (!path.isEmpty())
            m_specialFolders.insert(path, {isShown(path) ? systemFileIcon(path) : QIcon(), true});
    }

    // The suffix is appended as it is, so a translation must keep its leading slash. A path
    // already entered as a standard folder keeps that entry, and with it its lock.
    const auto addHomeFolder = [&](const QString &suffix, const QString &icon) {
        const QString path = QDir::homePath() + suffix;
        if (!m_specialFolders.contains(path))
            m_specialFolders.insert(path,
                                    {isShown(path) ? VDrawHelper::loadIcon(icon) : QIcon(), false});
    };
    addHomeFolder(QCoreApplication::translate("VeskContentModelLocalLogic", "/Template"),
                  "esk_home_template_16");
    addHomeFolder(QCoreApplication::translate("VeskContentModelLocalLogic", "/Public"),
                  "esk_home_public_16");
}

FileInfoList LocalRowBuilder::build(const QString &folder, LocalEntryInfoList entries,
                                    int rankedOnly, BatchRanks *ranks)
{
    m_folder = folder;
    m_pathPrefix = childPath(folder, {});
    m_holdsShares = isUncServerRoot(folder);
    // Lets most folders skip the lookup for each row. A special folder deeper down also sets it,
    // which costs only lookups that find nothing.
    m_holdsKnownFolders =
        std::any_of(m_specialFolders.keyBegin(), m_specialFolders.keyEnd(),
                    [this](const QString &path) { return path.startsWith(m_pathPrefix); });

    // Same order as the entries, so that one index serves both lists.
    QStringList displayNames;
    displayNames.reserve(int(entries.size()));
    for (const LocalEntryInfo &entry : entries)
        displayNames.append(displayNameOf(entry));
    // The copy is taken after the members above are set, and is mutable because rowOf() fills its
    // icon cache. The entries are only referred to, so they must outlive the sorting.
    const auto makeRow = [builder = *this, &entries](int i, const QString &displayName) mutable {
        return builder.rowOf(entries[i], displayName);
    };
    // 3000 rows give 0, raised to 1 thread; 12000 give 2; 40000 give 8, cut to 4 or to the spare
    // cores if fewer. The upper bound must be at least 1 for std::clamp.
    const int threads = std::clamp(displayNames.size() / RowsPerThread, 1,
                                   std::min(MostThreads, platform::coresBesideTheWindow()));
    // Uses ranks untested, so a null ranks is paired with a ranked count of 0 below.
    const auto rankOf = [&](int i, quint32 series, quint32 rank) {
        ranks->series = series;
        ranks->ranks.insert(entries[i].name, {displayNames.at(i), rank});
    };
    return makeSortedByName(displayNames, makeRow, threads, ranks ? rankedOnly : 0, rankOf);
}

QString LocalRowBuilder::displayNameOf(const LocalEntryInfo &entry) const
{
    if (!entry.isFolder || entry.isNetwork || !(m_holdsKnownFolders || entry.name == DownloadsName))
        return entry.name;
    return knownFolderDisplayName(entry.name, m_pathPrefix % entry.name);
}

// The threads that build a long folder's rows set the same folder path in every row. Were its
// reference count shared, each of them would take its cache line from the others for each row.
void LocalRowBuilder::ownSharedValues()
{
    m_folder = QString(m_folder.constData(), m_folder.size());
    m_ownsSharedValues = true;
}

// Known by suffix to this copy alone, so that the threads take no lock for each row.
QIcon LocalRowBuilder::iconOfFile(const QString &name)
{
    // A folder of numbered parts has as many suffixes as files.
    constexpr int MostSuffixes = 1024;
    const QString suffix = suffixOf(name);
    if (const auto found = m_iconsBySuffix.constFind(suffix); found != m_iconsBySuffix.cend())
        return *found;
    // Emptied whole on reaching the limit; the icons are returned by value, so rows already built
    // keep theirs.
    if (m_iconsBySuffix.size() >= MostSuffixes)
        m_iconsBySuffix.clear();
    // The first name with a suffix settles the icon for all later ones, so the icon must depend on
    // the suffix alone.
    return *m_iconsBySuffix.insert(suffix, localFileIcon(name, false));
}

FileInfo LocalRowBuilder::rowOf(const LocalEntryInfo &entry, const QString &displayName)
{
    // Done at the first row and not in build(), because copies made after that would share the
    // string again.
    if (!m_ownsSharedValues)
        ownSharedValues();
    FileInfo row;
    row.kind = entry.isFolder ? LocalFolderKind : LocalFileKind;
    row.displayName = displayName;
    // Equal names share one string's data instead of keeping two.
    row.fileName = displayName == entry.name ? displayName : entry.name;
    row.path = m_folder;
    row.deriveFilePath();
    row.deriveBaseName();
    row.networkPath = entry.isNetwork;
    if (entry.isLink) {
        row.isLink = true;
        row.linkTarget = entry.linkTarget;
        row.linkTargetName = fileNameOf(entry.linkTarget);
    }

    row.size = quint64(entry.size);
    row.modifyTime = timeOf(entry.lastModified);
    row.accessTime = m_removable ? row.modifyTime : timeOf(entry.lastRead);
    // Shares carry no real times, so the text stays empty rather than show 1970.
    if (!m_holdsShares)
        row.modifyTimeText = m_times.format(row.modifyTime);

    row.locationEntryFlag = row.cloudFolderFlag = false;
    row.capabilityFlag3 = row.capabilityFlag9 = row.capabilityFlag11 = false;

    if (entry.isFolder) {
        describeFolder(row);
    } else {
        row.deriveSizeText();
        // A link is judged by its target: "notes" leading to "/a/b.pdf" gets the icon for pdf.
        row.icon = iconOfFile(entry.isLink ? entry.linkTarget : entry.name);
    }
    return row;
}

void LocalRowBuilder::describeFolder(FileInfo &row) const
{
    row.icon = m_folderIcon;
    if (m_holdsShares)
        lockInPlace(row);
    if (row.networkPath || !m_holdsKnownFolders)
        return;

    const QString path = row.filePath();
    const auto special = m_specialFolders.constFind(path);
    if (special == m_specialFolders.cend())
        return;
    row.icon = special->icon;
    // The template and public folders only get their own icon; they can still be renamed, moved
    // and deleted unless the folder holds shares.
    if (special->standard) {
        row.details.edit().aliasName = userFolderDisplayName(path);
        lockInPlace(row);
    }
}
