#pragma once

#include <QtGlobal>

#include <cstdint>

namespace platform {

// The threads that work behind the window leave the GUI thread a core of its own: they are no more
// than the cores that the process may run on, less one, and never fewer than one.
int coresBesideTheWindow();

// Puts the calling thread below the GUI thread for the rest of its life, so that on a machine with
// few cores the window is served first whenever it has something to do. The threads that it starts
// from then on run below it too. A thread that is already there is left as it is; one whose
// priority cannot be changed runs on as it was.
void runBelowTheWindow();

// The calling thread's slice, as the scheduler gives it, in nanoseconds; 0 on a system that gives
// no slices of its own.
std::uint64_t ownSliceNs();

// While it lives, the thread that made it, the GUI thread, asks the scheduler for a slice shorter
// than the one that the system gives: a thread that wakes with the shorter slice takes the core at
// once from one that runs with the longer, and the window wakes many times a turn, for the display
// server's answers and for the threads that it waits on. Without it, a program that is busy on the
// window's core keeps the core to the end of its own slice each time. The threads that it starts
// meanwhile, which it mostly waits on, are served alike; those that run below the window take a
// slice of their own. The thread's own slice comes back as it ends. A thread in another policy
// than the ordinary one is left as it is, and so is a system that gives no slices of its own.
class ServedAtOnce final
{
public:
    ServedAtOnce();
    ~ServedAtOnce();
    Q_DISABLE_COPY_MOVE(ServedAtOnce)

private:
    bool m_isServed = false;
    std::uint64_t m_slice = 0;
};

} // namespace platform
