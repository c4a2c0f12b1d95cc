/*
 * Asks the kernel for the calling thread's scheduling attributes by a raw system call and picks
 * out the slice.
 */
#include "slices.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace test {
namespace {

// The system's struct sched_attr.
struct Attributes
{
    // Order and widths follow the kernel's layout: 48 bytes, without padding.
    std::uint32_t size = sizeof(Attributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t slice = 0;
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

} // namespace

std::uint64_t ownSliceNs()
{
    Attributes attributes;
    // A failed call also ends in 0.
    if (syscall(SYS_sched_getattr, pid_t(syscall(SYS_gettid)), &attributes, sizeof attributes, 0)
        != 0)
        return 0;
    return attributes.slice;
}

} // namespace test
