/*
 * Gives heap memory already freed back to the system, under glibc only.
 */
#include <platform/memory.h>

#include <malloc.h>

namespace platform {

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace platform
