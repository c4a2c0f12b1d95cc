#pragma once

#include <recentfiles/records.h>

#include <QJsonObject>
#include <QVector>

#include <optional>

namespace recentfiles {

// What the disk says of a local record's path.
struct LocalFacts
{
    static LocalFacts of(const QString &path);

    bool exists = true;
    qint64 size = 0;
    qint64 modified = 0; // seconds since 1970
};

// One record as the store keeps it. Of a local file that is only the path and its use; of a cloud
// item also what the cloud last said, so that the list can be shown before the cloud has answered.
struct Entry
{
    static std::optional<Entry> fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    bool isCloud() const { return type & RoamingRecords; }
    bool isFile() const { return type & FileLikeRecords; }
    // Tells it from every other entry.
    QString identity() const;
    // Whether one of the keys that the library's callers use names it.
    bool hasKey(const QString &key) const;
    RecordInfo toRecord(const LocalFacts &facts) const;

    RecordType type = LocalFileRecord;
    QString path; // of a cloud item's local copy
    QDateTime used;
    QDateTime fixed; // invalid unless it is pinned on top
    int position = 0;
    int conflictState = 0;
    bool starred = false;

    QString user;
    QString groupId;
    QString fileId;
    QString name; // empty while the cloud does not know the item
    QString cloudPath;
    QString idPath;
    qint64 size = 0;
    qint64 modified = 0;
    int fileState = 0;
};

using Entries = QVector<Entry>;

} // namespace recentfiles
