#pragma once

#include <QString>

namespace cloudservice {

// The service's lines in the host's log, which writes them behind the service's work, in the order
// in which they come, so that the log reads as the service worked without holding it up.
void logInfo(const QString &text);
void logWarning(const QString &text);

} // namespace cloudservice
