#pragma once

namespace platform {

// Hands the memory that has been freed back to the system. The allocator keeps it apart for each
// thread, so without this every worker that has built a long list holds on to that much. It takes
// some milliseconds: call it on a worker.
void releaseFreedMemory();

} // namespace platform
