#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The mounted file systems that hold a user's files. Answers come from a snapshot in memory that
// is taken on first use and by refreshMounts(). All functions may be called on any thread.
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

} // namespace platform
