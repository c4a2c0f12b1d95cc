/*
 * Builds list rows from records of recent, favourite and cloud items, and brings shown rows up to
 * date with changed records. recordToFileInfo() fills a new row in steps that build on each other.
 * For a change, indexOfRecord() finds the row and updateRowFromRecord() has RowUpdate write the
 * values that differ, then notifies the model once. Local files whose record has no time take a
 * way of their own: recentRecordsWithoutTime() lists their paths, and showModificationTimes()
 * fills in what LocalFileTimes has found for them.
 */
#include "recentrows.h"

#include "cloud/cloudaccount.h"
#include "cloud/cloudrows.h"
#include "cloud/veskcloudproxy.h"
#include "common/paths.h"
#include "veskcontentmodelrecentlogic.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localfiletimes.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vmultilanghelper.h>
#include <vyn/product.h>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

constexpr int HighestConflictState = 3;

// Replaces the prefix only at the start, and returns any other text unchanged. Ignoring case,
// "Team/x" with the prefix "team/" and an empty replacement gives "x".
QString withPrefixReplaced(const QString &text, const QString &prefix, const QString &replacement,
                           Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    return text.startsWith(prefix, sensitivity) ? replacement + text.mid(prefix.size()) : text;
}

QString withCloudSeparators(QString path)
{
    return path.replace('/', '\\');
}

// An empty id stays empty without asking the proxy, because indexOfRecord() takes an empty id to
// mean that there is none.
QString virtualRootIdPath(const QString &idPath)
{
    return idPath.isEmpty() ? idPath : VeskCloudProxy::instance()->toVirtualRootIdPath(idPath);
}

QString localizeCompanyDocumentPath(const QString &path)
{
    if (!vyn::product::isEnableMultiLang() || !brulite::VMultiLangHelper::isDisableByLang())
        return path;
    return withPrefixReplaced(path, QStringLiteral("我的企业文档"), myCompanyDocumentName());
}

bool isRoaming(const RecordInfo &record)
{
    return equalIgnoringCase(record.fileSrcType, QLatin1String("roaming"));
}

bool isFromGroup(const RecordInfo &record)
{
    return equalIgnoringCase(record.fileSrcType, QLatin1String("group"));
}

// Shared by modifyTimeOf() and recentRecordsWithoutTime(), so that the paths listed for a look-up
// are the ones whose found time is then used.
bool isTimelessLocalFile(const RecordInfo &record)
{
    return record.modifyTime == 0 && record.type == LocalFileRecord && !record.isNetworkFile
           && !record.fileAbsPath.isEmpty();
}

// Decides only whether copyState() gives the row a size text; the size itself is copied either
// way.
bool hasMeaningfulSize(const RecordInfo &record)
{
    static const QStringList onlineTypes = {AppType::MindMap, AppType::Flowchart, AppType::Note};
    static const QStringList onlineSuffixes = {"pom", "pof", "tevnote"};
    return !record.isNetworkFile && !(record.type & FolderLikeRecords)
           && !onlineTypes.contains(record.appType, Qt::CaseInsensitive)
           && !onlineSuffixes.contains(suffixOf(record.fileName), Qt::CaseInsensitive);
}

// The library reads a local file's facts on its worker. A record without a time gets the time of
// its file as a worker has found it (recentRecordsWithoutTime()), and until then, or once the file
// has gone, the last access.
QDateTime modifyTimeOf(const RecordInfo &record)
{
    if (record.modifyTime != 0)
        return QDateTime::fromSecsSinceEpoch(record.modifyTime, Qt::UTC);
    if (isTimelessLocalFile(record)) {
        if (const QDateTime found = LocalFileTimes::instance()->modified(record.fileAbsPath);
            found.isValid())
            return found;
    }
    return record.fileAccessTime;
}

// The alias to show in place of the file name, if any.
QString recordDisplayName(const RecordInfo &record)
{
    // An alias that is not translated is not shown. The empty result makes callers use the file
    // name, and also passes over the shortcut rule below.
    if (!record.isAliasTranslated && !record.aliasName.isEmpty())
        return {};
    // A favourite "Reports.lnk" is shown as "Reports", even when it has a translated alias.
    if (record.type == FavoriteRecord && record.fileName.endsWith(".lnk", Qt::CaseInsensitive))
        return completeBaseNameOf(record.fileName);
    return record.aliasName;
}

