#include <platform/blocking.h>

#include <gio/gio.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace platform {

bool runUnlessStuck(std::function<void(const CancelTest &)> work, const CancelTest &isCancelled,
                    std::chrono::milliseconds grace, const std::function<void()> &whileWaiting)
{
    constexpr std::chrono::milliseconds PollInterval(10);

    const auto stop = std::make_shared<std::atomic_bool>(false);
    std::packaged_task<void()> job(
        [work = std::move(work), stop] { work([&stop] { return stop->load(); }); });
    const std::future<void> end = job.get_future();
    std::thread thread(std::move(job));

    while (end.wait_for(PollInterval) != std::future_status::ready) {
        if (!isCancelled()) {
            if (whileWaiting)
                whileWaiting();
            continue;
        }
        *stop = true;
        if (end.wait_for(grace) != std::future_status::ready) {
            thread.detach();
            return false;
        }
    }
    thread.join();
    return true;
}

Cancellation::Cancellation()
    : m_gioCancellable(g_cancellable_new())
{}

Cancellation::~Cancellation()
{
    g_object_unref(m_gioCancellable);
}

bool Cancellation::begin()
{
    int expected = Open;
    return m_state.compare_exchange_strong(expected, Begun) || expected == Begun;
}

bool Cancellation::cancel()
{
    int expected = Open;
    bool begun = false;
    if (!m_state.compare_exchange_strong(expected, CancelledFirst)) {
        begun = expected == Begun || expected == CancelledOnceBegun;
        if (expected == Begun)
            m_state = CancelledOnceBegun;
    }
    g_cancellable_cancel(G_CANCELLABLE(m_gioCancellable));
    return begun;
}

bool Cancellation::isCancelled() const
{
    const int state = m_state;
    return state == CancelledFirst || state == CancelledOnceBegun;
}

} // namespace platform
