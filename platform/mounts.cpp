/*
 * Keeps the list of mounts that matter to a user, read from the kernel's table in
 * /proc/self/mountinfo. Each line becomes a row, rows that serve only the system are dropped, and
 * the others are described by kind, label or remote name with help from /sys and /dev. The result
 * is sorted by path and kept in one snapshot under a lock, which mounts() fills on first use and
 * refreshMounts() replaces. The lookups by path work on a copy of it and rely on that order.
 */
#include <platform/mounts.h>

#include "posix.h"

#include <platform/files.h>

#include <QDir>
#include <QMap>
#include <QMutex>
#include <QSet>

namespace platform {

namespace {

struct TableRow
{
    QString path;
    QByteArray type;
    QString source;
};

QByteArray readSystemFile(const QString &path)
{
    // A file that cannot be opened reads as empty, so callers simply find no entries in it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kernel writes a blank as \040, the device manager as \x20.
QString unescaped(const QByteArray &text)
{
    constexpr int EscapeLength = 4;
    QByteArray bytes;
    for (int i = 0; i < text.size(); ++i) {
        // An escape needs four bytes, backslash included. If its digits do not parse, toInt()
        // clears isEscape and the backslash is kept as plain text.
        bool isEscape = text[i] == '\\' && i + EscapeLength <= text.size();
        int byte = 0;
        if (isEscape) {
            byte = text[i + 1] == 'x' ? text.mid(i + 2, 2).toInt(&isEscape, 16)
                                      : text.mid(i + 1, 3).toInt(&isEscape, 8);
        }
        bytes += isEscape ? char(byte) : text[i];
        // Skips three more bytes beside the loop's own step: "a\040b" gives 'a', then octal 40,
        // which is 32, a blank, then 'b'.
        i += isEscape ? EscapeLength - 1 : 0;
    }
    return QFile::decodeName(bytes);
}

std::optional<TableRow> parseRow(const QByteArray &line)
{
    constexpr int PathField = 4;
    const QList<QByteArray> fields = line.split(' ');
    // The number of optional fields before the dash varies, so type and source are counted from
    // the dash. With the dash at 7 they are fields 8 and 9, and a row of fewer than ten fields is
    // rejected.
    const int dash = fields.indexOf("-", PathField + 1);
    if (dash < 0 || dash + 2 >= fields.size())
        return std::nullopt;
    return TableRow{unescaped(fields[PathField]), fields[dash + 1], unescaped(fields[dash + 2])};
}

} // namespace

// By the mount's number, which the kernel gives for the open file, in the table of all mounts,
// those that mounts() leaves out included.
QString mountPointOf(int file)
{
    constexpr int IdField = 0;
    constexpr int PathField = 4;
    const QByteArray info = readSystemFile(QStringLiteral("/proc/self/fdinfo/%1").arg(file));
    const int at = info.indexOf("mnt_id:");
    if (at < 0)
        return {};
    // The 7 is the length of "mnt_id:". For "mnt_id:\t25\n" at position 0 the newline is at 10, so
    // three bytes are taken and trimmed to "25".
    const QByteArray id = info.mid(at + 7, info.indexOf('\n', at) - at - 7).trimmed();
    for (const QByteArray &line : readSystemFile("/proc/self/mountinfo").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > PathField && fields[IdField] == id)
            return unescaped(fields[PathField]);
    }
    return {};
}

namespace {

bool isInside(const QString &path, const QString &folder)
{
    // The prefix must end at a separator: "/run/media/x" is inside "/run/media",
    // "/run/mediacenter" is not. The root ends with its own slash, so it holds every absolute
    // path.
    return path.startsWith(folder)
           && (path.size() == folder.size() || folder.endsWith('/') || path[folder.size()] == '/');
}

bool isRemoteType(const QByteArray &type)
{
    static const QSet<QByteArray> types = {"nfs",   "nfs4",  "cifs",       "smb3",
                                           "smbfs", "afs",   "ceph",       "9p",
                                           "davfs", "ncpfs", "fuse.sshfs", "fuse.rclone"};
    return types.contains(type);
}

bool servesOnlyTheSystem(const TableRow &row)
{
    static const QSet<QByteArray> pseudoTypes = {
        "autofs",  "binfmt_misc", "bpf",      "cgroup",      "cgroup2",        "configfs",
        "debugfs", "devpts",      "devtmpfs", "efivarfs",    "fusectl",        "hugetlbfs",
        "mqueue",  "nsfs",        "overlay",  "proc",        "pstore",         "ramfs",
        "rootfs",  "rpc_pipefs",  "squashfs", "securityfs",  "selinuxfs",      "sysfs",
        "tmpfs",   "tracefs",     "nfsd",     "fuse.portal", "fuse.gvfsd-fuse"};
    static const QStringList systemFolders = {"/proc", "/sys", "/dev", "/run", "/boot", "/snap"};

    // The type is tested first, so a tmpfs is dropped even below /run/media. That folder is exempt
    // from the rule for /run, because removable media are mounted there.
    if (pseudoTypes.contains(row.type))
        return true;
    return !isInside(row.path, "/run/media")
           && std::any_of(systemFolders.cbegin(), systemFolders.cend(),
                          [&](const QString &folder) { return isInside(row.path, folder); });
}

bool isRemovableDevice(const QString &device)
{
    // The entry in /sys/class/block is a link into the device tree. Its target shows the USB bus
    // in its path and, for a partition, lies inside the folder of its disk, so "/.." below leads
    // to the disk.
    const QString block = resolvedPath("/sys/class/block/" + device.section('/', -1));
    if (block.isEmpty())
        return false;
    // A partition's flag is kept by its disk.
    return block.contains("/usb") || readSystemFile(block + "/removable").startsWith('1')
           || readSystemFile(block + "/../removable").startsWith('1');
}

QHash<QString, QString> labelsByDevice()
{
    QHash<QString, QString> labels;
    // The entries are links to block devices, which QDir lists only with the System flag.
    const QFileInfoList links =
        QDir("/dev/disk/by-label").entryInfoList(QDir::Files | QDir::System);
    // Keyed by the link's target, such as /dev/sdb1, which describe() looks up after resolving a
    // row's source.
    for (const QFileInfo &link : links)
        labels.insert(link.canonicalFilePath(), unescaped(QFile::encodeName(link.fileName())));
    return labels;
}

Mount describe(const TableRow &row, const QHash<QString, QString> &labels)
{
    Mount mount{row.path, MountKind::Fixed, {}, {}};
    if (isRemoteType(row.type)) {
        mount.kind = MountKind::Remote;
        mount.remoteName = row.source;
        // "//nas/docs" becomes "\\nas\docs", the form that NetworkAddress::toString() writes.
        // Other sources, such as "nas:/export", stay as they are.
        if (row.source.startsWith("//"))
            mount.remoteName.replace('/', '\\');
    } else if (row.source.startsWith("/dev/")) {
        // The source can itself be a link, as those in /dev/mapper are; unresolved, it would miss
        // its label. A device that does not resolve stays Fixed.
        const QString device = resolvedPath(row.source);
        mount.label = labels.value(device);
        if (row.type == "iso9660" || row.type == "udf")
            mount.kind = MountKind::Optical;
        else if (!device.isEmpty() && isRemovableDevice(device))
            mount.kind = MountKind::Removable;
    }
    return mount;
}

// A single file can be mounted too. A remote mount is not looked at: its server may be gone.
bool mayBeMountedFile(const Mount &mount)
{
    // The root is a folder in any case, so it need not be looked at.
    return mount.kind != MountKind::Remote && mount.path != QStringLiteral("/");
}

// Never destroyed, as the lanes that ask for it.
struct Snapshot
{
    // Held only to swap or copy the list, not while the table is read.
    QMutex lock;
    QVector<Mount> mounts;
};

Snapshot &snapshot()
{
    static auto *const taken = new Snapshot;
    return *taken;
}

} // namespace

QVector<Mount> parseMountTable(const QByteArray &table)
{
    const QString root = QStringLiteral("/");
    const QHash<QString, QString> labels = labelsByDevice();
    // The root is there from the start and is never removed, even where its own row is of a
    // dropped type such as overlay. So the list is never empty.
    QMap<QString, Mount> byPath = {{root, describe({root, {}, {}}, labels)}};

    // A later mount hides an earlier one at the same path.
    const QList<QByteArray> lines = table.split('\n');
    for (const QByteArray &line : lines) {
        const std::optional<TableRow> row = parseRow(line);
        if (!row)
            continue;
        // Done before the system's rows are skipped: a tmpfs mounted over /data hides the disk
        // there, so /data must leave the list though nothing replaces it.
        if (row->path != root)
            byPath.remove(row->path);
        if (servesOnlyTheSystem(*row))
            continue;
        const Mount mount = describe(*row, labels);
        byPath.insert(mount.path, mount);
    }
    // The map yields its values sorted by path, the order that mountContaining() needs.
    return {byPath.cbegin(), byPath.cend()};
}

QVector<Mount> withoutMountedFiles(const QVector<Mount> &mounts, std::chrono::milliseconds patience)
{
    QStringList looked;
    for (const Mount &mount : mounts) {
        if (mayBeMountedFile(mount))
            looked.append(mount.path);
    }
    // The answers are matched to the paths by position.
    const QVector<std::optional<FileKind>> kinds = fileKindsWithin(looked, patience);

    QVector<Mount> folders;
    for (const Mount &mount : mounts) {
        const int asked = looked.indexOf(mount.path);
        const std::optional<FileKind> kind = asked < 0 ? std::nullopt : kinds[asked];
        // A path without an answer in time compares unequal to both kinds, so its mount is kept;
        // only one known not to be a folder is dropped.
        if (kind != FileKind::Regular && kind != FileKind::Special)
            folders.append(mount);
    }
    return folders;
}

void refreshMounts()
{
    // Parsed before the lock is taken, so readers do not wait for the files in /proc and /sys. The
    // old list, swapped into this variable, is freed after the lock is released.
    QVector<Mount> fresh = parseMountTable(readSystemFile("/proc/self/mountinfo"));
    const QMutexLocker locker(&snapshot().lock);
    snapshot().mounts.swap(fresh);
}

QVector<Mount> mounts()
{
    QMutexLocker locker(&snapshot().lock);
    // Empty means not read yet, since a parsed table holds at least the root. The lock is released
    // because refreshMounts() takes it too and it is not recursive.
    if (snapshot().mounts.isEmpty()) {
        locker.unlock();
        refreshMounts();
        locker.relock();
    }
    return snapshot().mounts;
}

std::optional<Mount> mountContaining(const QString &path)
{
    // Sorted by path, an inner mount comes after those that hold it.
    const QVector<Mount> all = mounts();
    // Searched from the end, so the innermost mount wins: for /home/ann/x, /home is found before
    // the root. A relative path finds none.
    const auto found = std::find_if(all.crbegin(), all.crend(),
                                    [&](const Mount &mount) { return isInside(path, mount.path); });
    return found == all.crend() ? std::nullopt : std::optional(*found);
}

std::optional<Mount> mountAt(const QString &path)
{
    std::optional<Mount> mount = mountContaining(path);
    // Compared as text, so "/home/" does not match the mount at "/home".
    return mount && mount->path == path ? mount : std::nullopt;
}

} // namespace platform