QString locationIconName(const RecordInfo &record)
{
    if (record.type != LocalFolderRecord)
        return "locationlist_icon_folder";
    // Asked before the path tests, so a network folder has the server icon wherever its path
    // leads.
    if (record.isNetworkFile)
        return "locationlist_icon_server";
    if (isDesktopPath(record.fileAbsPath))
        return "locationlist_icon_desktop";
    if (isDocumentsPath(record.fileAbsPath))
        return "locationlist_icon_documents";
    return isUncSharePath(record.fileAbsPath) ? "locationlist_icon_disk"
                                              : "locationlist_icon_folder";
}

QIcon locationIcon(const RecordInfo &record)
{
    return VDrawHelper::loadIcon(
        QStringLiteral("%1;%1_hover;%1_click").arg(locationIconName(record)));
}

QIcon iconOf(const RecordInfo &record, const QString &appType)
{
    if (record.type & FolderLikeRecords)
        return locationIcon(record);
    // This suffix has an icon of its own, whatever the app type; the one image serves all three
    // states.
    if (equalIgnoringCase(suffixOf(record.fileName), QLatin1String("uof"))) {
        return VDrawHelper::loadIcon(
            QStringLiteral("filelist_type_uof;filelist_type_uof;filelist_type_uof"));
    }
    return cloudFileIcon(appType, record.fileName);
}

// Needs the row's kind, which decides whether the name is treated as that of a file. The alias
// affects only what is displayed: the file name and base name stay those of the record.
void copyNames(const RecordInfo &record, FileInfo &row)
{
    row.fileName = record.fileName;
    FileDetails &details = row.details.edit();
    details.aliasName = recordDisplayName(record);
    row.displayName = details.aliasName.isEmpty() ? record.fileName : details.aliasName;
    if (row.kind & FileMask) {
        row.setBaseName(completeBaseNameOf(record.fileName));
        row.displayName = displayName(row.displayName);
    }
    // The suffix decides the app type; the record's own type counts only when there is no name to
    // take a suffix from.
    details.appType =
        record.fileName.isEmpty() ? record.appType : appTypeOfSuffix(suffixOf(record.fileName));
    row.path = record.filePath;
    row.setFilePath(record.fileAbsPath);
}

// Needs the row's kind as well, and sets the shared and roaming flags that setCapabilities() and
// copyExtensions() read.
void copyState(const RecordInfo &record, FileInfo &row)
{
    row.size = quint64(record.fileSize);
    if (hasMeaningfulSize(record))
        row.setSizeText(formatFileSize(row.size));
    row.details.edit().roamingFileSize = quint64(record.roamingFileSize);
    // Sorting compares these many times, and a local time asks the time zone for each.
    row.accessTime = record.fileAccessTime.toUTC();
    row.modifyTime = modifyTimeOf(record);
    row.modifyTimeText = formatDateTime(row.modifyTime);
    row.details.edit().fixedTime = record.fixedTime;

    row.recentRecord = true;
    row.networkPath = record.isNetworkFile;
    row.fixed = record.isFixed;
    row.available = record.isExist;
    row.starred = record.isStarTaged;
    // A position that is not a number becomes 0.
    row.recentPos = record.recentPos.toInt();
    // Set before groupRecord, which leaves out what is shared to the user.
    row.sharedToMe = (row.kind & CloudMask) && isSharesToMePath(record.cloudPath);
    row.roaming = isRoaming(record);
    row.groupRecord = isFromGroup(record) && !row.sharedToMe;
    // A roaming record whose cloud version is 0 counts as a failed upload, whatever state the
    // record itself reports.
    row.details.edit().fileState = row.roaming && record.cloudVersion == 0
                                       ? int(CloudState::UploadFailed)
                                       : toFileState(record.fileState);
    row.details.edit().conflictState = toConflictState(record.conflictState);
}

// Reads the shared and roaming flags, so copyState() must have run.
void setCapabilities(const RecordInfo &record, FileInfo &row)
{
    row.locationEntryFlag = row.canDragOut = row.canRename = row.sortable = false;
    row.canDrag = !row.sharedToMe;
    row.capabilityFlag2 = row.sharedToMe;
    row.capabilityFlag3 = record.type == CloudFileRecord && isOfficeFileSuffix(record.fileName);

    const bool isLocal = record.type == LocalFolderRecord || record.type == LocalFileRecord;
    // Both flags start out as set for anything but a local record. With "IntranetVersion" the
    // first is then cleared for every row; otherwise a roaming local file gets both, although its
    // type is local.
    row.cloudFolderFlag = row.cloudDerivedFlag = !isLocal;
    if (vyn::product::isSupported("IntranetVersion"))
        row.cloudFolderFlag = false;
    else if (row.roaming && record.type == LocalFileRecord)
        row.cloudFolderFlag = row.cloudDerivedFlag = true;
}

