#include <platform/blocking.h>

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

} // namespace platform
