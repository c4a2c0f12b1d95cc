#include <brulite/vpluginmanager.h>

#include <brulite/vxloggerlite.h>
#include <vyn/dirs.h>
#include <vyn/profile.h>

#include <QFileInfo>

namespace {

QString installedFolder(const QString &name, bool mustExist)
{
    const QString folder = vyn::dirs::frameworks() + "/addons/" + name;
    return !mustExist || QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

QString vpluginconfig::getPluginPath(const QString &name, const QString &)
{
    const vyn::Profile &profile = vyn::Profile::instance();
    const QString configured = profile.option("addons/" + name).toString();
    return configured.isEmpty() ? installedFolder(name, true) : profile.path(configured);
}

QString VPluginManager::getPluginPath(const QString &name, bool mustExist) const
{
    return installedFolder(name, mustExist);
}

bool VPluginInfoCollector::collectRunInfoByModuleName(const QString &moduleName)
{
    VxLoggerLite::writeInfo("plugins", "run " + moduleName);
    return true;
}
