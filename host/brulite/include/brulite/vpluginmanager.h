#pragma once

#include <QObject>

namespace vpluginconfig {

// The folder of an add-on by the host's configuration; empty when the host knows no such add-on.
QString getPluginPath(const QString &name, const QString &version);

} // namespace vpluginconfig

// Knows where the host installs its add-ons.
class VPluginManager final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The add-on's place in the installation. With mustExist, empty when no folder is there.
    QString getPluginPath(const QString &name, bool mustExist) const;
};

// Keeps count of the plug-ins that are used.
class VPluginInfoCollector final
{
public:
    static bool collectRunInfoByModuleName(const QString &moduleName);
};
