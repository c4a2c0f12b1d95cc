#pragma once

#include <functional>

class QThreadPool;

// The threads of the module's work behind the window that needs the processor and no disk: the
// ordering of long lists, and letting go of them. They run below the GUI thread and are no more
// than the cores beside it, so that however long the lists, the window has a core of its own.
// Work that may wait for a disk goes elsewhere, since one such wait would hold a thread of so few.
namespace BackgroundPool {

// Runs the work on one of the pool's threads, after what was started before it once a thread is
// free. The work must own what it touches. The pool waits for its work, and its threads end, as
// the application ends.
void start(std::function<void()> work);

// The pool itself, for whoever must wait for its work or hold it up.
QThreadPool &threads();

} // namespace BackgroundPool
