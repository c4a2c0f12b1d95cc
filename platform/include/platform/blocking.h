#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>

namespace platform {

using CancelTest = std::function<bool()>;

// How long work that was cancelled is waited for before it is left behind.
constexpr std::chrono::milliseconds CancelGrace(200);

// A call into a file system that has stopped answering cannot be interrupted; it can only be left
// behind. This runs the work on a thread of its own and waits for it, but once isCancelled() holds
// for no longer than `grace`. False when the work was left behind.
//
// The work must therefore own all that it touches, and ask only the test that it is given.
// isCancelled is called on the calling thread, and so is whileWaiting, every few milliseconds
// until the work ends: it may pass on what the work has done so far.
bool runUnlessStuck(std::function<void(const CancelTest &)> work, const CancelTest &isCancelled,
                    std::chrono::milliseconds grace = CancelGrace,
                    const std::function<void()> &whileWaiting = {});

// The cancel of work that changes the disk, shared by the work and whoever waits for it, on any
// thread. The work calls begin() right before its first change: from then on a cancel can no
// longer say that nothing was done, and the change is in doubt until the work ends. The calls of
// this layer that can stop midway (GIO's) are given it, and stop at the cancel.
class Cancellation final
{
public:
    Cancellation();
    ~Cancellation();
    Q_DISABLE_COPY_MOVE(Cancellation)

    // False when the cancel came first: nothing may be changed then.
    [[nodiscard]] bool begin();
    // Whether the work had begun its change.
    bool cancel();
    bool isCancelled() const;
    CancelTest test() const
    {
        return [this] { return isCancelled(); };
    }

    // What GIO's calls are given; for this layer's own use.
    void *gioCancellable() const { return m_gioCancellable; }

private:
    enum State { Open, Begun, CancelledFirst, CancelledOnceBegun };

    std::atomic<int> m_state{Open};
    void *const m_gioCancellable;
};

} // namespace platform
