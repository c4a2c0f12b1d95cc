#pragma once

#include <QStringList>

// Drives, which are the mount points of real file systems, and network paths. The mount table is
// read once and remembered, so these touch no disk; any thread may ask.
namespace VeskFileListUtil {

enum DriveType : int { UnknownDrive, RemovableDrive, FixedDrive, RemoteDrive, OpticalDrive };

// Reads the mount table again; done for each dialog, each drive listing and after a mount.
void refreshDrives();

// Both hold for a mount point itself, not for the folders below it.
bool isDriveRoot(const QString &path, bool *exists = nullptr);
int driveType(const QString &drivePath);

QString volumeLabel(const QString &drivePath, const QString &fallback);
// "Local Drive (/)", "Photos (/media/me/Photos)".
QString driveDisplayName(const QString &drivePath);
// "share (\\server)".
QString networkDriveDisplayName(const QString &drivePath);

// "\\server\share" for a path on a network mount; else empty.
QString networkConnectionName(const QString &path);
QString toUniversalPath(const QString &path);

// A path that starts with two backslashes. "//x" is a local path.
bool isUncPath(const QString &path);
// Both: "\\server" with no share after it.
bool isUncServerRoot(const QString &path);
bool isUncSharePath(const QString &path);
// A UNC path or the root of a network mount.
bool isNetworkPath(const QString &path);
// One path, or several of which none is a network path.
bool isSingleOrLocalPathList(const QStringList &paths);

} // namespace VeskFileListUtil
