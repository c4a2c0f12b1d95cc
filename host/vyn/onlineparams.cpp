#include <vyn/onlineparams.h>

#include <vyn/product.h>
#include <vyn/profile.h>

namespace vyn::onlineparams {

namespace {

// The international edition offers both other providers' clouds.
QVariant defaultParam(const QString &name)
{
    static const QStringList otherClouds = {"pc_3rdcloud.feature_valid", "pc_3rdcloud.google_valid",
                                            "pc_3rdcloud.dropbox_valid"};
    return product::isOverseasVersion() && otherClouds.contains(name) ? QVariant("on") : QVariant();
}

} // namespace

bool getParam_extra(const QString &group, const QString &key, QVariant &value)
{
    const QString name = group + '.' + key;
    const QVariant found = Profile::instance().option("online/" + name, defaultParam(name));
    if (found.isValid())
        value = found;
    return found.isValid();
}

} // namespace vyn::onlineparams
