#pragma once

#include <QString>

// The interface that the cloud-skin add-on hands out.
class ICloudSkinProxy;

// All 0 when no version could be read.
struct AddonVersion
{
    uint majorVersion = 0;
    uint minorVersion = 0;
    uint patchVersion = 0;
};

// Three numbers joined by ".".
AddonVersion parseVersionString(const QString &text);

// The version in the first line of the file.
AddonVersion readVersionTag(const QString &folder, const QString &fileName);

// The library's file in the folder, if it exists and the folder's version tag has the major
// version of the interface. Otherwise empty.
QString compatibleModulePath(const QString &folder, const QString &library,
                             const QString &interfaceVersion);

// The file of a compatible library among the host's add-on folders, or an empty text.
QString locateAddonModule(const QString &addon, const QString &library,
                          const QString &interfaceVersion);

using CloudSkinProxyGetter = ICloudSkinProxy *(*)();

// Both are null without the cloud-skin add-on. Once loaded, it stays loaded.
CloudSkinProxyGetter resolveCloudSkinProxyGetter();
ICloudSkinProxy *loadCloudSkinProxy();
