#pragma once

#include <recentfiles/records.h>

#include <QVariantMap>

class QObject;

// The entry points of the add-on "vrecentfile". Nobody links to it: these declarations give the
// types of what is resolved at run time. GUI thread only. Every signal of the event object, whose
// signatures are those of VRecentFileProxy, comes from the event loop, never inside a call.
extern "C" {

void InitRecentFile(WorkMode mode);
void UninitRecentFile();
void SetRoamingConflictEnabled(bool enabled);
QObject *RecentFileEventObject();

bool IsRecentFileActive();
// Ends in sigInitFinished().
void ActivateRecentFile();

bool IsRecordLoaded(RecordType types);
// Ends in sigRecentFileListChanged() for files and sigRecentFoldersListChanged() for folders.
void LoadRecentRecords(RecordType types);
// With "immediateLocalFlag" it ends in sigLoadImmediateFinish() instead.
void LoadRecentRecordsWithArgs(RecordType types, const QVariantMap &arguments);

// The last used first; a count of -1 means all. No cloud records while nobody is signed in.
RecordInfoList RecentRecords(RecordType types, int count, bool merged);
RecordInfoList RecentRoamingCloudRecords(int count);

// Both end in sigRecentFileRecordsProcessed() with the same source.
void UpdateRecentRoamingFiles(const QString &source, bool first, bool second);
void FetchMoreRecentRoamingFiles(const QString &source, int count, bool first);

QString GetRecordParamKey(RecordParamKey parameter);
// The path may be a list of paths, the last used last: the store is then written once for them all.
void AddRecentRecord(const QVariantMap &parameters);
// Changes the record that the path or the file id names. A new file name also changes the path.
bool UpdateRecentRecord(const QVariantMap &parameters);

// A key is a local path, a cloud file's id, or "fileId#groupId" for a pinned cloud folder.
bool ContainsRecord(const QString &key);
void RemoveRecentRecord(const QString &key, bool persist);
void SetRecentRecordPos(const QString &key, int position);
void SetRecordFixed(const QString &key, bool fixed, bool persist);
bool RecordFixedStatus(const QString &key);
bool IsRoamingDocument(const QString &path);

// What has changed comes as sigRecentRecordsInfoChanged().
void CheckLocalRecordExist(RecordType types);
void ClearInvalidRecords(RecordType types);

// Pinned cloud folders.
void LoadCloudFavoriteItems();
void SetFavoriteItem(const QString &fileId, const QString &groupId, const QString &itemId,
                     const QString &previousId, const QString &nextId);
void CancelFavoriteItem(const QString &favoriteId, const QString &fileId, const QString &groupId);
bool RemoveFavoriteRecord(const QString &key);

} // extern "C"
