#pragma once

#include <platform/files.h>

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

// The bytes for a system call. A text with a zero in it would be cut short there and name another
// file, so it becomes the empty path, which names none.
inline QByteArray nativePath(const QString &path)
{
    return path.contains(QChar::Null) ? QByteArray() : QFile::encodeName(path);
}

inline FileKind kindOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return S_ISREG(mode) ? FileKind::Regular : FileKind::Special;
}

inline FileKind kindOfError(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

// Opens what the path, relative to the folder, leads to, as long as the way stays within that
// folder's mount; -1 with errno set else, EXDEV where it leaves the mount.
int openWithinMount(int folder, const QString &relative);

// Opens the folder, relative to the given one, as long as the way to it stays within that one's
// mount; -1 with errno set else, EXDEV where it leaves the mount.
int openFolderWithinMount(int folder, const QString &relative);

// Where the mount that holds the open file is mounted; empty where the system does not tell.
QString mountPointOf(int file);

// What the path, relative to the folder, leads to, links followed, as long as it stays within the
// folder's mount. Nothing, with errno set, where it cannot be looked at; EXDEV where it leaves the
// mount, which is not touched then. `reached`, if given, takes the path that the facts are of.
std::optional<FileFacts> factsWithinMount(int folder, const QString &relative,
                                          QString *reached = nullptr);

} // namespace platform
