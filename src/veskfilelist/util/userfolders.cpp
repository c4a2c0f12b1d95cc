#include "userfolders.h"

#include "remembered.h"

#include <platform/files.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace VeskFileListUtil {
namespace {

struct UserFolders
{
    // As the desktop names them, in a file below ~/.config.
    static UserFolders lookUp()
    {
        UserFolders folders;
        const auto find = [&folders](QStandardPaths::StandardLocation location) {
            const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
            return path == folders.home ? QString() : path;
        };
        folders.desktop = find(QStandardPaths::DesktopLocation);
        folders.documents = find(QStandardPaths::DocumentsLocation);
        folders.downloads = find(QStandardPaths::DownloadLocation);
        folders.pictures = find(QStandardPaths::PicturesLocation);
        folders.music = find(QStandardPaths::MusicLocation);
        folders.movies = find(QStandardPaths::MoviesLocation);
        folders.missing = missingOf({folders.desktop, folders.documents});
        return folders;
    }

    // Where they are unless the user has moved them, known without a look at the disk.
    static UserFolders usual()
    {
        UserFolders folders;
        folders.desktop = folders.home + "/Desktop";
        folders.documents = folders.home + "/Documents";
        folders.downloads = folders.home + "/Downloads";
        folders.pictures = folders.home + "/Pictures";
        folders.music = folders.home + "/Music";
        folders.movies = folders.home + "/Videos";
        return folders;
    }

    QString home = QDir::homePath();
    QString desktop;
    QString documents;
    QString downloads;
    QString pictures;
    QString music;
    QString movies;
    QStringList missing;

private:
    // A folder may lead to a disk that has stopped answering, which must not hold up whoever asks.
    static QStringList missingOf(const QStringList &folders)
    {
        constexpr std::chrono::milliseconds Patience(20);
        const QVector<std::optional<platform::FileKind>> kinds =
            platform::fileKindsWithin(folders, Patience);
        QStringList missing;
        for (int i = 0; i < folders.size(); ++i) {
            if (!folders[i].isEmpty() && kinds[i] && *kinds[i] != platform::FileKind::Folder)
                missing.append(folders[i]);
        }
        return missing;
    }
};

// Never destroyed, as what the look below holds: its thread may still run while the program ends.
Remembered<UserFolders> &lookedUp()
{
    static auto *const remembered = new Remembered<UserFolders>(&UserFolders::lookUp);
    return *remembered;
}

// The folders' names lie in ~/.config, which may be on a disk that has stopped answering: they are
// looked up on a thread of its own, one look at a time, and whoever asks meanwhile gets the last
// answer. A look is waited for no longer than a disk that answers takes, and while one is still
// out, not at all: an outage costs that wait once, not at every dialog. The first has no earlier
// answer to fall back on, only the usual places, which may name a folder that is not there: it is
// waited for as long as the host's settings are at a dialog's start.
class UserFolderLook
{
public:
    void start()
    {
        if (m_looking.exchange(true))
            return;
        const std::chrono::milliseconds patience = lookedUp().peek() ? Patience : FirstPatience;
        auto answered = std::make_shared<std::promise<void>>();
        std::future<void> answer = answered->get_future();
        std::thread([this, answered] {
            lookedUp().renew();
            m_looking = false;
            answered->set_value();
        }).detach();
        answer.wait_for(patience);
    }

private:
    static constexpr std::chrono::milliseconds Patience{20};
    static constexpr std::chrono::milliseconds FirstPatience{200};
    std::atomic_bool m_looking{false};
};

UserFolderLook &look()
{
    static auto *const only = new UserFolderLook;
    return *only;
}

std::shared_ptr<const UserFolders> userFolders()
{
    static const auto usual = std::make_shared<const UserFolders>(UserFolders::usual());
    if (!lookedUp().peek())
        look().start();
    const std::shared_ptr<const UserFolders> known = lookedUp().peek();
    return known ? known : usual;
}

bool isFolder(const QString &path, const QString &folder)
{
    return !path.isEmpty() && path == folder;
}

// Folders that are known by their name in the home folder.
QString homeFolderName(const QString &path, const QString &home)
{
    constexpr const char *Names[] = {
        QT_TRANSLATE_NOOP("VeskFileListUtil", "3D Objects"),
        QT_TRANSLATE_NOOP("VeskFileListUtil", "Contacts"),
        QT_TRANSLATE_NOOP("VeskFileListUtil", "Favorites"),
        QT_TRANSLATE_NOOP("VeskFileListUtil", "Links"),
        QT_TRANSLATE_NOOP("VeskFileListUtil", "Saved Games"),
        QT_TRANSLATE_NOOP("VeskFileListUtil", "Searches"),
    };
    const int separator = path.lastIndexOf('/');
    if (path.leftRef(separator) != home)
        return {};
    for (const char *name : Names) {
        if (path.midRef(separator + 1) == QLatin1String(name))
            return QCoreApplication::translate("VeskFileListUtil", name);
    }
    return {};
}

} // namespace

