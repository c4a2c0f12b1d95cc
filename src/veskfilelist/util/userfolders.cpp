#include "userfolders.h"

#include "remembered.h"

#include <platform/files.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace VeskFileListUtil {
namespace {

struct UserFolders
{
    QString find(QStandardPaths::StandardLocation location) const
    {
        const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
        return path == home ? QString() : path;
    }

    const QString home = QDir::homePath();
    const QString desktop = find(QStandardPaths::DesktopLocation);
    const QString documents = find(QStandardPaths::DocumentsLocation);
    const QString downloads = find(QStandardPaths::DownloadLocation);
    const QString pictures = find(QStandardPaths::PicturesLocation);
    const QString music = find(QStandardPaths::MusicLocation);
    const QString movies = find(QStandardPaths::MoviesLocation);
    const QStringList missing = missingOf({desktop, documents});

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

Remembered<UserFolders> userFolders([] { return UserFolders(); });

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
    userFolders.renew();
}

QString desktopPath()
{
    return userFolders.get()->desktop;
}

QString documentsPath()
{
    return userFolders.get()->documents;
}

QString downloadsPath()
{
    return userFolders.get()->downloads;
}

QString picturesPath()
{
    return userFolders.get()->pictures;
}

QString musicPath()
{
    return userFolders.get()->music;
}

QString moviesPath()
{
    return userFolders.get()->movies;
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
    return isFolder(path, userFolders.get()->home);
}

QString userFolderDisplayName(const QString &path)
{
    const auto folders = userFolders.get();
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
    const auto folders = userFolders.get();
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
    return userFolders.get()->missing.contains(path);
}

} // namespace VeskFileListUtil
