#pragma once

#include <cstdint>

namespace test {

// The calling thread's slice, as the scheduler gives it, in nanoseconds; 0 on a system that gives
// no slices of its own.
std::uint64_t ownSliceNs();

} // namespace test
