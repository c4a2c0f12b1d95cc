/*
 * Lists recently used files, local and cloud, in one sorted list cut to a maximum, with title rows
 * for time groups. Records come from the recent logic: a full list replaces the rows through
 * onRefreshRecordList(), and the rows taken in are handed back to the logic by
 * currentItemsReloaded(). When a fetch has ended, local records older than the last row fill the
 * room that is left, and only then are the groups built. Changes to single records sort and group
 * again. If local records are slow to come, a timer loads what there is.
 */
#include "veskfilelistrecentmodel.h"

#include "cloud/veskcontentmodelcloudlogic.h"
#include "common/featureswitches.h"
#include "common/hostservices.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"

#include <QSet>

#include <algorithm>

using RecentLogic = VeskContentModelRecentLogic;
using VeskFileListUtil::maxRecentItemCount;

namespace {
// Started by onRecentLogicActivated() and stopped when local records arrive; otherwise it ends in
// onLocalItemsArrivalWaitTimeout().
constexpr int LocalRecordsWaitMs = 5000;
constexpr int AppendLocalsDelayMs = 200;
} // namespace

VeskFileListRecentModel::VeskFileListRecentModel(QObject *parent,
                                                 provider::VeskViewConfigProvider *provider)
    : VeskAbstractListContentModel(parent, provider)
    , m_recentLogic(new RecentLogic(this))
    , m_cloudLogic(new VeskContentModelCloudLogic(this))
{
    using Self = VeskFileListRecentModel;
    // Registered by name so that queued connections can carry these types.
    qRegisterMetaType<TimeGroupType>("VeskFileListRecentModel::TimeGroupType");
    qRegisterMetaType<CloudSyncState>("CloudSyncState");

    connect(this, &Self::currentItemsReloaded, m_recentLogic, &RecentLogic::itemsAdded);
    // The model listens to its own signal, so the stored state follows each emission and
    // announceState() can repeat it.
    connect(this, &Self::roamingSyncStatusChanged, this, &Self::onSelfRespondToRoamingSyncStatus);
    const auto follow = [this](auto signal, auto slot) {
        connect(m_recentLogic, signal, this, slot);
    };
    follow(&RecentLogic::loginStateChanged, &Self::onLoginStateChanged);
    follow(&RecentLogic::userLogoutInformed, &Self::onRespondToUserLogout);
    follow(&RecentLogic::sigModelItemsFetchEndStatusInform,
           &Self::onRecentItemsFetchEndStatusInform);
    follow(&RecentLogic::itemsBatchArrived, &Self::onRecentItemsArriveInform);
    follow(&RecentLogic::itemStateChanged, &Self::onRecentItemChanged);
    follow(&RecentLogic::sigRefreshRecordList, &Self::onRefreshRecordList);

    // The pane takes a deleted record's row out itself, which may leave its title alone.
    connect(m_recentLogic, &RecentLogic::sigRecentRecordsRemoved, this, &Self::pruneGroups);

    m_localRecordsWaitTimer.setSingleShot(true);
    m_localRecordsWaitTimer.setInterval(LocalRecordsWaitMs);
    connect(&m_localRecordsWaitTimer, &QTimer::timeout, this,
            &Self::onLocalItemsArrivalWaitTimeout);

    if (RecentLogic::isDataSourceActive()) {
        // Deferred to the event loop, so that whoever creates the model can connect to its signals
        // before the first reload.
        QTimer::singleShot(0, this, &Self::onRecentLogicActivated);
    } else {
        // Connected before the activation, which might otherwise announce itself unheard.
        follow(&RecentLogic::activated, &Self::onRecentLogicActivated);
        RecentLogic::activateDataSource();
    }
}

// Shows what is at hand first and asks for cloud updates only once the file records are loaded.
void VeskFileListRecentModel::reload()
{
    reloadRecords();
    if (RecentLogic::isFileRecordsLoaded())
        requestRoamingUpdate();
}

