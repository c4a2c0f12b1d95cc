#pragma once

#include <platform/blocking.h>

#include <QString>

#include <chrono>
#include <functional>

// The module's one writer: what it leaves with the host's files (settings, log lines, statistics)
// is written on a thread of its own, in the order in which it was handed over, so that a disk that
// is slow or a profile whose file system has stopped answering never holds up the window.
//
// What is still to be written when the host quits or the module goes is written then, but a write
// that hangs is waited for no longer than the grace, and is then left behind with all that came
// after it.
namespace BackgroundWriter {

// Runs the write on the writer's thread, after all that was handed over before it. The write must
// own what it touches.
void post(std::function<void()> write);

// Waits until all that was handed over before the call has been written, as long as the writer
// gets on. A write that takes longer than the grace is waited for while the folder that it named
// still answers a look; otherwise the writer is left behind. False then.
bool waitUntilWritten(std::chrono::milliseconds grace = platform::CancelGrace);

// Waits until all that was handed over before the call has been written, but no longer than the
// limit, however the writer gets on. False when something is still to be written then.
bool waitAtMost(std::chrono::milliseconds limit);

// Called by a write, on the writer's thread, once it knows the folder that it writes to.
void writingIn(const QString &folder);

} // namespace BackgroundWriter
