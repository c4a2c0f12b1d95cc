#pragma once

#include "context.h"

#include <messages/codec.h>

#include <QVariant>

#include <functional>
#include <map>
#include <type_traits>

namespace cloudservice {

// Which kind of call carries a request.
enum class Channel {
    Records,   // asynCallEx()
    Ipc,       // the inner methods of "lumoIpcCall"
    Strings,   // asyncCall()
    DocCenter, // VDocCenterService::call()
};

// Where work runs.
enum class Lane {
    Ordered,   // on the one disk worker, in the order of sending, with the store locked
    Parallel,  // beside it, for slow work; takes the store's lock when it needs it
    Immediate, // inside the call, on the GUI thread; must not use the store
};

enum HandlerFlag {
    Query = 0x1,     // its reply is all that it is for, so it is skipped when nobody listens
    Anonymous = 0x2, // needs no signed-in user
};
Q_DECLARE_FLAGS(HandlerFlags, HandlerFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(HandlerFlags)

// One method, with its types erased. Replies are variants of the type that the reply slot takes.
struct Handler
{
    using Work = std::function<QVariant(Context &)>;

    QByteArray argumentType;
    std::function<Work(const void *argument)> bind; // copies the argument
    std::function<QVariant(int state)> refusal;
    QVariant malformed;
    HandlerFlags flags;
    Lane lane = Lane::Ordered;
};

// The table of the methods that the service knows. See handlers/handlers.h for how to add some.
class Router final
{
public:
    using IpcArguments = std::map<std::string, std::string>;

    template <typename Arg, typename Result>
    using Function = Result (*)(Context &, const Arg &);

    template <typename Arg, typename Result>
    void add(const QString &method, const char *argumentType, Function<Arg, Result> function,
             HandlerFlags flags = {}, Lane lane = Lane::Ordered)
    {
        Handler handler = makeHandler(function, flags, lane);
        handler.argumentType = argumentType;
        insert(Channel::Records, method, handler);
    }

    template <typename Arg, typename Result>
    void addDocCenter(const QString &method, Function<Arg, Result> function,
                      HandlerFlags flags = {})
    {
        Handler handler;
        handler.refusal = [](int state) { return encoded(refused<Result>(state)); };
        handler.malformed = QVariant::fromValue(malformedBytes());
        handler.flags = flags;
        handler.bind = [function](const void *bytes) -> Handler::Work {
            const auto arg = messages::decode<Arg>(*static_cast<const std::string *>(bytes));
            return [function, arg](Context &context) {
                return encoded(arg ? function(context, *arg) : refused<Result>());
            };
        };
        insert(Channel::DocCenter, method, handler);
    }

    void addIpc(const QString &method, Function<IpcArguments, LumoIpcResult> function,
                HandlerFlags flags = {}, Lane lane = Lane::Ordered);
    void addStrings(const QString &method, Function<QStringList, VRpcResponse> function,
                    HandlerFlags flags = {}, Lane lane = Lane::Ordered);

    // A method of the document centre that has neither argument nor result.
    void addDocCenterCommand(const QString &method, void (*command)());

    const Handler *find(Channel channel, const QString &method) const;

private:
    // A state that no version of the service has defined.
    static constexpr int MalformedState = 0x7fff;

    template <typename Arg, typename = void>
    struct NamesUser : std::false_type
    {
    };
    template <typename Arg>
    struct NamesUser<Arg, std::void_t<decltype(Arg::userId)>> : std::true_type
    {
    };

    template <typename Arg, typename Result>
    static Handler makeHandler(Function<Arg, Result> function, HandlerFlags flags, Lane lane)
    {
        qRegisterMetaType<Result>();
        Handler handler;
        handler.refusal = [](int state) { return QVariant::fromValue(refused<Result>(state)); };
        handler.malformed = handler.refusal(MalformedState);
        handler.flags = flags;
        handler.lane = lane;
        handler.bind = [function](const void *argument) -> Handler::Work {
            return [function, arg = *static_cast<const Arg *>(argument)](Context &context) {
                if constexpr (NamesUser<Arg>::value) {
                    if (arg.userId != context.options().userId.toStdString()) {
                        return QVariant::fromValue(
                            refused<Result>(tev::lumo::ResultState::FailedOnAccountChanged));
                    }
                }
                return moveIntoVariant(function(context, arg));
            };
        };
        return handler;
    }

    // QVariant::fromValue() would copy, and a listing can weigh megabytes.
    template <typename Result>
    static QVariant moveIntoVariant(Result result)
    {
        QVariant variant = QVariant::fromValue(Result());
        *static_cast<Result *>(variant.data()) = std::move(result);
        return variant;
    }

    static QVariant encoded(const apache::thrift::TBase &message);
    static std::string malformedBytes();
    void insert(Channel channel, const QString &method, const Handler &handler);

    std::map<std::pair<Channel, QString>, Handler> m_handlers;
};

// Empty when the argument is absent.
QString ipcArgument(const Router::IpcArguments &arguments, const char *name);

} // namespace cloudservice
