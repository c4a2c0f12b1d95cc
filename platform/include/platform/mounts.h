#pragma once

#include <QString>
#include <QVector>

#include <chrono>
#include <optional>

// The mounted file systems that hold a user's files. Answers come from a snapshot in memory that
// is taken on first use and by refreshMounts(), from the text of the mount table alone: no mount
// is looked at, so none that has stopped answering holds them up. All functions may be called on
// any thread.
namespace platform {

enum class MountKind { Fixed, Removable, Remote, Optical };

struct Mount
{
    QString path;
    MountKind kind = MountKind::Fixed;
    QString label;      // the volume's name, when it has one
    QString remoteName; // of a remote mount: \\server\share, or the source as it was mounted
};

// Sorted by path. "/" is always there; the system's own pseudo file systems never are.
QVector<Mount> mounts();

// The mount whose root is exactly this path.
std::optional<Mount> mountAt(const QString &path);

// The innermost mount that holds the path, judged by its text alone.
std::optional<Mount> mountContaining(const QString &path);

void refreshMounts();

// What mounts() makes of the text of a kernel mount table.
QVector<Mount> parseMountTable(const QByteArray &table);

// Leaves out the mounts of single files, which are no drives. Each mount point is looked at on a
// thread of its own for at most `patience`; one that has not answered by then is kept, as a folder.
// Remote mounts are not looked at. Call it on a worker.
QVector<Mount> withoutMountedFiles(const QVector<Mount> &mounts,
                                   std::chrono::milliseconds patience);

} // namespace platform
