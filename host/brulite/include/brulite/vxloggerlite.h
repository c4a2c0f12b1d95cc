#pragma once

#include <QString>

// The host's log. Each call, from any thread, appends one line to host.log before it returns:
// "TIME LEVEL [tag] text".
class VxLoggerLite final
{
public:
    static void writeInfo(const QString &tag, const QString &text);
    static void writeWarning(const QString &tag, const QString &text);
    static void writeError(const QString &tag, const QString &text);
};
