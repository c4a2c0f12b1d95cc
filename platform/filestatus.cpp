/*
 * Reads what identifies and dates a file through statx, without opening it or following a link. A
 * single path and a whole folder both go through statusAt(): the first relative to the working
 * directory, the second relative to the open folder, so its entries are still found if the folder
 * is renamed meanwhile.
 */
#include <platform/filestatus.h>

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

namespace platform {

namespace {

qint64 nanoseconds(const statx_timestamp &time)
{
    // Unsigned arithmetic lets a time before 1970 wrap and come back negative: -1 s and
    // 500'000'000 ns give -500'000'000.
    return qint64(quint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec);
}

std::optional<FileStatus> statusAt(int folder, const char *name)
{
    struct statx data = {};
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &data) != 0)
        return std::nullopt;

    FileStatus status;
    if (S_ISREG(data.stx_mode))
        status.kind = FileStatus::File;
    else if (S_ISDIR(data.stx_mode))
        status.kind = FileStatus::Folder;
    status.hasSeveralNames = status.kind == FileStatus::File && data.stx_nlink > 1;
    status.size = qint64(data.stx_size);
    status.modifiedNs = nanoseconds(data.stx_mtime);

    // Inode numbers are handed out again at once; the time of birth tells their owners apart.
    const qint64 birth = (data.stx_mask & STATX_BTIME) ? nanoseconds(data.stx_btime) : 0;
    constexpr quint64 Spread = 0x9e3779b97f4a7c15;
    // With a plain sum, inode 7 born at 100 would equal inode 8 born at 99; the multiplier keeps
    // such neighbours apart.
    status.identity = data.stx_ino * Spread + quint64(birth);
    status.createdNs = birth != 0 ? birth : status.modifiedNs;
    return status;
}

} // namespace

std::optional<FileStatus> fileStatus(const QString &path)
{
    return statusAt(AT_FDCWD, QFile::encodeName(path).constData());
}

std::optional<std::vector<NamedFileStatus>> fileStatusesIn(const QString &folder)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()),
                                                   ::closedir);
    if (!dir)
        return std::nullopt;

    std::vector<NamedFileStatus> entries;
    for (;;) {
        // readdir() returns null both at the end and on failure; only errno, cleared beforehand,
        // tells which.
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry)
            return errno == 0 ? std::optional(std::move(entries)) : std::nullopt;

        const QByteArray bytes(entry->d_name);
        const QString name = QString::fromLocal8Bit(bytes);
        if (bytes == "." || bytes == ".." || QFile::encodeName(name) != bytes)
            continue;
        // An entry deleted since readdir() named it is skipped; other errors fail the whole
        // listing.
        if (const auto status = statusAt(::dirfd(dir.get()), entry->d_name))
            entries.push_back({name, *status});
        else if (errno != ENOENT)
            return std::nullopt;
    }
}

} // namespace platform
