#include <platform/files.h>

#include "gobjects.h"
#include "libraryleaks.h"
#include "posix.h"

#include <platform/blocking.h>
#include <platform/listing.h>

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool isDenial(int error)
{
    return error == EACCES || error == EPERM;
}

QString storedLinkText(const QString &path)
{
    char text[PATH_MAX];
    const ssize_t length = readlink(nativePath(path).constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, int(length))) : QString();
}

// ".." after a link leads to the parent of the link's target, which only the file system knows.
// It is asked on the lanes of the mounts that the path passes through, as a look at a link's
// target is: a mount that does not answer leaves the path as it is.
QString withoutDots(const QString &path)
{
    const QString upStep = QStringLiteral("/../");
    const int lastUp = QString(path + '/').lastIndexOf(upStep);
    if (lastUp < 0)
        return QDir::cleanPath(path);

    const QString head =
        resolvedPathWithin(path.left(lastUp + upStep.size()), LookPatience).value_or(QString());
    return head.isEmpty() ? path : QDir::cleanPath(head + '/' + path.mid(lastUp + upStep.size()));
}

// The system may keep that a name is missing as it keeps a status; the folder's own status is then
// asked of the file system itself, which waits as long as the server is away.
int statusNow(const QString &path, int flags, struct statx *status)
{
    const QByteArray name = nativePath(path);
    const int result =
        statx(AT_FDCWD, name.constData(), flags | AT_STATX_FORCE_SYNC, STATX_TYPE, status);
    if (result != 0 && errno == ENOENT) {
        const QByteArray folder = nativePath(QFileInfo(path).path());
        struct statx folderStatus;
        statx(AT_FDCWD, folder.constData(), AT_STATX_FORCE_SYNC, STATX_TYPE, &folderStatus);
        errno = ENOENT;
    }
    return result;
}

} // namespace

int encodedLength(const QString &text)
{
    return QFile::encodeName(text).size();
}

FileKind fileKind(const QString &path)
{
    struct stat status;
    if (stat(nativePath(path).constData(), &status) != 0)
        return kindOfError(errno);
    return kindOfMode(status.st_mode);
}

FileFacts fileFacts(const QString &path)
{
    struct stat status;
    if (stat(nativePath(path).constData(), &status) != 0)
        return {kindOfError(errno), 0, 0};
    return {kindOfMode(status.st_mode), qint64(status.st_mtime), qint64(status.st_atime)};
}

bool isNameTaken(const QString &path)
{
    struct stat status;
    return lstat(nativePath(path).constData(), &status) == 0;
}

FileKind fileKindNow(const QString &path)
{
    struct statx status;
    if (statusNow(path, 0, &status) == 0)
        return kindOfMode(status.stx_mode);
    return errno == ENOSYS ? fileKind(path) : kindOfError(errno);
}

bool isNameTakenNow(const QString &path)
{
    struct statx status;
    if (statusNow(path, AT_SYMLINK_NOFOLLOW, &status) == 0)
        return true;
    return errno == ENOSYS && isNameTaken(path);
}

bool isAccessDenied(const QString &path)
{
    const int rights = fileKind(path) == FileKind::Folder ? R_OK | X_OK : R_OK;
    return faccessat(AT_FDCWD, nativePath(path).constData(), rights, AT_EACCESS) != 0
           && isDenial(errno);
}

bool isLink(const QString &path)
{
    struct stat status;
    return lstat(nativePath(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QString linkTarget(const QString &path)
{
    const QString text = storedLinkText(path);
    if (text.isEmpty())
        return {};
    if (text.startsWith('/'))
        return withoutDots(text);

    const QString link = path.startsWith('/') ? path : QDir::currentPath() + '/' + path;
    return withoutDots(link.left(link.lastIndexOf('/') + 1) + text);
}

QString resolvedPath(const QString &path)
{
    char resolved[PATH_MAX];
    return realpath(nativePath(path).constData(), resolved) ? QFile::decodeName(resolved)
                                                            : QString();
}

QStringList withLinksFollowed(QStringList paths)
{
    for (QString &path : paths) {
        const QString target = isLink(path) ? resolvedPath(path) : QString();
        if (!target.isEmpty())
            path = target;
    }
    return paths;
}

bool appendToFile(const QString &path, const QByteArray &bytes)
{
    constexpr mode_t NewFileMode = 0644;
    const int file =
        open(nativePath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NewFileMode);
    if (file < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    return close(file) == 0 && done == bytes.size();
}

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;

    // Network file systems cannot refuse atomically; the name must be known to be free.
    struct stat status;
    const bool isFree = lstat(target.constData(), &status) != 0 && errno == ENOENT;
    return isFree && rename(source.constData(), target.constData()) == 0;
}

bool moveToTrash(const QString &path, const Cancellation *cancel)
{
    // GIO reads an empty or relative path against the working folder, and drops "x/.." by text.
    if (!path.startsWith('/') || QString(path + '/').contains("/../") || !isNameTaken(path))
        return false;

    const GObjectPtr<GFile> file(g_file_new_for_path(nativePath(path).constData()));
    // GIO loses the two texts of the trash's record whenever the file cannot be moved.
    GCancellable *stop = cancel ? G_CANCELLABLE(cancel->gioCancellable()) : nullptr;
    return ignoringLibraryLeaks([&] { return g_file_trash(file.get(), stop, nullptr); });
}

// A file that has no name, where the file system can make one; else one of a hidden name of its
// own. Either way nothing of the document's name is left should the process end before a server
// answers, when the probe could no longer remove what it made.
WriteProbe probeWrite(const QString &path)
{
    const QByteArray name = nativePath(path);
    struct stat status;
    if (lstat(name.constData(), &status) == 0)
        return WriteProbe::Exists;
    if (errno != ENOENT)
        return isDenial(errno) ? WriteProbe::AccessDenied : WriteProbe::Failed;

    const QByteArray folder = nativePath(QFileInfo(path).path());
    int file = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0 && !isDenial(errno) && errno != EROFS && errno != ENOENT) {
        QByteArray probe = folder + "/.veskpicker-probe-XXXXXX";
        file = mkostemp(probe.data(), O_CLOEXEC);
        if (file >= 0)
            unlink(probe.constData());
    }
    if (file >= 0) {
        close(file);
        return WriteProbe::Writable;
    }
    return isDenial(errno) || errno == EROFS ? WriteProbe::AccessDenied : WriteProbe::Failed;
}

} // namespace platform
