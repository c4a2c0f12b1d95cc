#include <platform/listing.h>

#include "posix.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>

namespace platform {

namespace {

using FolderHandle = std::unique_ptr<DIR, int (*)(DIR *)>;

// Decides on what the folder itself tells, before a status call is spent on the entry.
bool isWorthALook(const dirent &found, const ListOptions &options)
{
    const char *name = found.d_name;
    if (name[0] == '.' && (!options.includeHidden || !strcmp(name, ".") || !strcmp(name, "..")))
        return false;
    return !options.foldersOnly || found.d_type == DT_DIR || found.d_type == DT_LNK
           || found.d_type == DT_UNKNOWN;
}

// Empty when the text would not encode to the same bytes again.
QString decodedName(const char *bytes)
{
    const int length = int(strlen(bytes));
    if (std::all_of(bytes, bytes + length, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes, length);

    QString name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes ? name : QString();
}

void followLink(int folderFd, const char *name, FolderEntry &entry)
{
    struct stat target;
    if (fstatat(folderFd, name, &target, AT_NO_AUTOMOUNT) != 0) {
        entry.kind = kindOfError(errno);
        return;
    }
    entry.kind = kindOfMode(target.st_mode);
    entry.lastRead = target.st_atime;
}

std::optional<FolderEntry> readEntry(int folderFd, const QString &folder, const dirent &found)
{
    FolderEntry entry;
    entry.name = decodedName(found.d_name);
    if (entry.name.isEmpty())
        return std::nullopt;

    struct stat status;
    if (fstatat(folderFd, found.d_name, &status, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        entry.kind = found.d_type == DT_DIR ? FileKind::Folder : FileKind::Unknown;
        return entry;
    }

    entry.size = status.st_size;
    entry.lastModified = status.st_mtime;
    entry.lastRead = status.st_atime;
    entry.kind = kindOfMode(status.st_mode);
    if (S_ISLNK(status.st_mode)) {
        entry.linkTarget = linkTarget(folder + '/' + entry.name);
        followLink(folderFd, found.d_name, entry);
    }
    return entry;
}

} // namespace

bool isHiddenName(const QString &name)
{
    return name.startsWith('.');
}

bool forEachEntry(const QString &folder, const ListOptions &options,
                  const std::function<void(FolderEntry &&)> &receiver)
{
    const FolderHandle handle(opendir(nativePath(folder).constData()), closedir);
    if (!handle)
        return false;

    while (!options.isCancelled || !options.isCancelled()) {
        errno = 0;
        const dirent *found = readdir(handle.get());
        if (!found)
            return errno == 0;
        if (!isWorthALook(*found, options))
            continue;

        std::optional<FolderEntry> entry = readEntry(dirfd(handle.get()), folder, *found);
        if (entry && (!options.foldersOnly || entry->isFolder()))
            receiver(std::move(*entry));
    }
    return false;
}

std::optional<QVector<FolderEntry>> listFolder(const QString &folder, const ListOptions &options)
{
    QVector<FolderEntry> entries;
    const auto collect = [&entries](FolderEntry &&entry) { entries.append(std::move(entry)); };
    if (!forEachEntry(folder, options, collect))
        return std::nullopt;
    return entries;
}

} // namespace platform
