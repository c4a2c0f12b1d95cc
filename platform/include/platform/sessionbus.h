#pragma once

#include <chrono>

// The user's session bus, as the desktop names it: a program that answers on a socket, which may
// be missing, or be there and never answer. Qt's own connection to it waits for an answer as long
// as its message library allows, and every thread that asks for the bus meanwhile waits with it.
namespace platform {

enum class BusAnswer {
    Answered, // the bus took a connection of its own and said so
    Absent,   // there is no bus to be had, which any later connection learns at once
    Silent,   // it did not answer within the patience
};

// Connects to the session bus on a connection of its own, which is closed again, and waits for
// the bus no longer than `patience`. Blocks the calling thread: on a worker.
BusAnswer askSessionBus(std::chrono::milliseconds patience);

} // namespace platform
