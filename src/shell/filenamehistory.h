#pragma once

#include <QStringList>

// The paths last opened and last saved, which the file-name box offers. The host's settings keep
// them; with the host's switch off there are none.

inline constexpr char OpenHistoryRecords[] = "OpenHistoryRecords";
inline constexpr char SaveHistoryRecords[] = "SaveHistoryRecords";

// Newest first.
QStringList historyRecords(const QString &key);

// A record that is there already keeps its place.
void addHistoryRecord(const QString &record, const QString &key);
