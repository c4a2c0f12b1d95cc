#pragma once

#include <QString>

#include <map>
#include <string>

class QObject;
class VCloudSvrProxy;

// Sends one of the service's inner operations, whose arguments are all text. Returns the request's
// id, empty when nothing was sent. The slot takes (bool ok, QString requestId, LumoIpcResult).
QString sendIpcCall(VCloudSvrProxy *service, const char *method,
                    const std::map<std::string, QString> &arguments, QObject *receiver = nullptr,
                    const QString &slotName = {});
