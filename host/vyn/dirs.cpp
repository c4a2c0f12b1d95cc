#include <vyn/dirs.h>

#include <vyn/profile.h>

#include <QCoreApplication>
#include <QDir>

namespace vyn::dirs {

namespace {

// The suite's programs lie in ROOT/bin and its libraries in ROOT/lib.
QString folderOption(const QString &key, const QString &relativeToPrograms)
{
    const QString configured = Profile::instance().option(key).toString();
    if (!configured.isEmpty())
        return QDir::cleanPath(Profile::instance().path(configured));
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + relativeToPrograms);
}

} // namespace

QString officeInstallRoot()
{
    return folderOption("dirs/installRoot", "..");
}

QString frameworks()
{
    return folderOption("dirs/frameworks", "../lib");
}

QString resources()
{
    return frameworks();
}

} // namespace vyn::dirs