void copyIds(const RecordInfo &record, FileDetails &details)
{
    // Both hold the converted id, so a row made here can differ from the record's own fileId.
    // indexOfRecord() and updateCloudLocation() therefore allow for both forms.
    details.fileId = details.itemKey = virtualRootIdPath(record.fileId);
    details.groupId = record.groupId;
    details.roamingId = record.roamingId;
    details.recordTaskId = record.taskId;
    details.roamingPath = record.cloudRoamingPath;
    details.originType = record.originFileType;
    details.favoriteId = record.favoriteId;
    details.favoriteFileId = record.favoriteFileId;
    details.orderKey = record.orderKey;
    details.fileSourceType = record.fileSrcType;

    // The device name stands in when the record names no terminal.
    details.originTerminal =
        record.fileOriginTerm.isEmpty() ? record.originalDevName : record.fileOriginTerm;
    details.lastModifyTerminal = record.fileLastModifyTerm;
    details.originalDeviceType = record.originalDevType;
    details.originalDeviceId = record.originalDevId;
    details.currentDeviceType = record.curDeviceType;
    details.currentDeviceId = record.curDeviceId;
    details.lastOperationType = record.fileLastOperationType;
    details.lastUserId = record.lastUserId;
}

// The extension values that a row holds as they stand.
constexpr std::pair<int, const char *> TextExtensions[] = {
    {SyncFolderPathRole, "extend_syncFolderPath"},
    {LinkUserNameRole, "extend_linkUserName"},
    {CorpIdExRole, "extend_cropidEx"},
    {DeviceDetailRole, "extend_deviceDetail"},
    {DeviceIdRole, "extend_deviceId"},
    {FileTypeExRole, "extend_ftypeEx"},
    {FileSubTypeExRole, "extend_fstypeEx"},
};

bool isSyncFolder(const RecordInfo &record)
{
    return record.extendMap.value("extend_isSyncFolder") == "1";
}

bool isDeviceSelf(const RecordInfo &record)
{
    return record.extendMap.value("extend_deviceSelf") == "true";
}

void copyExtensions(const RecordInfo &record, FileInfo &row)
{
    // A key that the record lacks gives an empty text.
    for (const auto &[role, key] : TextExtensions)
        setRoleValue(row, role, record.extendMap.value(key));
    row.syncFolder = isSyncFolder(record);
    row.deviceSelf = isDeviceSelf(record);

    QString pathEx = localizeCompanyDocumentPath(record.extendMap.value("extend_pathEx"));
    // Only roaming rows have this folder name replaced, and wherever it occurs in the path. The
    // translation is looked up in the context of VeskContentModelRecentLogic.
    if (row.roaming)
        pathEx.replace(QStringLiteral("自动备份"), VeskContentModelRecentLogic::tr("MyDevice"));
    FileDetails &details = row.details.edit();
    details.pathEx = withCloudSeparators(pathEx);
    details.companyTmpPath = record.extendMap.value("extend_companyTmpPath");
}

// Reads the subtype, corporation id and extended path from the details, so copyExtensions() must
// have filled them.
QString locationPathOf(const RecordInfo &record, const FileDetails &details)
{
    QString path = localizeCompanyDocumentPath(record.cloudPath);
    // With a team named "Team" and "\" as separator, "Team\Plans" becomes "Plans".
    if (isFromGroup(record) && loginCacheFieldIsZero())
        path = withPrefixReplaced(path, cloudTeamName() + displayPathSeparator(), {});
    if (equalIgnoringCase(details.fileSubTypeEx, QLatin1String("company"))
        && !details.corpIdEx.isEmpty())
        path = details.pathEx;
    // Done last, so that it also applies to a path that was taken from pathEx.
    if (path.startsWith(myCompanyDocumentName()))
        path.replace(myCompanyDocumentName(), myCloudDocumentName());
    return path;
}

