#include "recentdocuments.h"

#include "log.h"
#include "store.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace cloudservice {

namespace {

constexpr size_t MaxEntries = 200;
constexpr int LockTimeoutMs = 5000;

using Entry = RecentDocuments::Entry;

void erase(std::vector<Entry> &entries, const std::function<bool(const Entry &)> &matches)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), matches), entries.end());
}

QByteArray toJson(const std::vector<Entry> &entries)
{
    QJsonArray array;
    for (const Entry &entry : entries) {
        array.append(QJsonObject{{"path", entry.localPath},
                                 {"groupId", entry.groupId},
                                 {"fileId", entry.fileId},
                                 {"time", entry.accessTime}});
    }
    return QJsonDocument(array).toJson();
}

} // namespace

RecentDocuments::RecentDocuments(Store &store)
    : m_store(store)
    , m_file(store.statePath("recent.json"))
{}

std::vector<Entry> RecentDocuments::entries() const
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Entry> entries;
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : array) {
        entries.push_back({value["path"].toString(), value["groupId"].toString(),
                           value["fileId"].toString(), qint64(value["time"].toDouble())});
    }
    return entries;
}

void RecentDocuments::add(const QString &localPath)
{
    Entry added{localPath, {}, {}, QDateTime::currentSecsSinceEpoch()};
    if (const auto item = m_store.itemOfCachePath(localPath)) {
        added.groupId = item->group.id;
        added.fileId = item->id;
    }
    update([&added](std::vector<Entry> &entries) {
        erase(entries, [&added](const Entry &entry) {
            return entry.localPath == added.localPath
                   || (!added.fileId.isEmpty() && entry.fileId == added.fileId);
        });
        entries.insert(entries.begin(), added);
        entries.resize(std::min(entries.size(), MaxEntries));
    });
}

void RecentDocuments::remove(const std::function<bool(const Entry &)> &matches)
{
    update([&matches](std::vector<Entry> &entries) { erase(entries, matches); });
}

void RecentDocuments::update(const std::function<void(std::vector<Entry> &)> &change)
{
    QDir().mkpath(m_store.statePath({}));
    QLockFile lock(m_file + ".lock");
    QSaveFile file(m_file);
    if (lock.tryLock(LockTimeoutMs) && file.open(QIODevice::WriteOnly)) {
        std::vector<Entry> list = entries();
        change(list);
        file.write(toJson(list));
        if (file.commit())
            return;
    }
    logWarning("cannot write " + m_file);
}

} // namespace cloudservice
