#pragma once

#include <QMetaType>
#include <QStringList>

namespace platform {
class Cancellation;
}

// The changes that the content pane makes on the local disk, as plain steps for a worker. Each
// looks first, asking the file system itself past the statuses and missing names that a network
// client keeps of its server's earlier answers, so that it waits while the server is away rather
// than begin the change; and begins only when it has not been given up on meanwhile. Once begun,
// a change may outlast its deadline: it is then in doubt (see DiskQuestion). Any thread; each
// blocks for as long as the file system does.

struct LocalRenameRequest
{
    QString from;
    QString typedPath; // the name as typed, which the disk may have though the list does not
    QString name;      // the list's free variant of it, which the item takes
};

// What became of a local rename.
struct LocalRename
{
    bool isTaken = false; // by another item, be it a dangling link: nothing was done
    bool isDone = false;
    bool oldIsThere = true;
};

Q_DECLARE_METATYPE(LocalRename)

LocalRename renameOnDisk(const LocalRenameRequest &request, platform::Cancellation &cancel);
bool makeFolderOnDisk(const QString &parent, const QString &name, platform::Cancellation &cancel);
// Whether the paths went to the trash; for a delete that goes on in the background, whether any
// of them is there to go.
bool trashOnDisk(const QStringList &paths, bool inBackground, platform::Cancellation &cancel);
