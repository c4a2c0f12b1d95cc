#include <recentfiles/exports.h>

#include "library.h"

#include <algorithm>

using recentfiles::Library;

void InitRecentFile(WorkMode)
{
    Library::instance();
}

void UninitRecentFile()
{
    Library::instance().shutDown();
}

// The stand-in cloud settles a conflict itself.
void SetRoamingConflictEnabled(bool) {}

QObject *RecentFileEventObject()
{
    return &Library::instance();
}

bool IsRecentFileActive()
{
    return Library::instance().isActive();
}

void ActivateRecentFile()
{
    Library::instance().activate();
}

bool IsRecordLoaded(RecordType types)
{
    return Library::instance().isLoaded(types);
}

void LoadRecentRecords(RecordType types)
{
    Library::instance().load(types, false);
}

void LoadRecentRecordsWithArgs(RecordType types, const QVariantMap &arguments)
{
    Library::instance().load(types, arguments.value("immediateLocalFlag").toBool());
}

RecordInfoList RecentRecords(RecordType types, int count, bool)
{
    return Library::instance().records(types, count);
}

RecordInfoList RecentRoamingCloudRecords(int count)
{
    return Library::instance().records(RoamingFileRecord, count);
}

void UpdateRecentRoamingFiles(const QString &source, bool first, bool)
{
    Library::instance().updateRoamingFiles(source, first);
}

// There is only one page.
void FetchMoreRecentRoamingFiles(const QString &source, int, bool first)
{
    Library::instance().updateRoamingFiles(source, first);
}

QString GetRecordParamKey(RecordParamKey parameter)
{
    return recentfiles::parameterKey(parameter);
}

void AddRecentRecord(const QVariantMap &parameters)
{
    Library::instance().add(parameters);
}

bool UpdateRecentRecord(const QVariantMap &parameters)
{
    return Library::instance().update(parameters);
}

bool ContainsRecord(const QString &key)
{
    return Library::instance().find(key).has_value();
}

void RemoveRecentRecord(const QString &key, bool)
{
    Library::instance().remove(key);
}

void SetRecentRecordPos(const QString &key, int position)
{
    Library::instance().setPosition(key, position);
}

void SetRecordFixed(const QString &key, bool fixed, bool)
{
    Library::instance().setFixed(key, fixed);
}

bool RecordFixedStatus(const QString &key)
{
    const auto entry = Library::instance().find(key);
    return entry && entry->fixed.isValid();
}

bool IsRoamingDocument(const QString &path)
{
    const RecordInfoList records = RecentRoamingCloudRecords(-1);
    return std::any_of(records.cbegin(), records.cend(),
                       [&path](const RecordInfo &record) { return record.fileAbsPath == path; });
}

void CheckLocalRecordExist(RecordType)
{
    Library::instance().checkLocalRecords();
}

void ClearInvalidRecords(RecordType types)
{
    Library::instance().removeMissing(types);
}

void LoadCloudFavoriteItems()
{
    Library::instance().updateCloudFolders();
}

void SetFavoriteItem(const QString &fileId, const QString &groupId, const QString &,
                     const QString &, const QString &)
{
    Library::instance().pinCloudFolder(fileId, groupId);
}

void CancelFavoriteItem(const QString &, const QString &fileId, const QString &groupId)
{
    Library::instance().remove(fileId + '#' + groupId);
}

bool RemoveFavoriteRecord(const QString &key)
{
    return Library::instance().remove(key);
}