void VeskFileListRecentModel::reloadRecords()
{
    if (isDocCenterMode()) {
        // The answer is not awaited here, so the rows shown stay until a list arrives.
        m_recentLogic->requestDocumentCenterRecentList();
        return;
    }
    FileInfoList items;
    if (m_excludeCloudFiles)
        m_recentLogic->fetchFileRecords(RecentLogic::AllRecords, items);
    else
        m_recentLogic->fetchAllFileRecords(RecentLogic::AllRecords, items, false);
    onRefreshRecordList(items);
}

// Offline, the cloud part is skipped, but local records are still checked for existence.
void VeskFileListRecentModel::refreshRoamingRecords(bool first, bool second)
{
    if (!m_cloudOffline) {
        m_recentLogic->updateRoamingRecords(first, second);
        m_recentLogic->clearRowsProcessingState();
    }
    m_recentLogic->checkLocalFileRecordsExist();
}

void VeskFileListRecentModel::requestRoamingUpdate()
{
    if (!m_cloudOffline)
        m_recentLogic->updateRoamingRecords(true, false);
}

// An empty list still clears the rows; only the signal is left out. It follows the reset, so
// receivers find the new rows in place.
void VeskFileListRecentModel::onRefreshRecordList(const FileInfoList &items)
{
    replaceRows(items);
    if (!items.isEmpty())
        emit currentItemsReloaded(items);
}

void VeskFileListRecentModel::replaceRows(const FileInfoList &items)
{
    beginResetModel();
    // The title rows go with the old rows, so the groups must not outlive them.
    m_groups.clear();
    m_rows = items;
    // Sorted before the cut, so that what falls off is the end of the order: with a maximum of
    // 100, the first 100 of 130 sorted items stay.
    sortItems();
    m_rows = m_rows.mid(0, maxRecentItemCount());
    endResetModel();
}

// Both bounds are exclusive. If the last row was accessed at 10:00, a record of exactly 10:00 is
// not taken; one of 9:59 is, if it is later than `since`. With no rows the upper bound is the
// present.
void VeskFileListRecentModel::appendLocalRecordsInWindow(const QDateTime &since)
{
    const QDateTime until =
        m_rows.isEmpty() ? QDateTime::currentDateTimeUtc() : m_rows.constLast().accessTime;
    // Guards against a file being listed twice, whatever the times of its records.
    QSet<QString> shownPaths;
    for (const FileInfo &row : std::as_const(m_rows))
        shownPaths.insert(row.filePath());

    FileInfoList records;
    m_recentLogic->fetchFileRecords(RecentLogic::AllRecords, records);
    FileInfoList appended;
    std::copy_if(records.cbegin(), records.cend(), std::back_inserter(appended),
                 [&](const FileInfo &record) {
                     return record.kind == LocalFileKind && record.available
                            && record.accessTime < until && record.accessTime > since
                            && !shownPaths.contains(record.filePath());
                 });
    // Grouped rows do not count: with a maximum of 100 and 97 records, three are added. The lower
    // bound of 0 matters, since mid() with a negative length would take everything.
    appended = appended.mid(0, std::max(0, maxRecentItemCount() - recordCount()));
    if (appended.isEmpty())
        return;

    // A reset and not an insertion, because sorting may move any row.
    beginResetModel();
    m_rows += appended;
    sortItems();
    endResetModel();
    emit currentItemsReloaded(appended);
}

void VeskFileListRecentModel::onRecentLogicActivated()
{
    if (RecentLogic::isFileRecordsLoaded()) {
        reload();
        return;
    }
    // Started before loading, so that records arriving during the call can already stop it.
    m_localRecordsWaitTimer.start();
    m_recentLogic->loadFileRecords();
}

void VeskFileListRecentModel::onLoginStateChanged(bool loggedIn)
{
    // Tells an unreachable service from a real logout. The cloud rows go in both cases; the state
    // announced differs.
    m_cloudOffline = !loggedIn && isCloudServiceOffline();
    if (loggedIn) {
        onRecentLogicActivated();
        return;
    }
    emit roamingSyncStatusChanged(m_cloudOffline ? CloudSyncOffline : CloudSyncLoggedOut);

    beginResetModel();
    const auto isCloudFile = [](const FileInfo &row) { return row.kind == CloudFileKind; };
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), isCloudFile), m_rows.end());
    endResetModel();
}

