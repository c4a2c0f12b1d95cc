#pragma once

#include <QSettings>

// One of the host's settings files. The stand-in keeps them in the profile, whatever the scope.
class VSettings : public QSettings
{
    Q_OBJECT

protected:
    explicit VSettings(const QString &name);
};

// What all programs of the suite share.
class VCommonSettings final : public VSettings
{
public:
    explicit VCommonSettings(Scope scope = UserScope);
};

// What belongs to the cloud accounts.
class VTEVCloudSettings final : public VSettings
{
public:
    explicit VTEVCloudSettings(Scope scope = UserScope);
};

// What belongs to the installed version.
class VVersionSettings final : public VSettings
{
public:
    explicit VVersionSettings(Scope scope = UserScope);
};

// The plug-ins' settings, one group a plug-in.
class VPluginsSettings final : public VSettings
{
public:
    explicit VPluginsSettings(Scope scope = UserScope);

    // As QSettings::value, but an option of that name in the host's configuration comes first.
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
};
