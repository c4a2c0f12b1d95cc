#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <optional>

// Questions about one path, and changes to it. All functions may be called on any thread, and
// none of them opens the file, so none blocks on a FIFO, a socket or a device.
namespace platform {

constexpr int MaxNameBytes = 255;
constexpr int MaxPathBytes = 4095;

// The length that counts against the two limits.
int encodedLength(const QString &text);

enum class FileKind : quint8 {
    Missing, // also the target of a dangling link
    Unknown, // the system will not say, as behind a locked folder or in a loop of links
    Folder,
    Regular,
    Special // FIFO, socket or device
};

// What the path leads to, links followed.
FileKind fileKind(const QString &path);

struct FileFacts
{
    FileKind kind = FileKind::Unknown;
    qint64 lastModified = 0; // seconds since the epoch; 0 for what is missing or will not say
    qint64 lastRead = 0;
};

// What the path leads to, and when that was last changed.
FileFacts fileFacts(const QString &path);

// The same for each path, as far as they answer within `patience`: nothing for one that has not.
// The paths of one mount are looked at one at a time, by one thread for the whole process, which
// a look that hangs keeps. A path that leads on into another mount, by a link or a "..", is looked
// at there by that mount's thread, as far as it leads; so a look waits only in a mount that it
// really passes through. While a look is out, its mount counts as not answering: its paths get
// nothing at once, and no other thread waits in it. Once it comes back, the mount is looked at
// afresh. Call it on a worker.
QVector<std::optional<FileKind>> fileKindsWithin(const QStringList &paths,
                                                 std::chrono::milliseconds patience);
QVector<std::optional<FileFacts>> fileFactsWithin(const QStringList &paths,
                                                  std::chrono::milliseconds patience);

// The path with every link in it followed, looked at in the same way; nothing where it leads
// nowhere or does not answer within `patience`.
std::optional<QString> resolvedPathWithin(const QString &path, std::chrono::milliseconds patience);

// Whether anything has this name, be it a dangling link.
bool isNameTaken(const QString &path);

// Each as above, but asked of the file system itself past whatever the system keeps of its earlier
// answers, as a network file system keeps what its server last said. So they wait while the server
// is away: the look to make before a change, which is then not begun on a server that has gone.
FileKind fileKindNow(const QString &path);
bool isNameTakenNow(const QString &path);

// True only when the system forbids reading the file or entering the folder.
bool isAccessDenied(const QString &path);

bool isLink(const QString &path);

// The absolute path that a link names, which may be missing or a link again. Empty for no link.
QString linkTarget(const QString &path);

// Where the path ends after all links. Empty when it leads nowhere.
QString resolvedPath(const QString &path);

// Each path that is a link to something becomes where it ends; the others stay as they are.
QStringList withLinksFollowed(QStringList paths);

// Fails rather than replace whatever has the new name. A link is renamed, not its target.
bool renameWithoutReplacing(const QString &from, const QString &to);

// Adds the bytes at the end of the file, which is made where it is missing. False, and nothing said
// about it, where that fails, as it does in a file system whose server has gone.
bool appendToFile(const QString &path, const QByteArray &bytes);

class Cancellation;

// Moves a file, a link or a whole folder to the user's trash; never deletes for good. A cancel
// stops it where GIO can.
bool moveToTrash(const QString &path, const Cancellation *cancel = nullptr);

enum class WriteProbe { Writable, Exists, AccessDenied, Failed };

// Whether a file of this name could be made, by making one that never has the name and
// removing it again. An existing file is left untouched.
WriteProbe probeWrite(const QString &path);

} // namespace platform
