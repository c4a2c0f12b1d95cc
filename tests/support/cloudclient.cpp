/*
 * Fills in argument records for two service calls and turns the service's asynchronous answers
 * into something a test can wait for. A send returns a request id, and replyTo() waits until the
 * reply with that id is in the shared list.
 */
#include "cloudclient.h"

#include "testing.h"

#include <algorithm>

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

CloudClient::Reply CloudClient::replyTo(const QString &requestId)
{
    // Searches afresh on each call, since replies grows during the wait and an append can
    // invalidate iterators.
    const auto find = [&] {
        return std::find_if(replies.cbegin(), replies.cend(),
                            [&](const Reply &reply) { return reply.requestId == requestId; });
    };
    // An empty id fails at once instead of using up the whole timeout.
    if (!requestId.isEmpty() && waitFor([&] { return find() != replies.cend(); }))
        return *find();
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
