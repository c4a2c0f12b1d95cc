#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

// Seeding the profile's recent list; docs/profile.md has the format.
namespace test {

// A record of the type 2, or of another RecordType. The file is not made.
QJsonObject recentRecord(const QString &path, const QDateTime &used = QDateTime::currentDateTime(),
                         int type = 2);

// Replaces the list, as another process would.
void seedRecent(const QJsonArray &records);

// The paths in the list of a profile, by default this process's.
QStringList storedRecentPaths(const QString &profile = {});

// The list is written behind the library's callers: these paths once they are there, or what the
// list holds when they never came.
QStringList writtenRecentPaths(const QStringList &paths, const QString &profile = {});

} // namespace test
