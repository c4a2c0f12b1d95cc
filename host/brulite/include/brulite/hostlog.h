#pragma once

#include <chrono>

// The host's own view of its log, whose lines VxLoggerLite hands to a writer of their own.
namespace brulite {

// Whether every line handed over so far has been written, or dropped. Any thread.
bool isLogWritten();

// Waits until every line handed over before the call has been written, or dropped, but no longer
// than the limit. False when some are still to be written then.
bool waitUntilLogWritten(std::chrono::milliseconds limit);

} // namespace brulite
