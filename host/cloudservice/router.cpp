#include "router.h"

namespace cloudservice {

void Router::addIpc(const QString &method, Function<IpcArguments, LumoIpcResult> function,
                    HandlerFlags flags, Lane lane)
{
    // These replies carry JSON, so theirs is a success whose text breaks off.
    LumoIpcResult malformed;
    malformed.resultText = R"([{"name": ")";

    Handler handler = makeHandler(function, flags, lane);
    handler.malformed = QVariant::fromValue(malformed);
    insert(Channel::Ipc, method, handler);
}

void Router::addStrings(const QString &method, Function<QStringList, VRpcResponse> function,
                        HandlerFlags flags, Lane lane)
{
    insert(Channel::Strings, method, makeHandler(function, flags, lane));
}

void Router::addDocCenterCommand(const QString &method, void (*command)())
{
    const QVariant noBytes = QVariant::fromValue(std::string());
    Handler handler;
    handler.refusal = [noBytes](int) { return noBytes; };
    handler.malformed = QVariant::fromValue(malformedBytes());
    handler.flags = Anonymous;
    handler.lane = Lane::Immediate;
    handler.bind = [command, noBytes](const void *) -> Handler::Work {
        return [command, noBytes](Context &) {
            command();
            return noBytes;
        };
    };
    insert(Channel::DocCenter, method, handler);
}

const Handler *Router::find(Channel channel, const QString &method) const
{
    const auto found = m_handlers.find({channel, method});
    return found == m_handlers.end() ? nullptr : &found->second;
}

QVariant Router::encoded(const apache::thrift::TBase &message)
{
    return QVariant::fromValue(messages::encode(message));
}

// Field 2, a list that announces 2^31 - 1 structures and holds none.
std::string Router::malformedBytes()
{
    return std::string("\x0f\x00\x02\x0c\x7f\xff\xff\xff", 8);
}

void Router::insert(Channel channel, const QString &method, const Handler &handler)
{
    m_handlers.emplace(std::pair(channel, method), handler);
}

QString ipcArgument(const Router::IpcArguments &arguments, const char *name)
{
    const auto found = arguments.find(name);
    return found == arguments.end() ? QString() : QString::fromStdString(found->second);
}

} // namespace cloudservice