void refreshUserFolders()
{
    look().start();
}

QString desktopPath()
{
    return userFolders()->desktop;
}

QString documentsPath()
{
    return userFolders()->documents;
}

QString downloadsPath()
{
    return userFolders()->downloads;
}

QString picturesPath()
{
    return userFolders()->pictures;
}

QString musicPath()
{
    return userFolders()->music;
}

QString moviesPath()
{
    return userFolders()->movies;
}

bool isDesktopPath(const QString &path)
{
    return isFolder(path, desktopPath());
}

bool isDocumentsPath(const QString &path)
{
    return isFolder(path, documentsPath());
}

bool isDesktopPathNative(const QString &path)
{
    return isDesktopPath(QDir::fromNativeSeparators(path));
}

bool isDocumentsPathNative(const QString &path)
{
    return isDocumentsPath(QDir::fromNativeSeparators(path));
}

bool isHomeFolder(const QString &path)
{
    return isFolder(path, userFolders()->home);
}

QString userFolderDisplayName(const QString &path)
{
    const auto folders = userFolders();
    if (isFolder(path, folders->downloads))
        return QObject::tr("download");
    if (isFolder(path, folders->documents))
        return QCoreApplication::translate("VeskFileListUtil", "Documents");
    if (isFolder(path, folders->desktop))
        return QObject::tr("My Desktop");
    if (isFolder(path, folders->music))
        return QCoreApplication::translate("VeskFileListUtil", "Music");
    if (isFolder(path, folders->movies))
        return QCoreApplication::translate("VeskFileListUtil", "Movies");
    if (isFolder(path, folders->pictures))
        return QCoreApplication::translate("VeskFileListUtil", "Pictures");
    return {};
}

QString knownFolderDisplayName(const QString &name, const QString &path)
{
    const auto folders = userFolders();
    if (isFolder(path, folders->desktop))
        return QCoreApplication::translate("VeskFileListUtil", "Desktop");
    if (isFolder(path, folders->documents))
        return QCoreApplication::translate("VeskFileListUtil", "Documents");
    if (name == QLatin1String("Downloads"))
        return QCoreApplication::translate("VeskFileListUtil", "Downloads");
    if (isFolder(path, folders->music))
        return QCoreApplication::translate("VeskFileListUtil", "Music");
    if (isFolder(path, folders->pictures))
        return QCoreApplication::translate("VeskFileListUtil", "Pictures");
    if (isFolder(path, folders->downloads))
        return QCoreApplication::translate("VeskFileListUtil", "Downloads");
    if (isFolder(path, folders->movies))
        return QCoreApplication::translate("VeskFileListUtil", "Videos");
    const QString known = homeFolderName(path, folders->home);
    return known.isEmpty() ? name : known;
}

} // namespace VeskFileListUtil

namespace VeskFileListUtil {

bool isMissingUserFolder(const QString &path)
{
    return userFolders()->missing.contains(path);
}

} // namespace VeskFileListUtil
