#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace cloudservice {

class Store;

// The document centre's list of recent documents, newest first. It is a file that several
// processes may change; a damaged one reads as empty. Used with the store locked.
class RecentDocuments final
{
public:
    struct Entry
    {
        QString localPath;
        QString groupId; // both ids are empty for a file that was not in the cloud when it was used
        QString fileId;
        qint64 accessTime = 0; // seconds since 1970
    };

    explicit RecentDocuments(Store &store);

    std::vector<Entry> entries() const;
    void add(const QString &localPath);
    void remove(const std::function<bool(const Entry &)> &matches);

private:
    void update(const std::function<void(std::vector<Entry> &)> &change);

    Store &m_store;
    const QString m_file;
};

} // namespace cloudservice
