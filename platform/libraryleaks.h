#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

// Makes a call into a system library with the leak checker blind to what the library allocates on
// this thread meanwhile. Only for a library's own losses that no caller can free: the checker
// cannot name them by a frame, since the system's libraries are built without frame pointers.
template <typename Call>
auto ignoringLibraryLeaks(Call call)
{
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler blind;
#endif
    return call();
}

} // namespace platform
