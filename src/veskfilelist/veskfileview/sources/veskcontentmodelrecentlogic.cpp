#include "veskcontentmodelrecentlogic.h"

#include "cloud/veskcloudproxy.h"
#include "common/featureswitches.h"
#include "recentrows.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/localfiletimes.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "veskrecentfileproxy.h"

#include <algorithm>

namespace {

constexpr int RoamingWaitMs = 5000;
constexpr int LogoutDelayMs = 50;
constexpr int PinnedRecords = LocalFolderRecord | RoamingRecords | FavoriteRecord;

QString recentRecordsSourceName()
{
    return QStringLiteral("2019homepage");
}

VeskRecentFileProxy *library()
{
    return VeskRecentFileProxy::instance();
}

QVariantMap immediately()
{
    return {{"immediateLocalFlag", true}};
}

// Those that the recent list has room for, so that no other is made into a row.
RecordInfoList foremostFiles(RecordInfoList records)
{
    const auto hasNoKind = [](const RecordInfo &record) { return !recordTypeToKind(record.type); };
    records.erase(std::remove_if(records.begin(), records.end(), hasNoKind), records.end());
    if (records.size() <= VeskFileListUtil::maxRecentItemCount())
        return records;

    std::stable_sort(records.begin(), records.end(), [](const RecordInfo &a, const RecordInfo &b) {
        if (a.isFixed != b.isFixed)
            return a.isFixed;
        return a.isFixed ? a.fixedTime > b.fixedTime : a.fileAccessTime > b.fileAccessTime;
    });
    return records.mid(0, VeskFileListUtil::maxRecentItemCount());
}

QVariant parameterValue(int role, const QVariant &value)
{
    if (role == KindRole)
        return kindToRecordType(value.toInt());
    if (role == ConflictStateRole)
        return std::max(toConflictState(value.toInt()), 0);
    return value;
}

} // namespace

VeskContentModelRecentLogic::VeskContentModelRecentLogic(VeskAbstractListContentModel *model)
    : QObject(model)
    , m_model(model)
{
    using Self = VeskContentModelRecentLogic;
    using Proxy = VeskRecentFileProxy;
    const auto follow = [this](auto signal, auto slot) { connect(library(), signal, this, slot); };
    follow(&Proxy::sigInitFinished, &Self::onDataSourceModuleActivated);
    follow(&Proxy::sigRecentFileListChanged, &Self::onDataSourceFileRecordsArrived);
    follow(&Proxy::sigRecentFoldersListChanged, &Self::onDataSourceFolderRecordsArrived);
    follow(&Proxy::sigRecentFileRecordsProcessed, &Self::onDataSourceFileItemRecordsProcessed);
    follow(&Proxy::sigRecentRecordsRemoved, &Self::onDataSourceRecordsRemoved);
    follow(&Proxy::sigRecentRecordsInfoChanged, &Self::onDataSourceRecordsInfoChanged);
    follow(&Proxy::sigRecentRecordsRoamingInfoChanged, &Self::onDataSourceRecordsInfoChanged);
    follow(&Proxy::sigRecentRecordsAdded, &Self::onRecentRecordsAdded);
    follow(&Proxy::sigRecentFileRecordsAdded, &Self::slot_recentFileRecordsAdded);
    follow(&Proxy::sigLoadImmediateFinish, &Self::slot_loadImmediateFinish);
    follow(&Proxy::sigFavoriteItemsLimit, &Self::sig_favoriteItemsLimit);
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::userLoginStatusChange, this,
            &Self::onUserLoginStatusChange);

    connect(LocalFileTimes::instance(), &LocalFileTimes::found, this,
            [this](const QStringList &paths) { showModificationTimes(*m_model, paths); });

    m_roamingWaitTimer.setSingleShot(true);
    m_roamingWaitTimer.setInterval(RoamingWaitMs);
    connect(&m_roamingWaitTimer, &QTimer::timeout, this, &Self::onRoamingRequestWaitTimeout);
    QTimer::singleShot(0, this, &Self::onSyncCloudLoginStatus);
}

bool VeskContentModelRecentLogic::isDataSourceActive()
{
    return library()->isRecentFileActive();
}

bool VeskContentModelRecentLogic::isDataSourceAvailable()
{
    return isDocCenterMode() || library()->isLibraryLoaded();
}

void VeskContentModelRecentLogic::activateDataSource()
{
    library()->activateRecentFile();
}

void VeskContentModelRecentLogic::loadCloudFavoriteItems()
{
    library()->loadCloudFavoriteItems();
}

bool VeskContentModelRecentLogic::isFileRecordsLoaded()
{
    return library()->isRecordLoaded(LocalFileRecord);
}

bool VeskContentModelRecentLogic::isFolderRecordsLoaded()
{
    return library()->isRecordLoaded(LocalFolderRecord);
}

