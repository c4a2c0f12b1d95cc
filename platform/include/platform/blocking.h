#pragma once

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

} // namespace platform
