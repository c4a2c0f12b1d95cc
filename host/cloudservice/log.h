#pragma once

#include <QString>

namespace cloudservice {

// The service's lines in the host's log. The log is a file in the profile, which may lie on a file
// system that stops answering, so the lines are written in their order on a thread of their own.
// A caller waits a moment for its line while the log answers, so that the log reads as the service
// worked; once a line has not been written in that moment, no caller waits until the log answers.
void logInfo(const QString &text);
void logWarning(const QString &text);

// Waits a moment for the lines still to be written and ends the thread, which would otherwise end
// only as the program exits. Later lines are written by their callers.
void endLogging();

} // namespace cloudservice