void VeskContentModelRecentLogic::loadFavoriteRecords()
{
    library()->loadRecentRecords(FavoriteRecord);
}

bool VeskContentModelRecentLogic::removeRecentRecord(const QString &path)
{
    library()->removeRecentRecord(path);
    return true;
}

bool VeskContentModelRecentLogic::isRoamingDocument(const QString &path)
{
    return !path.isEmpty() && library()->isRoamingDocument(path);
}

void VeskContentModelRecentLogic::loadFileRecords()
{
    ++m_pendingFileLoads;
    library()->loadRecentRecords(LocalFileRecord);
}

void VeskContentModelRecentLogic::loadFolderRecords()
{
    ++m_pendingFolderLoads;
    library()->loadRecentRecords(LocalFolderRecord);
}

void VeskContentModelRecentLogic::loadFavoriteRecordsImmediately()
{
    ++m_pendingImmediateLoads;
    library()->loadRecentRecordsWithArgs(FavoriteRecord, immediately());
}

void VeskContentModelRecentLogic::loadFolderRecordsImmediately()
{
    ++m_pendingImmediateLoads;
    library()->loadRecentRecordsWithArgs(LocalFolderRecord, immediately());
}

void VeskContentModelRecentLogic::fetchFileRecords(int count, FileInfoList &out) const
{
    out = recordsToFileInfoList(
        foremostFiles(library()->recentRecords(LocalFileRecord, count, false)));
}

void VeskContentModelRecentLogic::fetchFolderRecords(int count, FileInfoList &out) const
{
    out = recordsToFileInfoList(library()->recentRecords(LocalFolderRecord, count, false));
}

void VeskContentModelRecentLogic::fetchFavoriteRecords(int count, FileInfoList &out) const
{
    out = recordsToFileInfoList(library()->recentRecords(FavoriteRecord, count, false));
}

void VeskContentModelRecentLogic::fetchRoamingRecords(int count, FileInfoList &out) const
{
    out = recordsToFileInfoList(library()->recentRecords(RoamingRecords, count, false));
}

void VeskContentModelRecentLogic::fetchAllFileRecords(int count, FileInfoList &out,
                                                      bool roamingCloudOnly) const
{
    out = recordsToFileInfoList(
        foremostFiles(roamingCloudOnly ? library()->recentRoamingCloudRecords(count)
                                       : library()->recentRecords(FileLikeRecords, count, true)));
}

FileInfoList VeskContentModelRecentLogic::recordsToFileInfoList(const RecordInfoList &records) const
{
    FileInfoList items;
    RecordInfoList accepted;
    for (const RecordInfo &record : records) {
        if (!m_model->acceptsRecordKind(recordTypeToKind(record.type)))
            continue;
        items.append(recordToFileInfo(record, m_withIcons));
        accepted.append(record);
    }
    LocalFileTimes::instance()->lookUp(recentRecordsWithoutTime(accepted));
    return items;
}

void VeskContentModelRecentLogic::updateRecentRecord(const QMap<int, QVariant> &roleValues)
{
    constexpr std::pair<int, RecordParamKey> Parameters[] = {
        {KindRole, RecordParamKey::Type},
        {AppTypeRole, RecordParamKey::AppType},
        {FilePathRole, RecordParamKey::Path},
        {FileNameRole, RecordParamKey::FileName},
        {ItemKeyRole, RecordParamKey::ItemKey},
        {FileIdRole, RecordParamKey::FileId},
        {AccessTimeRole, RecordParamKey::AccessTime},
        {SizeRole, RecordParamKey::Size},
        {AvailableRole, RecordParamKey::Exists},
        {IsFixedRole, RecordParamKey::Fixed},
        {ConflictStateRole, RecordParamKey::ConflictState},
        {IsRoamingRole, RecordParamKey::Roaming},
    };
    QVariantMap parameters;
    for (const auto &[role, key] : Parameters) {
        if (const auto value = roleValues.constFind(role); value != roleValues.cend())
            parameters.insert(library()->getRecordParamKey(key), parameterValue(role, *value));
    }
    if (!parameters.isEmpty())
        library()->updateRecentRecord(parameters);
}

void VeskContentModelRecentLogic::updateRoamingRecords(bool first, bool second)
{
    if (!VeskCloudProxy::isLogined()) {
        emit itemProcessed(false);
        return;
    }
    if (m_roamingWaitTimer.isActive())
        return;
    m_roamingWaitTimer.start();
    library()->updateRecentRoamingFiles(first, recentRecordsSourceName(), second);
    emit sigModelItemsFetchEndStatusInform(false, true);
}

void VeskContentModelRecentLogic::clearRowsProcessingState()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row), false, IsProcessingRole);
}

void VeskContentModelRecentLogic::checkLocalFileRecordsExist()
{
    library()->checkLocalRecordExist(LocalFileRecord);
}

