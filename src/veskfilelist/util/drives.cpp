/*
 * Answers questions about drives and network paths from the platform's mount table and turns the
 * answers into names to show. Type, label and remote name come from separate lookups, so a
 * refreshDrives() between two calls can change the result. Lookups of a type or label match a
 * mount point exactly, while networkConnectionName() also accepts paths inside a mount. The UNC
 * tests look at the text alone.
 */
#include "drives.h"

#include <platform/mounts.h>

#include <QCoreApplication>

#include <algorithm>

namespace VeskFileListUtil {
namespace {

constexpr QChar Backslash = u'\\';
const QString UncPrefix = QStringLiteral("\\\\");

QString withBrackets(const QString &name, const QString &detail)
{
    // Both values go in with one arg() call, so a "%2" inside a volume's label is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(name, detail);
}

QString driveName(const QString &drivePath, int type)
{
    switch (type) {
    case RemovableDrive:
        return volumeLabel(drivePath,
                           QCoreApplication::translate("VeskFileListUtil", "Removable Drive"));
    case FixedDrive:
        return volumeLabel(drivePath,
                           QCoreApplication::translate("VeskFileListUtil", "Local Drive"));
    case RemoteDrive:
        // A network drive is named by its server and share, and its label is considered inside
        // that function.
        return networkDriveDisplayName(drivePath);
    case OpticalDrive:
        return QCoreApplication::translate("VeskFileListUtil", "DVD Drive");
    default:
        return QCoreApplication::translate("VeskFileListUtil", "Unknow Drive");
    }
}

} // namespace

void refreshDrives()
{
    platform::refreshMounts();
}

bool isDriveRoot(const QString &path, bool *exists)
{
    const bool mounted = platform::mountAt(path).has_value();
    if (exists)
        *exists = mounted;
    return mounted;
}

int driveType(const QString &drivePath)
{
    const std::optional<platform::Mount> mount = platform::mountAt(drivePath);
    // A folder below a mount point is no mount itself, so it ends here as UnknownDrive.
    if (!mount)
        return UnknownDrive;
    switch (mount->kind) {
    case platform::MountKind::Removable:
        return RemovableDrive;
    case platform::MountKind::Remote:
        return RemoteDrive;
    case platform::MountKind::Optical:
        return OpticalDrive;
    case platform::MountKind::Fixed:
        // Leaves the switch for the common result, which a kind not listed here would get as well.
        break;
    }
    return FixedDrive;
}

QString volumeLabel(const QString &drivePath, const QString &fallback)
{
    const std::optional<platform::Mount> mount = platform::mountAt(drivePath);
    // A missing mount and an empty label both give the fallback.
    return mount && !mount->label.isEmpty() ? mount->label : fallback;
}

QString driveDisplayName(const QString &drivePath)
{
    if (drivePath.isEmpty())
        return {};
    const int type = driveType(drivePath);
    const QString name = withBrackets(driveName(drivePath, type), drivePath);
    // A disc's label goes after the brackets, as in "DVD Drive (/media/cdrom) Backup", because
    // driveName() uses a fixed text for optical drives.
    const QString discLabel = type == OpticalDrive ? volumeLabel(drivePath, {}) : QString();
    return discLabel.isEmpty() ? name : name + ' ' + discLabel;
}

QString networkDriveDisplayName(const QString &drivePath)
{
    if (drivePath.isEmpty())
        return {};
    const QString fallback = QCoreApplication::translate("VeskFileListUtil", "Remote Drive");
    const QString connection = networkConnectionName(drivePath);
    if (connection.isEmpty())
        return fallback;

    // "\\server\share" is split at index 8 into "\\server" and "share", giving "share (\\server)".
    // A label on the mount takes precedence over this name.
    const int separator = connection.lastIndexOf(Backslash);
    if (separator <= 0)
        return volumeLabel(drivePath, fallback);
    return volumeLabel(drivePath,
                       withBrackets(connection.mid(separator + 1), connection.left(separator)));
}

QString networkConnectionName(const QString &path)
{
    // Finds the mount that the path lies in, so a file deep inside a network share still yields
    // the share's name.
    const std::optional<platform::Mount> mount = platform::mountContaining(path);
    return mount ? mount->remoteName : QString();
}

QString toUniversalPath(const QString &path)
{
    return networkConnectionName(path);
}

bool isUncPath(const QString &path)
{
    return path.startsWith(UncPrefix);
}

bool isUncServerRoot(const QString &path)
{
    if (!isUncPath(path))
        return false;
    // After the server, either kind of slash separates.
    const int separator =
        QString(path).replace('/', Backslash).indexOf(Backslash, UncPrefix.size());
    // "\\server" and "\\server\" are both roots, while "\\server\share" and "\\server/share" are
    // not. The search starts after the two leading backslashes, which would otherwise be found
    // first.
    return separator < 0 || path.midRef(separator + 1).trimmed().isEmpty();
}

bool isUncSharePath(const QString &path)
{
    return isUncServerRoot(path);
}

bool isNetworkPath(const QString &path)
{
    return isUncPath(path) || driveType(path) == RemoteDrive;
}

bool isSingleOrLocalPathList(const QStringList &paths)
{
    // A single path passes even if it is on the network, but an empty list fails.
    if (paths.size() <= 1)
        return !paths.isEmpty();
    return std::none_of(paths.cbegin(), paths.cend(), isNetworkPath);
}

} // namespace VeskFileListUtil
