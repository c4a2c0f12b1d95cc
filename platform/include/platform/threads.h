#pragma once

namespace platform {

// The threads that work behind the window leave the GUI thread a core of its own: they are no more
// than the cores that the process may run on, less one, and never fewer than one.
int coresBesideTheWindow();

// Puts the calling thread below the GUI thread for the rest of its life, so that on a machine with
// few cores the window is served first whenever it has something to do. The threads that it starts
// from then on run below it too. A thread that is already there is left as it is; one whose
// priority cannot be changed runs on as it was.
void runBelowTheWindow();

} // namespace platform