void VeskFileListRecentModel::onRespondToUserLogout()
{
    reloadRecords();
}

void VeskFileListRecentModel::onSelfRespondToRoamingSyncStatus(CloudSyncState state)
{
    m_roamingSyncState = state;
}

// Unlike reload(), asks for the cloud update even though the local records may not be loaded.
void VeskFileListRecentModel::onLocalItemsArrivalWaitTimeout()
{
    reloadRecords();
    requestRoamingUpdate();
}

void VeskFileListRecentModel::onRecentItemsArriveInform(int kindMask)
{
    // An arrival of cloud records alone leaves the timer running.
    if (kindMask & LocalFileKind)
        m_localRecordsWaitTimer.stop();
}

void VeskFileListRecentModel::onRecentItemsFetchEndStatusInform(bool ended, bool fetching)
{
    // The document centre's list is complete as it comes, and has its own order.
    if (ended && !fetching && !isDocCenterMode()) {
        // Bound to this object, so the call is dropped if the model goes within the delay.
        QTimer::singleShot(AppendLocalsDelayMs, this,
                           &VeskFileListRecentModel::onRecentItemsAppendLastLocals);
    }
}

// The titles come also when nothing is appended: a library may hand out all its records at once.
void VeskFileListRecentModel::onRecentItemsAppendLastLocals()
{
    // The epoch as lower bound lets in practically any older record.
    appendLocalRecordsInWindow(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    // After the append, so that the added rows get their groups too.
    buildTimeGroups();
    pruneGroups();
}

void VeskFileListRecentModel::onRecentItemChanged(const FileInfoList &, const QList<int> &roles)
{
    // These roles affect the order. A change of availability alone sorts nothing but still
    // rebuilds the groups, while pinning a row before there are groups sorts and builds none.
    const bool moved =
        roles.contains(AccessTimeRole) || roles.contains(IsFixedRole) || roles.contains(KindRole);
    if (moved) {
        beginResetModel();
        sortItems();
        assignGroups();
        endResetModel();
    }
    // Once there are groups, a row that is no longer pinned needs one too.
    if (roles.contains(AccessTimeRole) || roles.contains(AvailableRole)
        || (moved && !m_groups.isEmpty())) {
        buildTimeGroups();
    }
    pruneGroups();
    if (moved)
        refreshContent();
}

Qt::ItemFlags VeskFileListRecentModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = VeskAbstractListContentModel::flags(index);
    // Grouped rows are shown but disabled, so they cannot be selected or opened like a file.
    return index.data(IsGroupedRole).toBool() ? flags & ~Qt::ItemIsEnabled : flags;
}

// Counts unavailable records too, which itemCount() leaves out; the maximum applies to this
// number.
int VeskFileListRecentModel::recordCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const FileInfo &row) { return !row.grouped; }));
}

bool VeskFileListRecentModel::isAtItemLimit() const
{
    return recordCount() >= maxRecentItemCount();
}

void VeskFileListRecentModel::clearItems()
{
    // Emptied first, so that nothing reacting to the base class's clearing meets groups without
    // rows.
    m_groups.clear();
    VeskAbstractListContentModel::clearItems();
}

int VeskFileListRecentModel::itemCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [](const FileInfo &row) { return row.available && !row.layoutFlag; }));
}

void VeskFileListRecentModel::announceState()
{
    emit roamingSyncStatusChanged(m_roamingSyncState);
}

QString VeskFileListRecentModel::title() const
{
    return tr("Recent List");
}

// Accepts only a string that names a roaming document, and only for this one role.
bool VeskFileListRecentModel::acceptsRoleValue(int role, const QVariant &value) const
{
    return role == RoamingPathRole && value.userType() == QMetaType::QString
           && RecentLogic::isRoamingDocument(value.toString());
}
