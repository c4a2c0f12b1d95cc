/*
 * Answers from the profile how a service starts and whether the cloud is offline.
 */
#include <brulite/services.h>

#include <vyn/profile.h>

namespace brulite {

ServiceStart serviceStart(const QString &name)
{
    static const QHash<QString, ServiceStart> starts = {{"automatic", ServiceStart::Automatic},
                                                        {"manual", ServiceStart::Manual},
                                                        {"disabled", ServiceStart::Disabled}};
    // The table has no "absent", so this fallback, like any unknown value, ends as NotInstalled.
    const QString fallback = name == "tevcloudsvr" ? "automatic" : "absent";
    const QString start = vyn::Profile::instance().option("services/" + name, fallback).toString();
    return starts.value(start, ServiceStart::NotInstalled);
}

bool isCloudOffline()
{
    return vyn::Profile::instance().option(QStringLiteral("cloud/offline")).toBool();
}

} // namespace brulite
