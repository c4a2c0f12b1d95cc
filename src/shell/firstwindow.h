#pragma once

// The first window of a process has Qt set up, on the GUI thread, what any later window finds made:
// the font database, read from the font configuration and every installed font's description, and
// the session bus that accessibility talks over, which is looked for, and on a machine without one
// started, by a program run for it. Together some 15 to 30 ms, which a host with windows of its own
// spent long before. Here a worker makes both while the event loop keeps turning, the user's input
// held back as it is for any window not yet shown. Once a process, on the GUI thread, before the
// window is built.
void prepareFirstWindow();
