#include <platform/threads.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// Half the GUI thread's weight: with the batch policy and the long slice, that is enough for a GUI
// thread that wakes up to take a core at once, and little enough that a listing does not crawl
// behind other programs where every core is busy.
constexpr int BackgroundNice = 3;
constexpr int LowestNice = 19;
// Longer than the slice that the GUI thread has, so that a GUI thread that wakes up takes a core
// from a worker at once rather than at the end of the worker's turn.
constexpr std::uint64_t BackgroundSliceNs = 20'000'000;

// The system's struct sched_attr, whose header cannot be included beside the C library's.
struct SchedAttributes
{
    std::uint32_t size = sizeof(SchedAttributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime =
        0; // of a thread of the fair policies: its slice, where the system knows
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

pid_t ownThread()
{
    return pid_t(syscall(SYS_gettid));
}

// The system's SCHED_FLAG_RESET_ON_FORK, which the host may have set; the other flags need a larger
// record.
constexpr std::uint64_t ResetOnFork = 0x01;
// A quarter of the system's slice, which it gives every thread that asks for none, and no shorter
// than the least that it takes: a wake-up preempts the threads with the system's slice, while a
// window that keeps a core busy is switched away from no more often than a few times a slice.
constexpr std::uint64_t ServedSliceShare = 4;
constexpr std::uint64_t ShortestSliceNs = 100'000;

bool ownAttributes(SchedAttributes &attributes)
{
    return syscall(SYS_sched_getattr, ownThread(), &attributes, sizeof attributes, 0) == 0;
}

} // namespace

int coresBesideTheWindow()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : int(sysconf(_SC_NPROCESSORS_ONLN));
    return std::max(1, cores - 1);
}

// The nice value is the thread's own on Linux, and the threads that it starts inherit it, as they
// do the policy and the slice. The batch policy tells the scheduler that the thread's wake-ups need
// not preempt whoever runs, and the short slice that a GUI thread that wakes up need not wait for
// the worker's turn to end; a system that knows no slices of its own takes the rest. A thread that
// runs in a lower policy already, or in a real-time one, keeps it.
void runBelowTheWindow()
{
    const pid_t thread = ownThread();
    if (sched_getscheduler(thread) != SCHED_OTHER)
        return;
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(thread));
    SchedAttributes below;
    below.policy = SCHED_BATCH;
    // Below the thread's own standing, which is the window's: a host that runs niced already
    // keeps its workers below its window too.
    below.nice = errno == 0 ? std::min(nice + BackgroundNice, LowestNice) : BackgroundNice;
    below.runtime = BackgroundSliceNs;
    if (syscall(SYS_sched_setattr, thread, &below, 0) == 0)
        return;
    below.runtime = 0;
    syscall(SYS_sched_setattr, thread, &below, 0);
}

std::uint64_t ownSliceNs()
{
    SchedAttributes attributes;
    return ownAttributes(attributes) ? attributes.runtime : 0;
}

ServedAtOnce::ServedAtOnce()
{
    SchedAttributes now;
    if (!ownAttributes(now) || now.policy != SCHED_OTHER || now.runtime == 0)
        return;
    SchedAttributes served = now;
    served.flags = now.flags & ResetOnFork;
    served.runtime = std::max(ShortestSliceNs, now.runtime / ServedSliceShare);
    m_isServed = syscall(SYS_sched_setattr, ownThread(), &served, 0) == 0;
    m_slice = now.runtime;
}

ServedAtOnce::~ServedAtOnce()
{
    SchedAttributes now;
    if (!m_isServed || !ownAttributes(now))
        return;
    now.flags &= ResetOnFork;
    now.runtime = m_slice;
    syscall(SYS_sched_setattr, ownThread(), &now, 0);
}

} // namespace platform
