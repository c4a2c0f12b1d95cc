#include "cloudclient.h"

#include "testing.h"

#include <QEventLoop>
#include <QTimer>

namespace test {

QString CloudClient::sendIpc(const std::string &method,
                             const std::map<std::string, std::string> &arguments)
{
    tev::lumo::LumoIpcArg arg;
    arg.method = method;
    arg.argMap = arguments;
    return send("lumoIpcCall", "LumoIpcArg", arg);
}

QString CloudClient::sendListing(const QString &groupId, const QString &folderId)
{
    tev::lumo::GetInfoListArg arg;
    arg.userId = userId();
    arg.groupId = groupId.toStdString();
    arg.parentId = folderId.toStdString();
    return send("getInfoList", "GetInfoListArg", arg);
}

// Wakes on the reply itself and not by polling, so that a benchmark can time it.
CloudClient::Reply CloudClient::replyTo(const QString &requestId)
{
    QEventLoop loop;
    connect(this, &CloudClient::replied, &loop, &QEventLoop::quit);
    QTimer::singleShot(DefaultTimeoutMs, &loop, [&loop] { loop.exit(1); });
    do {
        for (const Reply &reply : qAsConst(replies)) {
            if (reply.requestId == requestId)
                return reply;
        }
    } while (!requestId.isEmpty() && loop.exec() == 0);
    ADD_FAILURE() << "No reply to request " << requestId.toStdString();
    return {};
}

std::string CloudClient::userId() const
{
    VLumoIpcLoginCache info;
    proxy.getUserLoginInfo(&info);
    return info.userId.toStdString();
}

} // namespace test
