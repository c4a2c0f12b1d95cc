#pragma once

class QCoreApplication;

namespace test {

// The thread sanitizer cannot see inside Qt, which is not built with it, and would report whatever
// Qt's locks, thread pools, queued calls and futures hand from one thread to another. This tells it
// of those hand-overs, so that what it still reports is a real race. In other builds it does
// nothing.
void describeQtToThreadSanitizer(QCoreApplication *application);

} // namespace test
