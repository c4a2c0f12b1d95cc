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

} // namespace platform
