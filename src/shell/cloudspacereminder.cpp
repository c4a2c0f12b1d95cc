/*
 * Decides whether the logged-in user is due a reminder about cloud space, and words it. The sizes,
 * the user's wish and the day of the last dismissal are read from the stored settings under that
 * user's group, so no request is made for them. Dismissing writes the current day there, which
 * keeps the tip away until the next.
 */
#include "cloudspacereminder.h"

#include "cloud/ipccall.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudsvrproxy.h"
#include "common/storedsettings.h"

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr double NearlyFull = 0.9;
// Slightly below 1, so that a drive with a sliver left counts as full: of 100 GB, about the last 1
// MB.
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
    // Year, month and day as eight digits, so that comparing them as numbers orders the days.
    return QDate::currentDate().toString(Qt::ISODate).remove('-');
}

} // namespace

QString cloudSpaceTipText(quint64 used, quint64 total)
{
    // An unknown or zero total counts as nothing used, which avoids the division and gives no tip.
    const double ratio = total == 0 ? 0 : double(used) / double(total);
    // Tested first, because a full drive passes the lower limit too; 95 of 100 gives 0.95 and only
    // the milder text.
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

    const auto stored = [&](const QString &key, const QVariant &fallback = {}) {
        return storedSetting(SettingsFile::CloudAccount, group + '/' + key, fallback);
    };
    // A tip never dismissed reads as 0, which is before any day. A stored day later than today, as
    // after the clock was set back, also keeps the tip away.
    if (!stored(IsWanted, true).toBool() || stored(LastClosed).toLongLong() >= today().toLongLong())
        return {};
    return cloudSpaceTipText(stored("usedsize").toULongLong(), stored("totalsize").toULongLong());
}

void dismissCloudSpaceTipForToday()
{
    if (const QString group = userGroup(); !group.isEmpty())
        storeSetting(SettingsFile::CloudAccount, group + '/' + LastClosed, today());
}

void openCloudSpacePage()
{
    // The login checked here is this service's own, not the one userGroup() asks for; without it
    // the call does nothing.
    VeskCloudSvrProxy *service = VeskCloudSvrProxy::instance();
    if (service->isLogined())
        sendIpcCall(service, "openCloudSpacePage", {{"source", "saveas_titlebar"}});
}
