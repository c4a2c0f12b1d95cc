#include "options.h"

#include <brulite/features.h>
#include <vyn/profile.h>

namespace cloudservice {

namespace {

constexpr quint64 DefaultTotalSpace = quint64(10) << 30;

QVariant cloudOption(const char *name, const QVariant &fallback = {})
{
    return vyn::Profile::instance().option(QLatin1String("cloud/") + name, fallback);
}

} // namespace

Options Options::current()
{
    Options options;
    options.signedIn = cloudOption("signedIn", true).toBool();
    if (options.signedIn) {
        options.userId = cloudOption("userId", "20001").toString();
        options.userName = cloudOption("userName", "Cloud User").toString();
        options.companyAccount = cloudOption("companyAccount").toBool();
    }
    options.noLanding = cloudOption("noLanding").toBool();
    options.docCenter = brulite::isSupported(brulite::DocCenterFeature);
    options.pushChanges = cloudOption("pushChanges", true).toBool();
    options.latencyMs = qMax(0, cloudOption("latencyMs").toInt());
    options.downloadMs = qMax(0, cloudOption("downloadMs").toInt());
    options.totalSpace = cloudOption("totalSpace", DefaultTotalSpace).toULongLong();
    options.readOnlyGroups = cloudOption("readOnlyGroups").toStringList();
    options.uploadlessDrives = cloudOption("uploadlessDrives").toStringList();
    options.syncFolders = cloudOption("syncFolders").toStringList();
    return options;
}

Fault Fault::of(const QString &method)
{
    const QString text = vyn::Profile::instance().option("faults/" + method).toString();
    const QLatin1String delayPrefix("delay:");
    const QLatin1String latePrefix("late:");
    if (text == "fail")
        return {Fail};
    if (text == "silent")
        return {Silent};
    if (text == "garbage")
        return {Garbage};
    if (text.startsWith(delayPrefix))
        return {Delay, qMax(0, text.midRef(delayPrefix.size()).toInt())};
    if (text.startsWith(latePrefix))
        return {Late, qMax(0, text.midRef(latePrefix.size()).toInt())};
    return {};
}

void storeSignedIn(bool signedIn)
{
    vyn::Profile::instance().setOption("cloud/signedIn", signedIn);
}

} // namespace cloudservice
