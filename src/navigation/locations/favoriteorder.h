#pragma once

#include "veskfilelist/fileinfo.h"

#include <QSet>

// The order of the pinned records. The cloud orders its own; a local one remembers its position in
// the whole list, so those are sorted in among them. What this dialog pins goes on top.
class FavoriteOrder
{
public:
    // A local path, or "fileId#groupId"; empty for a cloud record that lacks one of the two.
    static QString keyOf(const FileInfo &record);

    const FileInfoList &ordered() const { return m_ordered; }
    int localFolderCount() const;

    // Announce a change that this dialog is about to ask for.
    void addPinnedKey(const QString &key) { m_pinnedKeys.insert(key); }
    void addUnpinnedKey(const QString &key) { m_unpinnedKeys.insert(key); }

    // Both return whether the positions of ordered() have to be stored. A record that is added
    // replaces the one of its identity.
    bool add(const FileInfoList &records);
    bool remove(const FileInfoList &records);
    void clear();

    // One of the records has another place than the one known here.
    bool isOutdatedBy(const FileInfoList &records) const;

private:
    void merge();
    void renumber();

    FileInfoList m_ordered;
    FileInfoList m_local;
    FileInfoList m_cloud;
    QSet<QString> m_pinnedKeys;
    QSet<QString> m_unpinnedKeys;
};
