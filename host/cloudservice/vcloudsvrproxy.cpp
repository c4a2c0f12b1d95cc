#include <cloudservice/vcloudsvrproxy.h>

#include "service.h"

using cloudservice::Channel;
using cloudservice::Options;
using cloudservice::Service;

VCloudSvrProxy::VCloudSvrProxy(QObject *parent)
    : QObject(parent)
{
    if (Service *service = Service::instance()) {
        connect(service, &Service::loginStatusChanged, this, &VCloudSvrProxy::loginStatusChanged);
        QMetaObject::invokeMethod(this, &VCloudSvrProxy::lumoInited, Qt::QueuedConnection);
    }
}

QString VCloudSvrProxy::asynCallEx(const QString &method, QGenericArgument argument,
                                   QObject *receiver, const QString &slotName)
{
    if (method != "lumoIpcCall" || qstrcmp(argument.name(), "LumoIpcArg") != 0 || !argument.data())
        return Service::send(Channel::Records, method, argument, {receiver, slotName});

    const auto *envelope = static_cast<const tev::lumo::LumoIpcArg *>(argument.data());
    return Service::send(Channel::Ipc, QString::fromStdString(envelope->method),
                         QGenericArgument("", &envelope->argMap), {receiver, slotName});
}

QString VCloudSvrProxy::asyncCall(const QString &method, const QStringList &arguments,
                                  QObject *receiver, const QString &slotName)
{
    return Service::send(Channel::Strings, method, QGenericArgument("", &arguments),
                         {receiver, slotName});
}

bool VCloudSvrProxy::isLogined() const
{
    return Options::current().signedIn;
}

void VCloudSvrProxy::getUserLoginInfo(VLumoIpcLoginCache *info) const
{
    Service *service = Service::instance();
    *info = service ? service->loginInfo() : VLumoIpcLoginCache();
}

void VCloudSvrProxy::getUserCompanyInfo(VCompanyInfoCache *info) const
{
    Service *service = Service::instance();
    *info = service ? service->companyInfo() : VCompanyInfoCache();
}

bool VCloudSvrProxy::isCompanyAccountInMultiAccount() const
{
    return Options::current().companyAccount;
}

void VCloudSvrProxy::login(AdType, const QString &source, const QString &position)
{
    asyncCall("login", {source, position});
}

bool VCloudSvrProxy::checkLumoAutoLogin()
{
    VLumoIpcLoginCache info;
    getUserLoginInfo(&info);
    return info.autoLogin;
}

void VCloudSvrProxy::loginOtherCloud(const QString &source, const QString &service,
                                     const QString &mode)
{
    asyncCall("loginOtherCloud", {source, service, mode});
}

VLumoEventObject *VCloudSvrProxy::lumoEventObject() const
{
    Service *service = Service::instance();
    return service ? service->events() : nullptr;
}
