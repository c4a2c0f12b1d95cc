#include "cloudspacereminder.h"

#include "cloud/ipccall.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudsvrproxy.h"

#include <brulite/vsettings.h>

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr double NearlyFull = 0.9;
constexpr double Full = 0.99999;

constexpr char IsWanted[] = "EskPicker/supportCloudSpaceTip";
constexpr char LastClosed[] = "EskPicker/spaceTipLastCloseTime";

// Empty when nobody is logged in.
QString userGroup()
{
    const QString user = VeskCloudProxy::isLogined() ? VeskCloudProxy::currentUserId() : QString();
    return user.isEmpty() ? user : "usercenter/" + user;
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate).remove('-');
}

} // namespace

QString cloudSpaceTipText(quint64 used, quint64 total)
{
    const double ratio = total == 0 ? 0 : double(used) / double(total);
    if (ratio >= Full) {
        return QCoreApplication::translate(
            "VeskFileDialogContentWidget",
            "The TEV cloud space is full. Document changes cannot be synchronized to the cloud");
    }
    if (ratio >= NearlyFull) {
        return QCoreApplication::translate(
            "VeskFileDialogContentWidget",
            "Your TEV cloud space is running out and file upload synchronization may be affected");
    }
    return {};
}

QString dueCloudSpaceTip()
{
    const QString group = userGroup();
    if (group.isEmpty())
        return {};

    VTEVCloudSettings settings;
    settings.beginGroup(group);
    if (!settings.value(IsWanted, true).toBool()
        || settings.value(LastClosed).toLongLong() >= today().toLongLong())
        return {};
    return cloudSpaceTipText(settings.value("usedsize").toULongLong(),
                             settings.value("totalsize").toULongLong());
}

void dismissCloudSpaceTipForToday()
{
    if (const QString group = userGroup(); !group.isEmpty())
        VTEVCloudSettings().setValue(group + '/' + LastClosed, today());
}

void openCloudSpacePage()
{
    VeskCloudSvrProxy *service = VeskCloudSvrProxy::instance();
    if (service->isLogined())
        sendIpcCall(service, "openCloudSpacePage", {{"source", "saveas_titlebar"}});
}
