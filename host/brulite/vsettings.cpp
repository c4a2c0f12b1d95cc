#include <brulite/vsettings.h>

#include <vyn/profile.h>

VSettings::VSettings(const QString &name)
    : QSettings(vyn::Profile::instance().path("settings/" + name + ".ini"), IniFormat)
{
    setIniCodec("UTF-8");
}

VCommonSettings::VCommonSettings(Scope)
    : VSettings("common")
{}

VTEVCloudSettings::VTEVCloudSettings(Scope)
    : VSettings("account")
{}

VVersionSettings::VVersionSettings(Scope)
    : VSettings("version")
{}

VPluginsSettings::VPluginsSettings(Scope)
    : VSettings("plugins")
{}

QVariant VPluginsSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return vyn::Profile::instance().option("plugins/" + key, QSettings::value(key, defaultValue));
}
