// Who is logged in, and what their company allows.

#include "veskcloudproxy_p.h"

#include "common/featureswitches.h"
#include "ipccall.h"

#include <cloudservice/vdoccenterservice.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {

constexpr char NoLandingAction[] = "not_landing";

VDocCenterUserInfo docCenterUser()
{
    const VDocCenterService *centre = docCenterService();
    return centre ? centre->userInfo() : VDocCenterUserInfo();
}

} // namespace

QString VeskCloudProxy::currentUserId()
{
    return isDocCenterMode() ? docCenterUser().userId
                             : VeskCloudSvrProxy::instance()->loginInfo().userId;
}

bool VeskCloudProxy::isLogined()
{
    if (!isDocCenterMode())
        return VeskCloudSvrProxy::instance()->isLogined();
    const VDocCenterService *centre = docCenterService();
    return centre && centre->isLogined();
}

bool VeskCloudProxy::isAutoLoginUser()
{
    if (isDocCenterMode())
        return false;
    const VLumoIpcLoginCache info = VeskCloudSvrProxy::instance()->loginInfo();
    return info.loginType == "auto" && info.autoLogin;
}

void VeskCloudProxy::getUserCompanyInfo(VCompanyInfoCache *cache)
{
    if (!isDocCenterMode())
        VeskCloudSvrProxy::instance()->getUserCompanyInfo(cache);
}

void VeskCloudProxy::login(QObject *receiver, const QString &slotName)
{
    QString requestId;
    if (!isDocCenterMode()) {
        // The host's login answers only with a login change, which forgets the caller as every
        // change does; a login that has not come by the deadline has failed or was given up.
        VeskCloudSvrProxy::instance()->login(AdType::None, {}, {});
        requestId = awaitReply(QStringLiteral("login-%1").arg(++m_lastSerial),
                               &VeskCloudProxy::onLoginFinished);
    } else if (VDocCenterService *centre = docCenterService()) {
        requestId = awaitReply(centre->call("login", nullptr, this, "onDocCenterLoginFinished"),
                               &VeskCloudProxy::onDocCenterLoginFinished);
    }
    registerPendingCall(requestId, receiver, slotName);
}

// Only a login's deadline calls it: a login that succeeds is a login change, which has forgotten
// the caller by now.
void VeskCloudProxy::onLoginFinished(bool ok, const QString &requestId,
                                     const VRpcResponse &response)
{
    publishFailureOf(ok, requestId, response);
}

// The command has no result, so bytes in its reply are a malformed one.
void VeskCloudProxy::onDocCenterLoginFinished(bool ok, const QString &requestId,
                                              const std::string &bytes)
{
    const PendingCallGuard guard(this, requestId);
    if (!ok || !bytes.empty())
        onPublishBooleanResult(requestId, false);
}

void VeskCloudProxy::onLoginStatusChanged()
{
    emit loginStatusChanged();

    ++m_loginCount;
    m_rootItem.reset();
    m_itemCache.clear();
    m_pendingItemRequests.clear();
    m_pendingCalls.clear();
    m_deferredLoads.clear();
    m_companyDocNoLand = false;
    m_companyAccessAnswer = CompanyAccessAnswer::Known;
    m_drivePermissions.clear();
    m_drivesAskedFor.clear();
    m_deadlines.clear();
    m_transferCancels.clear();
    const QHash<QString, QString> renames = std::exchange(m_renamesAwaited, {});

    emit userLoginStatusChange(readLogin());
    for (const QString &itemKey : renames)
        emit renameAnswered(itemKey, {}, true);
}

// Takes the host's user over. Returns whether there is one.
bool VeskCloudProxy::readLogin()
{
    m_userId = currentUserId();
    if (!isLogined())
        return false;
    m_lastPrivateSpaceKey.clear();
    if (!isDocCenterMode())
        updateCompanyDocNoLandFlag();
    return true;
}

void VeskCloudProxy::updateCompanyDocNoLandFlag()
{
    const VLumoIpcLoginCache info = VeskCloudSvrProxy::instance()->loginInfo();
    if (!info.companyAccess)
        return;
    const QString requestId = sendIpcCall(
        VeskCloudSvrProxy::instance(), "batchGetCompanyAccessConfig",
        {{"userId", m_userId}, {"companyId", info.companyId}, {"actions", NoLandingAction}}, this,
        "onUpdateCompanyDocNoLandFlagFinished");
    // A save to the disk waits for the answer; the entry tells this user's reply from an earlier
    // user's.
    m_companyAccessAnswer = CompanyAccessAnswer::Awaited;
    registerPendingCall(
        awaitReply(requestId, &VeskCloudProxy::onUpdateCompanyDocNoLandFlagFinished), nullptr, {});
}

// A request that could not be sent, a failure, a reply after the deadline and one without the
// company's actions all leave the limit unknown, which a save to the disk must not take for no
// limit. The flag keeps its value meanwhile.
void VeskCloudProxy::onUpdateCompanyDocNoLandFlagFinished(bool ok, const QString &requestId,
                                                          const LumoIpcResult &result)
{
    const PendingCallGuard guard(this, requestId);
    if (!m_pendingCalls.contains(requestId))
        return;
    const QJsonDocument actions =
        QJsonDocument::fromJson(extensionValue(result.resultMap, "actions").toUtf8());
    const bool answered = succeeded(ok, result) && actions.isArray();
    if (answered)
        readNoLandingAction(actions.array());
    m_companyAccessAnswer =
        answered ? CompanyAccessAnswer::Known : CompanyAccessAnswer::Unavailable;
    emit companyAccessAnswered();
}

void VeskCloudProxy::readNoLandingAction(const QJsonArray &actions)
{
    for (const QJsonValue &element : actions) {
        const QJsonObject action = element.toObject();
        if (action.value("action").toString() != NoLandingAction)
            continue;
        if (!action.contains("allow"))
            return;
        m_companyDocNoLand = !action.value("allow").toBool();
    }
}
