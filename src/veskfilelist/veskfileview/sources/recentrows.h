#pragma once

#include "veskfilelist/fileinfo.h"

#include <recentfiles/records.h>

#include <QModelIndex>
#include <QSet>

class VeskAbstractListContentModel;

// The records of the recent-files library as rows. GUI thread only.

int recordTypeToKind(int type);
int kindToRecordType(int kind);
// -1 for a number that is no conflict state.
int toConflictState(int state);

FileInfo recordToFileInfo(const RecordInfo &record, bool withIcon = true);

// The local files of the records that came without a modification time, to be looked at.
QStringList recentRecordsWithoutTime(const RecordInfoList &records);
// Puts the times that have been found in place, in the rows of these files. The recent list holds
// a bounded number of rows.
void showModificationTimes(VeskAbstractListContentModel &model, const QStringList &paths);

// The first row that shows the record; invalid when there is none.
QModelIndex indexOfRecord(const VeskAbstractListContentModel &model, const RecordInfo &record);
// Writes what has changed in the record into its row, and returns the roles that did.
QSet<int> updateRowFromRecord(VeskAbstractListContentModel &model, const QModelIndex &index,
                              const RecordInfo &record);
