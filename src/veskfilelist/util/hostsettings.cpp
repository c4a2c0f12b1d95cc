#include "hostsettings.h"

#include "cloudnames.h"
#include "common/backgroundwriter.h"
#include "common/callsources.h"
#include "common/pickersettings.h"
#include "common/storedsettings.h"
#include "dialogflags.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vdcinfoc.h>
#include <vyn/product.h>

#include <QPointer>

namespace VeskFileListUtil {
namespace {

QStringList locationKeys()
{
    return {LastLocationKey::Path, LastLocationKey::Id, LastLocationKey::GroupId,
            LastLocationKey::FileId};
}

QString locationGroup(const QString &businessFrom)
{
    const QString memory = QLatin1String(PickerSettingsGroup) + "/PathMemoryInfo/";
    if (fileDialogType() == SaveDialog)
        return memory + "saveTypeCommonPathInfo";
    if (isOpenFileBusinessFrom(businessFrom))
        return memory + "openTypeOpenFileBusinessPathInfo";
    return memory + "openTypeCommonPathInfo";
}

} // namespace

QMap<QString, QString> loadLastLocation(const QString &businessFrom)
{
    const QString group = locationGroup(businessFrom) + '/';
    QMap<QString, QString> location;
    for (const QString &key : locationKeys())
        location.insert(key, storedSetting(SettingsFile::Common, group + key).toString());

    QString &path = location[LastLocationKey::Path];
    if (vyn::product::isOverseasVersion() && path == QLatin1String("My Cloud Document"))
        path = myCloudDocumentName();
    return location;
}

void saveLastLocation(const QMap<QString, QString> &info, const QString &businessFrom)
{
    const QString group = locationGroup(businessFrom) + '/';
    for (const QString &key : locationKeys())
        storeSetting(SettingsFile::Common, group + key, info.value(key));
}

bool isRecentFile2020Enabled()
{
    return storedSetting(SettingsFile::CloudAccount, "usercenter/recentFile2020").toString()
           != "false";
}

bool isTransferAssistanceEnabled()
{
    return !vyn::product::isSupported("TEVLiteVersion")
           && storedSetting(SettingsFile::Common, "enableTransferAssistance", false).toBool();
}

bool isCloudDocsEnabled()
{
    return vyn::product::isSupported(QStringLiteral("EnableCloudDocs"));
}

bool isRecentFile2020()
{
    static const bool enabled = isRecentFile2020Enabled();
    return enabled;
}

bool isTransferAssistanceOn()
{
    static const bool enabled = isTransferAssistanceEnabled();
    return enabled;
}

// The host may write the event to a file, so that is left to the writer's thread.
void postEvent(const QString &eventName, const QHash<QString, QString> &fields)
{
    const VCoreApplication *application = VCoreApplication::instance();
    if (VDcInfoC *statistics = application ? application->getDcInfo() : nullptr) {
        BackgroundWriter::post([statistics = QPointer<VDcInfoC>(statistics), eventName, fields] {
            if (statistics)
                statistics->postGeneralEvent(eventName, fields);
        });
    }
}

} // namespace VeskFileListUtil
