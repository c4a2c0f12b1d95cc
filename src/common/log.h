#pragma once

#include <QString>

// Writes "function:line:message" to the host's log, unless the message is empty.
void writeLogInfo(const QString &function, int line, const QString &message);

// Write the text as it stands, under the module's name.
void logInfo(const QString &text);
void logWarning(const QString &text);
void logError(const QString &text);
