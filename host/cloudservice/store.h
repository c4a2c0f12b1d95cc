#pragma once

#include "tree.h"

#include <QSet>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

class QFileDevice;
class QTemporaryFile;

namespace cloudservice {

// The cloud on disk: the tree, the local copies of its files, and every change to either.
//
// A local copy lies at cache/GROUP/PATH. Beside the cache, a stamp records the copy and the cloud
// file as they were when they last agreed. That tells a copy that the user has saved, which must be
// uploaded, from one that the cloud has outdated, which must not. Nothing is ever deleted: what is
// removed or overridden goes to the cloud's trash.
//
// Workers hold lock() while they use it. The functions that only name a path need no lock.
class Store final
{
public:
    enum CopyState { Absent, Outdated, Current, Modified };

    // Where in the cloud an item is, or would be.
    struct Place
    {
        Group group;
        QString path;
    };

    // That of the current profile.
    Store();

    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }
    Tree &tree() { return m_tree; }

    QString cachePath(const Group &group, const QString &path = {}) const;
    QString cachePath(const Item &item) const { return cachePath(item.group, item.path); }
    QString privateCachePath() const;

    // Where the service keeps its own files.
    QString statePath(const QString &name) const;

    std::optional<Place> placeOfCachePath(const QString &localPath);
    std::optional<Item> itemOfCachePath(const QString &localPath);

    CopyState copyState(const Item &file) const;
    QSet<QString> cachedNames(const Item &folder) const;

    // Uploads what the user has saved into the cache at or below the path.
    void pickUp(const Group &group, const QString &path);

    // An open file that commitDownload() can put in place, and that otherwise vanishes. No lock.
    std::unique_ptr<QTemporaryFile> createStagingFile() const;
    // False when the cloud file is no longer the version that was staged, or the move fails.
    bool commitDownload(const Item &file, QTemporaryFile &staged);

    // These refuse an invalid name, and one that a sibling has in any letter case.
    std::optional<Item> create(const Item &folder, const QString &name,
                               platform::FileStatus::Kind kind);
    std::optional<Item> rename(const Item &item, const QString &newName);
    bool remove(const Item &item);

    // Grows whenever the space in use may have changed.
    int revision() const { return m_revision; }

private:
    struct Stamp;

    QString stampPath(const Group &group, const QString &path) const;
    Stamp readStamp(const Group &group, const QString &path) const;
    void writeStamp(const Item &file, const platform::FileStatus &copy) const;
    void pickUp(const Group &group, const QString &path, const platform::FileStatus &status);
    bool upload(const Group &group, const QString &path);
    bool uploadNew(const Group &group, const QString &path);
    bool uploadOver(const Item &file);
    bool isNameFree(const Item &folder, const QString &name, const QString &exceptId);
    QString newTrashPath(const QString &name) const;
    void discardCopies(const Group &group, const QString &path);

    const QString m_profileFolder;
    const QString m_cacheRoot;
    std::mutex m_mutex;
    Tree m_tree;
    int m_revision = 0;
};

// Copies the rest of one open file to another. After each piece, goOn gets the bytes done so far.
bool copyContent(QFileDevice &source, QFileDevice &target,
                 const std::function<bool(qint64)> &goOn = {});

} // namespace cloudservice
