#include "addons.h"

#include "paths.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vpluginmanager.h>
#include <platform/libraries.h>
#include <vyn/dirs.h>

#include <QDir>
#include <QLibrary>

namespace {

constexpr char CloudSkinAddon[] = "dozedaredovev";
constexpr char CloudSkinInterfaceVersion[] = "1.0.0";
constexpr char CloudSkinExport[] = "getTevCloudSkinProxy";

QFunctionPointer resolveCloudSkinExport()
{
    // One that the host has loaded itself is taken as it is.
    const QString fileName = platform::libraryFileName(CloudSkinAddon);
    if (platform::isLibraryLoaded(fileName))
        return platform::loadedLibrarySymbol(fileName, CloudSkinExport);

    static const QString path =
        locateAddonModule(CloudSkinAddon, CloudSkinAddon, CloudSkinInterfaceVersion);
    if (path.isEmpty())
        return nullptr;
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    return library.resolve(CloudSkinExport);
}

} // namespace

AddonVersion parseVersionString(const QString &text)
{
    const QStringList parts = text.split('.', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    return {parts[0].toUInt(), parts[1].toUInt(), parts[2].toUInt()};
}

AddonVersion readVersionTag(const QString &folder, const QString &fileName)
{
    QFile file(QDir(folder).filePath(fileName));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return parseVersionString(QString::fromUtf8(file.readLine()));
}

QString compatibleModulePath(const QString &folder, const QString &library,
                             const QString &interfaceVersion)
{
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(platform::libraryFileName(library));
    const bool compatible = QFileInfo::exists(path)
                            && readVersionTag(folder, "version.tag").majorVersion
                                   == parseVersionString(interfaceVersion).majorVersion;
    return compatible ? path : QString();
}

QString locateAddonModule(const QString &addon, const QString &library,
                          const QString &interfaceVersion)
{
    QString folder = vpluginconfig::getPluginPath(addon, {});
    if (folder.isEmpty()) {
        const VCoreApplication *application = VCoreApplication::instance();
        if (!application || !application->getPluginMgr())
            return {};
        folder = application->getPluginMgr()->getPluginPath(addon, true);
    }

    // Libraries that lie outside the installation come with add-ons that match them.
    const QString frameworks = vyn::dirs::frameworks();
    const QString installRoot = vyn::dirs::officeInstallRoot();
    const QString bundledFolder = frameworks + "/addons/" + addon;
    if (isWithin(folder, installRoot) && !isWithin(frameworks, installRoot))
        folder = bundledFolder;

    QString path = compatibleModulePath(folder, library, interfaceVersion);
    if (path.isEmpty() && !isWithin(folder, frameworks))
        return compatibleModulePath(bundledFolder, library, interfaceVersion);
    return path;
}

CloudSkinProxyGetter resolveCloudSkinProxyGetter()
{
    return reinterpret_cast<CloudSkinProxyGetter>(resolveCloudSkinExport());
}

ICloudSkinProxy *loadCloudSkinProxy()
{
    const CloudSkinProxyGetter getter = resolveCloudSkinProxyGetter();
    return getter ? getter() : nullptr;
}
