#include <platform/listing.h>

#include "posix.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The status calls are most of a listing's cost, and the system serves several at once. A folder
// of less than one batch, as nearly all are, is read without further threads.
constexpr size_t BatchSize = 4096;
constexpr size_t StatusThreads = 4;

struct FoundName
{
    QByteArray bytes;
    bool isFolder; // as far as the folder itself tells
};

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

std::optional<FolderEntry> readEntry(int folderFd, const QString &folder, const FoundName &found)
{
    FolderEntry entry;
    entry.name = decodedName(found.bytes.constData());
    if (entry.name.isEmpty())
        return std::nullopt;

    struct stat status;
    if (fstatat(folderFd, found.bytes.constData(), &status, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT)
        != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        entry.kind = found.isFolder ? FileKind::Folder : FileKind::Unknown;
        return entry;
    }

    entry.size = status.st_size;
    entry.lastModified = status.st_mtime;
    entry.lastRead = status.st_atime;
    entry.kind = kindOfMode(status.st_mode);
    if (S_ISLNK(status.st_mode)) {
        entry.linkTarget = linkTarget(folder + '/' + entry.name);
        followLink(folderFd, found.bytes.constData(), entry);
    }
    return entry;
}

bool isCancelled(const ListOptions &options)
{
    return options.isCancelled && options.isCancelled();
}

// Fewer than BatchSize only at the folder's end, or when `failed` is set.
std::vector<FoundName> readNames(DIR *handle, const ListOptions &options, bool &failed)
{
    std::vector<FoundName> names;
    while (names.size() < BatchSize && !isCancelled(options)) {
        errno = 0;
        const dirent *found = readdir(handle);
        if (!found) {
            failed = errno != 0;
            break;
        }
        if (isWorthALook(*found, options))
            names.push_back({found->d_name, found->d_type == DT_DIR});
    }
    return names;
}

bool isWanted(const std::optional<FolderEntry> &entry, const ListOptions &options)
{
    return entry && (!options.foldersOnly || entry->isFolder());
}

// Each entry reaches the receiver as soon as its status has come, so that one whose status call
// hangs holds back no entry that was read before it.
void readEntries(int folderFd, const QString &folder, const std::vector<FoundName> &names,
                 const ListOptions &options, const std::function<void(FolderEntry &&)> &receiver)
{
    if (names.size() < BatchSize) {
        for (size_t i = 0; i < names.size() && !isCancelled(options); ++i) {
            std::optional<FolderEntry> entry = readEntry(folderFd, folder, names[i]);
            if (isWanted(entry, options))
                receiver(std::move(*entry));
        }
        return;
    }

    // The threads take turns at the receiver, and at the cancel test, which may read what the
    // receiver writes.
    std::mutex turn;
    const auto readShare = [&](size_t share) {
        const size_t end = names.size() * (share + 1) / StatusThreads;
        for (size_t i = names.size() * share / StatusThreads; i < end; ++i) {
            {
                const std::lock_guard lock(turn);
                if (isCancelled(options))
                    return;
            }
            std::optional<FolderEntry> entry = readEntry(folderFd, folder, names[i]);
            if (isWanted(entry, options)) {
                const std::lock_guard lock(turn);
                receiver(std::move(*entry));
            }
        }
    };

    std::vector<std::future<void>> others;
    for (size_t share = 1; share < StatusThreads; ++share)
        others.push_back(std::async(std::launch::async, readShare, share));
    readShare(0);
    for (std::future<void> &other : others)
        other.get();
}

} // namespace

bool forEachEntry(const QString &folder, const ListOptions &options,
                  const std::function<void(FolderEntry &&)> &receiver)
{
    const FolderHandle handle(opendir(nativePath(folder).constData()), closedir);
    if (!handle)
        return false;

    bool failed = false;
    std::vector<FoundName> names;
    do {
        names = readNames(handle.get(), options, failed);
        readEntries(dirfd(handle.get()), folder, names, options, receiver);
    } while (names.size() == BatchSize);
    return !failed && !isCancelled(options);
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
