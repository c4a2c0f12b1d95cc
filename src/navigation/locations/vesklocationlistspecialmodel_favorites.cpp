// The section of the pinned folders.

#include "vesklocationlistspecialmodel.h"

#include "common/storedsettings.h"
#include "locationentries.h"
#include "navigation/locationrules.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"

#include <vyn/product.h>

#include <algorithm>

namespace {

using Recent = VeskContentModelRecentLogic;

constexpr int MaxLocalFavorites = 40;
constexpr int AutoRefreshMs = 30'000;
constexpr int MergeDelayMs = 600;

// The computer has no record, so its place among the favourites is a setting.
constexpr char ThisPcPositionKey[] = "FileDialog/DefaultRecentLoc/recentLoc_this_PC_pos";
constexpr int NoPosition = -1;

bool supportOfflineLocalInfo()
{
    static const bool on = vyn::product::getFuncSwitchState("supportOfflineLocalInfo", true, {});
    return on;
}

FileInfoList thisPcFavoriteEntry()
{
    FileInfo entry = LocationEntry::thisPc();
    entry.recentPos = storedSetting(SettingsFile::Common, ThisPcPositionKey, NoPosition).toInt();
    return entry.recentPos == NoPosition ? FileInfoList() : FileInfoList{entry};
}

void saveThisPcFavoritePosition(int position)
{
    storeSetting(SettingsFile::Common, ThisPcPositionKey, position);
}

bool isSameFavorite(const FileInfo &a, const FileInfo &b)
{
    return isSameEntry(a, b) && a.displayName == b.displayName
           && a.details->favoriteId == b.details->favoriteId;
}

} // namespace

bool VeskLocationListSpecialModel::isFavoriteFull() const
{
    return m_favorites.localFolderCount() >= MaxLocalFavorites;
}

void VeskLocationListSpecialModel::removeEmptyFavoriteTitle()
{
    if (findRow([](const FileInfo &entry) { return isFavoriteEntry(entry) && !entry.grouped; }) < 0)
        removeEntries(isFavoriteEntry);
    finishUpdate();
}

void VeskLocationListSpecialModel::reload()
{
    if (m_showFavorites && !m_mergeTimer.isActive())
        m_mergeTimer.start();
}

void VeskLocationListSpecialModel::startFavorites()
{
    m_mergeTimer.setSingleShot(true);
    m_mergeTimer.setInterval(MergeDelayMs);
    connect(&m_mergeTimer, &QTimer::timeout, this, &VeskLocationListSpecialModel::mergeReload);
    connect(&m_autoRefreshTimer, &QTimer::timeout, this, &Recent::loadCloudFavoriteItems);
    m_autoRefreshTimer.start(AutoRefreshMs);

    if (Recent::isDataSourceActive()) {
        Recent::loadCloudFavoriteItems();
    } else {
        connect(m_recentLogic, &Recent::activated, this,
                &VeskLocationListSpecialModel::onRecentLogicActivated);
        Recent::activateDataSource();
    }
    loadFolderRecords();
}

void VeskLocationListSpecialModel::loadFolderRecords()
{
    if (supportOfflineLocalInfo())
        m_recentLogic->loadFolderRecordsImmediately();
    else
        m_recentLogic->loadFolderRecords();
}

void VeskLocationListSpecialModel::reloadRecentLocations()
{
    const bool wasLoaded = Recent::isFolderRecordsLoaded();
    loadFolderRecords();
    const bool isLoaded = Recent::isFolderRecordsLoaded();

    if (supportOfflineLocalInfo())
        m_recentLogic->loadFavoriteRecordsImmediately();
    else
        Recent::loadFavoriteRecords();
    if (wasLoaded || isLoaded)
        reload();
}

void VeskLocationListSpecialModel::onRecentLogicActivated()
{
    Recent::loadCloudFavoriteItems();
    reloadRecentLocations();
}

void VeskLocationListSpecialModel::onRecentRecordsAdded(const FileInfoList &records)
{
    if (records.isEmpty())
        return;
    if (m_favorites.add(records))
        storeFavoritePositions();
    mergeFavoriteEntries();
}

void VeskLocationListSpecialModel::onRecentRecordsRemoved(const FileInfoList &records)
{
    if (m_favorites.remove(records))
        storeFavoritePositions();
    mergeFavoriteEntries();
}

void VeskLocationListSpecialModel::onCheckIfNeedReload(const FileInfoList &records)
{
    if (m_favorites.isOutdatedBy(records))
        reload();
}

void VeskLocationListSpecialModel::mergeReload()
{
    FileInfoList roaming;
    FileInfoList folders;
    FileInfoList favorites;
    m_recentLogic->fetchRoamingRecords(Recent::AllRecords, roaming);
    m_recentLogic->fetchFolderRecords(Recent::AllRecords, folders);
    m_recentLogic->fetchFavoriteRecords(Recent::AllRecords, favorites);
    onRecentRecordsAdded(roaming + folders + favorites + thisPcFavoriteEntry());
}

void VeskLocationListSpecialModel::mergeFavoriteEntries()
{
    // These keep their place in the order, but show only in the local section.
    const QStringList localSection{LocationIdentifier::LocalRootDir, desktopEntryPath(),
                                   documentsEntryPath()};
    FileInfoList entries;
    for (const FileInfo &record : m_favorites.ordered()) {
        const bool shownAbove =
            (record.kind & LocalMask) && localSection.contains(record.filePath());
        if (m_showFavorites && (record.kind & FolderLikeMask) && !shownAbove)
            entries.append(LocationEntry::favorite(record));
    }

    if (!entries.isEmpty())
        entries.prepend(LocationEntry::favoritesTitle());

    // Most merges change nothing, and new rows would end a click or a menu on one of the old.
    const auto section = std::find_if(m_rows.cbegin(), m_rows.cend(), isFavoriteEntry);
    if (!std::equal(section, m_rows.cend(), entries.cbegin(), entries.cend(), isSameFavorite)) {
        removeEntries(isFavoriteEntry);
        appendSeparator();
        for (const FileInfo &entry : qAsConst(entries))
            appendEntry(entry);
    }
    finishUpdate();
}

void VeskLocationListSpecialModel::storeFavoritePositions() const
{
    // A copy, since the library may report each change at once.
    const FileInfoList favorites = m_favorites.ordered();
    for (const FileInfo &record : favorites) {
        const QString key = FavoriteOrder::keyOf(record);
        if (key == LocationIdentifier::LocalRootDir)
            saveThisPcFavoritePosition(record.recentPos);
        else if (!key.isEmpty())
            VeskRecentFileProxy::instance()->setRecentRecordPos(key, record.recentPos);
    }
}
