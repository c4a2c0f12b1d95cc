// Signing in, and the settings of the account and its company.

#include "handlers.h"

#include "../log.h"
#include "../service.h"

#include <brulite/vsettings.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cloudservice {

namespace {

// The stand-in has no login window: asking for one signs the profile's user in.
void signIn()
{
    Service::instance()->setSignedIn(true);
}

VRpcResponse login(Context &, const QStringList &)
{
    signIn();
    return {};
}

VRpcResponse getLoginInfo(Context &context, const QStringList &)
{
    VRpcResponse response;
    response.values = {{"logined", context.options().signedIn ? "true" : "false"},
                       {"userId", context.options().userId}};
    return response;
}

VRpcResponse changeRoamingMode(Context &context, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return refused<VRpcResponse>();
    VTEVCloudSettings().setValue("usercenter/" + context.options().userId + "/roamingmode",
                                 arguments.first());
    return {};
}

LumoIpcResult batchGetCompanyAccessConfig(Context &context, const Router::IpcArguments &arguments)
{
    QJsonArray actions;
    for (const QString &action : ipcArgument(arguments, "actions").split('|', Qt::SkipEmptyParts)) {
        const bool forbidden = action == "not_landing" && context.options().noLanding;
        actions.append(QJsonObject{{"action", action}, {"allow", !forbidden}});
    }
    LumoIpcResult result;
    result.resultMap["actions"] =
        QJsonDocument(actions).toJson(QJsonDocument::Compact).toStdString();
    return result;
}

// The stand-in has no such page to show.
LumoIpcResult openCloudSpacePage(Context &, const Router::IpcArguments &arguments)
{
    logInfo("cloud space page opened from " + ipcArgument(arguments, "source"));
    return {};
}

} // namespace

void addAccountHandlers(Router &router)
{
    router.addStrings("login", login, Anonymous, Lane::Immediate);
    router.addDocCenterCommand("login", signIn);
    router.addStrings("getLoginInfo", getLoginInfo, Query | Anonymous, Lane::Immediate);
    router.addStrings("changeRoamingMode", changeRoamingMode);
    router.addIpc("batchGetCompanyAccessConfig", batchGetCompanyAccessConfig, Query,
                  Lane::Immediate);
    router.addIpc("openCloudSpacePage", openCloudSpacePage, {}, Lane::Immediate);
}

} // namespace cloudservice