void VeskContentModelRecentLogic::requestDocumentCenterRecentList()
{
    VeskCloudProxy::instance()->getRecentRecordList(this, "onGetRecentRecordListFinished");
}

void VeskContentModelRecentLogic::onGetRecentRecordListFinished(bool ok, const FileInfoList &items)
{
    if (ok)
        emit sigRefreshRecordList(items);
    else
        emit recentListFailed();
}

// False for the end of a load that somebody else has asked for.
bool VeskContentModelRecentLogic::completeLoad(int kindMask, int &pendingLoads)
{
    if (pendingLoads == 0 || !m_model->acceptsRecordKind(kindMask))
        return false;
    --pendingLoads;
    m_model->reload();
    return true;
}

void VeskContentModelRecentLogic::onDataSourceModuleActivated()
{
    emit activated();
}

void VeskContentModelRecentLogic::onDataSourceFileRecordsArrived()
{
    if (completeLoad(FileMask, m_pendingFileLoads))
        emit itemsBatchArrived(FileMask);
}

void VeskContentModelRecentLogic::onDataSourceFolderRecordsArrived()
{
    if (completeLoad(FolderLikeMask, m_pendingFolderLoads))
        emit itemsBatchArrived(FolderLikeMask);
}

void VeskContentModelRecentLogic::slot_loadImmediateFinish(RecordType type)
{
    completeLoad(recordTypeToKind(type), m_pendingImmediateLoads);
}

void VeskContentModelRecentLogic::onDataSourceFileItemRecordsProcessed(bool ok,
                                                                       const QString &source, bool,
                                                                       bool last)
{
    emit itemProcessed(ok);
    if (source != recentRecordsSourceName() || !m_roamingWaitTimer.isActive())
        return;
    m_roamingWaitTimer.stop();

    const bool noRoamingRows = !ok && !m_model->containsRoleValue(KindRole, int(CloudFileKind))
                               && !m_model->containsRoleValue(IsRoamingRole, true);
    emit sigModelItemsFetchEndStatusInform(noRoamingRows || last, false);
}

void VeskContentModelRecentLogic::onRoamingRequestWaitTimeout()
{
    emit itemProcessed(false);
    emit sigModelItemsFetchEndStatusInform(false, false);
}

void VeskContentModelRecentLogic::onDataSourceRecordsRemoved(const RecordInfoList &records)
{
    FileInfoList items;
    for (const RecordInfo &record : records)
        items.append(recordToFileInfo(record, m_withIcons));
    if (!items.isEmpty())
        emit sigRecentRecordsRemoved(items);
}

void VeskContentModelRecentLogic::onRecentRecordsAdded(const RecordInfoList &records)
{
    FileInfoList items;
    for (const RecordInfo &record : records) {
        if (record.type & PinnedRecords)
            items.append(recordToFileInfo(record, m_withIcons));
    }
    emit sigRecentRecordsAdded(items);
}

void VeskContentModelRecentLogic::slot_recentFileRecordsAdded()
{
    emit sig_recentFileRecordsAdded();
}

void VeskContentModelRecentLogic::onDataSourceRecordsInfoChanged(const RecordInfoList &records)
{
    FileInfoList allItems;
    FileInfoList changedItems;
    QSet<int> changedRoles;
    for (const RecordInfo &record : records) {
        if (!(record.type & (PinnedRecords | LocalFileRecord))
            || !m_model->acceptsRecordKind(recordTypeToKind(record.type))) {
            continue;
        }
        const FileInfo item = recordToFileInfo(record, m_withIcons);
        // To the navigation every local record that it hears of is a pinned one.
        if (record.type != LocalFileRecord)
            allItems.append(item);

        const QModelIndex index = indexOfRecord(*m_model, record);
        if (!index.isValid())
            continue;
        if (const QSet<int> roles = updateRowFromRecord(*m_model, index, record);
            !roles.isEmpty()) {
            changedRoles += roles;
            changedItems.append(item);
        }
    }

    if (!allItems.isEmpty())
        emit sigCheckIfNeedReload(allItems);
    if (!changedItems.isEmpty())
        emit itemStateChanged(changedItems, changedRoles.values());
}

void VeskContentModelRecentLogic::onSyncCloudLoginStatus()
{
    emit loginStateChanged(VeskCloudProxy::isLogined());
}

void VeskContentModelRecentLogic::onUserLoginStatusChange(bool loggedIn)
{
    emit loginStateChanged(loggedIn);
    if (!loggedIn)
        QTimer::singleShot(LogoutDelayMs, this,
                           &VeskContentModelRecentLogic::onDelayedRespondToUserLogout);
}

void VeskContentModelRecentLogic::onDelayedRespondToUserLogout()
{
    emit userLogoutInformed();
}
