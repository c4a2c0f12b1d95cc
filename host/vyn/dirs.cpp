#include <vyn/dirs.h>

#include <platform/libraries.h>
#include <vyn/profile.h>

#include <QDir>

namespace vyn::dirs {

namespace {

QString libraryFolder()
{
    static const char inThisLibrary = 0;
    static const QString folder = QFileInfo(platform::modulePathOf(&inThisLibrary)).path();
    return folder;
}

QString folderOption(const QString &key, const QString &fallback)
{
    const Profile &profile = Profile::instance();
    const QString configured = profile.option(key).toString();
    return QDir::cleanPath(configured.isEmpty() ? fallback : profile.path(configured));
}

} // namespace

QString officeInstallRoot()
{
    return folderOption("dirs/installRoot", libraryFolder() + "/..");
}

QString frameworks()
{
    return folderOption("dirs/frameworks", libraryFolder());
}

QString resources()
{
    return frameworks();
}

} // namespace vyn::dirs
