#include "ipccall.h"

#include <cloudservice/vcloudsvrproxy.h>

using tev::lumo::LumoIpcArg;

QString sendIpcCall(VCloudSvrProxy *service, const char *method,
                    const std::map<std::string, QString> &arguments, QObject *receiver,
                    const QString &slotName)
{
    if (!service)
        return {};
    LumoIpcArg arg;
    arg.method = method;
    for (const auto &[key, value] : arguments)
        arg.argMap[key] = value.toStdString();
    return service->asynCallEx("lumoIpcCall", Q_ARG(LumoIpcArg, arg), receiver, slotName);
}