// Compares one row with its record, and writes and notes the differences.
class RowUpdate
{
public:
    // Keeps references to the model and the record, so it must not outlive either. The kind is
    // read here because apply() overwrites it in the model first.
    RowUpdate(VeskAbstractListContentModel &model, const QModelIndex &index,
              const RecordInfo &record)
        : m_model(model)
        , m_index(index)
        , m_record(record)
        , m_kind(index.data(KindRole).toInt())
    {}

    // The order matters. The kind is written first because showName() reads it back from the
    // model, and the alias comes after the name, so that a new alias is what ends up displayed.
    // The result holds the roles noted as changed.
    QSet<int> apply()
    {
        update(KindRole, recordTypeToKind(m_record.type));
        updateName();
        // A row that stands for the favourites has an identifier in place of a path, which must
        // stay.
        if (text(FilePathRole) != LocationIdentifier::FavoriteItems)
            update(FilePathRole, m_record.fileAbsPath);
        // Comes after the path, so that a local row is judged by its new one. A file that exists
        // still counts as unavailable when the model does not accept it.
        update(AvailableRole, m_record.isExist && isAcceptedByModel());
        updateSizeAndTimes();
        updateCloudLocation();
        updateAlias();
        updatePlainValues();
        return m_changedRoles;
    }

private:
    QString text(int role) const { return m_index.data(role).toString(); }

    void write(int role, const QVariant &value)
    {
        m_model.setData(m_index, value, role);
        m_changedRoles.insert(role);
    }

    // Tells whether the value differed, so that callers can renew a text or icon derived from it
    // only then.
    bool update(int role, const QVariant &value)
    {
        const bool differs = m_index.data(role) != value;
        if (differs)
            write(role, value);
        return differs;
    }

    // For a file, the base name always comes from the record's file name, even when the name shown
    // is an alias. It is written without being noted as a changed role.
    void showName(const QString &name)
    {
        const bool isFile = m_index.data(KindRole).toInt() & FileMask;
        if (isFile)
            m_model.setData(m_index, completeBaseNameOf(m_record.fileName), BaseNameRole);
        write(DisplayNameRole, isFile ? displayName(name) : name);
    }

    // A user folder that is listed under its display name keeps it; otherwise each update would
    // put the record's plain folder name back.
    void updateName()
    {
        const QString folderName = userFolderDisplayName(m_record.fileAbsPath);
        const bool showsFolderName = !folderName.isEmpty() && folderName == text(FileNameRole);
        if (!showsFolderName && update(FileNameRole, m_record.fileName))
            showName(m_record.fileName);
    }

    // An empty alias changes nothing, so a row keeps the alias that it had.
    void updateAlias()
    {
        const QString alias = recordDisplayName(m_record);
        if (alias.isEmpty() || alias == text(AliasNameRole))
            return;
        m_model.setData(m_index, alias, AliasNameRole);
        showName(alias);
        // A new alias is reported to the caller as a change of the file name.
        m_changedRoles.insert(FileNameRole);
    }

    // The model is asked by path for a local row and by file id for a cloud row, going by the kind
    // before the update. Rows of other kinds are accepted as they are.
    bool isAcceptedByModel() const
    {
        if (!(m_kind & (LocalMask | CloudMask)))
            return true;
        const int identity = m_kind & LocalMask ? FilePathRole : FileIdRole;
        return m_model.acceptsIndex(identity, m_index.data(identity));
    }

    void updateSizeAndTimes()
    {
        const auto size = qulonglong(m_record.fileSize);
        if (update(SizeRole, size))
            write(SizeTextRole, formatFileSize(size));
        // In UTC, as copyState() stores it.
        update(AccessTimeRole, m_record.fileAccessTime.toUTC());
        if (const QDateTime modified = modifyTimeOf(m_record); update(ModifyTimeRole, modified))
            write(ModifyTimeTextRole, formatRelativeTime(modified));

        const QDateTime fixedTime = m_index.data(FixedTimeRole).toDateTime();
        // A row with a time takes only one that is at least two seconds later: after 10:00:00,
        // 10:00:01 is ignored and 10:00:02 is written. An earlier or an invalid time changes
        // nothing, as secsTo() gives 0 for an invalid one. A row without a time takes any valid
        // one.
        if (fixedTime.isValid() ? fixedTime.secsTo(m_record.fixedTime) > 1
                                : m_record.fixedTime.isValid()) {
            write(FixedTimeRole, m_record.fixedTime);
        }
    }

