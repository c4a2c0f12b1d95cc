/*
 * Writes and reads a profile's recent.json directly, so that tests can supply the list and check
 * what was stored.
 */
#include "recentfiles.h"

#include "testing.h"

#include <QJsonDocument>

namespace test {

QJsonObject recentRecord(const QString &path, const QDateTime &used, int type)
{
    // UTC keeps the stored text independent of the time zone of the given date.
    return {{"type", type}, {"path", path}, {"used", used.toUTC().toString(Qt::ISODateWithMs)}};
}

void seedRecent(const QJsonArray &records)
{
    writeFile(profilePath("recent.json"), QJsonDocument(records).toJson());
}

QStringList storedRecentPaths(const QString &profile)
{
    QFile file((profile.isEmpty() ? profilePath() : profile) + "/recent.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    // Content that is not a JSON array yields no paths, just like a file that cannot be opened.
    const QJsonArray records = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &record : records)
        paths.append(record["path"].toString());
    return paths;
}

QStringList writtenRecentPaths(const QStringList &paths, const QString &profile)
{
    // Each poll overwrites stored, so after a timeout it still holds the last list read.
    QStringList stored;
    (void)waitFor([&] { return (stored = storedRecentPaths(profile)) == paths; });
    return stored;
}

} // namespace test
