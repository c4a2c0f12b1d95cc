/*
 * Tells whether the session bus answers within a given time, by opening a client connection of its
 * own and closing it again. A connection counts as Answered, a cancelled attempt as Silent, and
 * any other failure as Absent. The callbacks write into records on the caller's stack, so the call
 * empties its context before it returns.
 */
#include <platform/sessionbus.h>

#include "gobjects.h"

namespace platform {

namespace {

// Where GIO's connection answers; null until it does.
struct Connecting
{
    GObjectPtr<GDBusConnection> connection;
    GErrorPtr error;
    bool isDone = false;
};

void onConnected(GObject *, GAsyncResult *result, gpointer data)
{
    auto *connecting = static_cast<Connecting *>(data);
    GError *failure = nullptr;
    // Gives null and sets the error on failure, so one of the two members is filled.
    connecting->connection.reset(g_dbus_connection_new_for_address_finish(result, &failure));
    connecting->error.reset(failure);
    connecting->isDone = true;
}

gboolean onPatienceSpent(gpointer cancellable)
{
    g_cancellable_cancel(G_CANCELLABLE(cancellable));
    return G_SOURCE_REMOVE;
}

BusAnswer answerOf(const Connecting &connecting)
{
    if (connecting.connection)
        return BusAnswer::Answered;
    return g_error_matches(connecting.error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)
               ? BusAnswer::Silent
               : BusAnswer::Absent;
}

} // namespace

// The connection's steps run in a main context of this thread's own, which a timer in the same
// context cancels once the patience is spent; so nothing of it outlasts the call.
BusAnswer askSessionBus(std::chrono::milliseconds patience)
{
    const GContextPtr context(g_main_context_new());
    g_main_context_push_thread_default(context.get());
    const GObjectPtr<GCancellable> cancellable(g_cancellable_new());
    const GSourcePtr patienceTimer(g_timeout_source_new(guint(patience.count())));
    // The timer gets the bare pointer, so the cancellable must live until the timer is destroyed
    // below.
    g_source_set_callback(patienceTimer.get(), onPatienceSpent, cancellable.get(), nullptr);
    g_source_attach(patienceTimer.get(), context.get());

    Connecting connecting;
    GError *failure = nullptr;
    const GStringPtr address(
        g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable.get(), &failure));
    if (address) {
        constexpr auto asClient =
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                 | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        g_dbus_connection_new_for_address(address.get(), asClient, nullptr, cancellable.get(),
                                          onConnected, &connecting);
        // Cancelling also ends in onConnected(), so the loop stops after the patience is spent.
        // Leaving it earlier would let the callback write into a record that is gone.
        while (!connecting.isDone)
            g_main_context_iteration(context.get(), true);
    } else {
        // Without an address there is nothing to connect to, and the lookup's error decides the
        // answer.
        connecting.error.reset(failure);
    }
    if (connecting.connection)
        g_dbus_connection_close_sync(connecting.connection.get(), nullptr, nullptr);

    // The timer goes first; then whatever is still ready runs without blocking, before the context
    // leaves the thread.
    g_source_destroy(patienceTimer.get());
    while (g_main_context_iteration(context.get(), false)) {
    }
    g_main_context_pop_thread_default(context.get());
    return answerOf(connecting);
}

} // namespace platform
