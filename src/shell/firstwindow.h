#pragma once

// The first window of a process has Qt set up, on the GUI thread, what any later window finds made:
// the font database, read from the font configuration and every installed font's description, and
// the session bus that accessibility talks over, which is looked for, and on a machine without one
// started, by a program run for it. Together some 15 to 30 ms, which a host with windows of its own
// spent long before. Here workers make both while the dialog goes on with its other start-up work
// (its settings are read meanwhile, and the places' icons asked of the theme) and then the event
// loop keeps turning, the user's input held back as it is for any window not yet shown.
//
// A session bus that takes connections and never answers would hold Qt's connection, and every
// thread that asks for the bus meanwhile, for as long as the message library waits: the first
// window's accessibility among them, on the GUI thread. So the bus is asked first on a connection
// of the dialog's own, for a short while; one that has not answered by then is not asked again in
// this process, and accessibility goes without it. GUI thread, once a process.

// Starts the workers; returns at once. Called as a dialog starts.
void startPreparingFirstWindow();

// How the GUI thread waits: with the event loop turning, or, for a window that must be the next
// thing the event loop shows (Qt's own dialog, the host's box), blocked.
enum class FirstWindowWait { ServingTheHost, Blocked };

// Waits for them, starting them first where that has not been done. Before any window is built.
void prepareFirstWindow(FirstWindowWait wait = FirstWindowWait::ServingTheHost);