    // The navigation shows what lies in the folder of shares directly below the shares.
    void updateCloudLocation()
    {
        const QString id = withPrefixReplaced(m_record.fileId, shareFolderVirtualPath(),
                                              shareVirtualPath(), Qt::CaseInsensitive);
        // A row from recordToFileInfo() holds the converted id, which counts as up to date.
        // Without the first test, update() would see the other form as a change. The item key
        // follows only when the id was written.
        if (text(FileIdRole) != virtualRootIdPath(m_record.fileId) && update(FileIdRole, id))
            write(ItemKeyRole, virtualRootIdPath(id));

        const QString location = text(LocationPathRole);
        // A location equal to the record's own path is left alone, as is that of a row that stands
        // for the favourites.
        if (location != m_record.cloudPath && location != LocationIdentifier::FavoriteItems) {
            update(LocationPathRole,
                   withPrefixReplaced(m_record.cloudPath, shareFolderDisplayPath(), sharesName(),
                                      Qt::CaseInsensitive));
        }
        // A folder's icon is chosen anew only when its origin type has changed.
        if (update(OriginTypeRole, m_record.originFileType) && (m_record.type & FolderLikeRecords))
            write(Qt::DecorationRole, locationIcon(m_record));
    }

    void updatePlainValues()
    {
        const QMap<QString, QString> &extensions = m_record.extendMap;
        const std::pair<int, QVariant> values[] = {
            {IsFixedRole, m_record.isFixed},
            {GroupIdRole, m_record.groupId},
            {RoamingIdRole, m_record.roamingId},
            {RecordTaskIdRole, m_record.taskId},
            {RoamingFileSizeRole, qulonglong(m_record.roamingFileSize)},
            {RoamingPathRole, m_record.cloudRoamingPath},
            {RecentPosRole, m_record.recentPos.toInt()},
            {FileStateRole, toFileState(m_record.fileState)},
            {ConflictStateRole, toConflictState(m_record.conflictState)},
            {CurrentDeviceIdRole, m_record.curDeviceId},
            {CurrentDeviceTypeRole, m_record.curDeviceType},
            {LastOperationTypeRole, m_record.fileLastOperationType},
            {LastUserIdRole, m_record.lastUserId},
            {IsRoamingRole, isRoaming(m_record)},
            {IsSyncFolderRole, isSyncFolder(m_record)},
            {IsDeviceSelfRole, isDeviceSelf(m_record)},
            {PathExRole, withCloudSeparators(extensions.value("extend_pathEx"))},
            {CompanyTmpPathRole, withCloudSeparators(extensions.value("extend_companyTmpPath"))},
        };
        // Each value is compared on its own, so only those that differ are written and noted. An
        // extension that the record no longer has is compared as an empty text, and so clears what
        // the row held.
        for (const auto &[role, value] : values)
            update(role, value);
        for (const auto &[role, key] : TextExtensions)
            update(role, extensions.value(key));
    }

    VeskAbstractListContentModel &m_model;
    const QModelIndex m_index;
    const RecordInfo &m_record;
    const int m_kind; // before the update
    QSet<int> m_changedRoles;
};

} // namespace

// Matches single types only; a combination of several, or an unknown one, gives NoKind. Favourites
// become local files, and roaming items become cloud items.
int recordTypeToKind(int type)
{
    switch (type) {
    case LocalFolderRecord:
        return LocalFolderKind;
    case LocalFileRecord:
    case FavoriteRecord:
        return LocalFileKind;
    case CloudFolderRecord:
    case RoamingFolderRecord:
        return CloudFolderKind;
    case CloudFileRecord:
    case RoamingFileRecord:
        return CloudFileKind;
    default:
        return NoKind;
    }
}

// Not an exact inverse of recordTypeToKind(), which merges types: a FavoriteRecord becomes
// LocalFileKind, and that comes back as LocalFileRecord.
int kindToRecordType(int kind)
{
    switch (kind) {
    case LocalFolderKind:
        return LocalFolderRecord;
    case LocalFileKind:
        return LocalFileRecord;
    case CloudFolderKind:
        return CloudFolderRecord;
    case CloudFileKind:
        return CloudFileRecord;
    default:
        return NoRecord;
    }
}

