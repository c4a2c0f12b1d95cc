#include <cloudservice/vdoccenterservice.h>

#include "service.h"

using cloudservice::Channel;
using cloudservice::Options;
using cloudservice::Service;

VDocCenterService::VDocCenterService(QObject *parent)
    : QObject(parent)
{
    if (Service *service = Service::instance()) {
        connect(service, &Service::loginStatusChanged, this,
                &VDocCenterService::signalLoginStatusChanged);
        connect(service->events(), &VLumoEventObject::signal_notifyActionsMapDefault, this,
                &VDocCenterService::signalNotifyActionsMapDefault);
    }
}

QString VDocCenterService::call(const QString &method, const apache::thrift::TBase *argument,
                                QObject *receiver, const QString &slotName)
{
    const std::string bytes = argument ? messages::encode(*argument) : std::string();
    return Service::send(Channel::DocCenter, method, QGenericArgument("", &bytes),
                         {receiver, slotName});
}

QString VDocCenterService::asyncCall(const QString &method, const QStringList &arguments,
                                     QObject *receiver, const QString &slotName)
{
    return Service::send(Channel::Strings, method, QGenericArgument("", &arguments),
                         {receiver, slotName});
}

bool VDocCenterService::isLogined() const
{
    return Options::current().signedIn;
}

VDocCenterUserInfo VDocCenterService::userInfo() const
{
    const Options options = Options::current();
    return {options.signedIn, options.userName, options.userId};
}