// States from 0 to 3 pass through; 4 and -2 both become -1.
int toConflictState(int state)
{
    return state >= 0 && state <= HighestConflictState ? state : -1;
}

QStringList recentRecordsWithoutTime(const RecordInfoList &records)
{
    QStringList paths;
    for (const RecordInfo &record : records) {
        if (isTimelessLocalFile(record))
            paths.append(record.fileAbsPath);
    }
    return paths;
}

// Goes through the rows rather than the paths, so that each row of a file that is listed more than
// once gets its time.
void showModificationTimes(VeskAbstractListContentModel &model, const QStringList &paths)
{
    const QSet<QString> found(paths.cbegin(), paths.cend());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString path = index.data(FilePathRole).toString();
        // Network rows are passed over here just as their records are in
        // recentRecordsWithoutTime().
        if (kindOf(index) != LocalFileKind || index.data(IsNetworkPathRole).toBool()
            || !found.contains(path))
            continue;
        const QDateTime modified = LocalFileTimes::instance()->modified(path);
        // Without a valid time, the row keeps the one that it shows, such as the last access that
        // modifyTimeOf() fell back on.
        if (!modified.isValid() || index.data(ModifyTimeRole).toDateTime() == modified)
            continue;
        model.setData(index, modified, ModifyTimeRole);
        model.setData(index, formatDateTime(modified), ModifyTimeTextRole);
    }
}

// The kind must be set before the names and the state are copied, the state before the
// capabilities, and the extensions before the location path is worked out. Without withIcon, the
// row's icon stays empty.
FileInfo recordToFileInfo(const RecordInfo &record, bool withIcon)
{
    FileInfo row;
    row.kind = recordTypeToKind(record.type);
    copyNames(record, row);
    copyState(record, row);
    setCapabilities(record, row);
    copyIds(record, row.details.edit());
    copyExtensions(record, row);
    row.details.edit().locationPath = locationPathOf(record, *row.details);
    if (withIcon)
        row.icon = iconOf(record, row.details->appType);
    return row;
}

// An empty id matches nothing: it would be equal to that of every other row without one.
QModelIndex indexOfRecord(const VeskAbstractListContentModel &model, const RecordInfo &record)
{
    // When no row matches, the row number equals the row count and the index is invalid, which the
    // test of byFileId below relies on.
    const auto firstRow = [&model](const auto &isRelevantRow) {
        const FileInfoList &rows = model.items();
        return model.index(
            int(std::find_if(rows.cbegin(), rows.cend(), isRelevantRow) - rows.cbegin()));
    };

    // Local records are matched by their exact path, and only against local rows, so a cloud row
    // with the same path is not taken for one.
    if (record.type & (LocalFolderRecord | LocalFileRecord)) {
        return firstRow([&record](const FileInfo &row) {
            return (row.kind & LocalMask) && row.filePath() == record.fileAbsPath;
        });
    }
    if (!(record.type & RoamingRecords))
        return {};

    const QString id = virtualRootIdPath(record.fileId);
    const QModelIndex byFileId = firstRow([&](const FileInfo &row) {
        // Both forms of the id are tried, since a new row holds the converted one, while an update
        // may have written the record's own.
        return !id.isEmpty() && (row.details->fileId == id || row.details->fileId == record.fileId);
    });
    // The favourite's id is tried only when the file id found no row. It must match together with
    // the group id.
    if (byFileId.isValid() || record.favoriteFileId.isEmpty())
        return byFileId;
    return firstRow([&record](const FileInfo &row) {
        return row.details->favoriteFileId == record.favoriteFileId
               && row.details->groupId == record.groupId;
    });
}

QSet<int> updateRowFromRecord(VeskAbstractListContentModel &model, const QModelIndex &index,
                              const RecordInfo &record)
{
    // These three are written apart from the comparison below, so a change of them alone leaves
    // the returned set empty.
    model.setData(index, record.isStarTaged, IsStarredRole);
    model.setData(index, record.favoriteId, FavoriteIdRole);
    model.setData(index, record.favoriteFileId, FavoriteFileIdRole);

    model.beginSilentUpdate();
    const QSet<int> changedRoles = RowUpdate(model, index, record).apply();
    model.endSilentUpdate();
    // One notification covers all the values that apply() wrote; without any noted change there is
    // none.
    if (!changedRoles.isEmpty())
        model.notifyItemChanged(index);
    return changedRoles;
}
