#pragma once

#include <QString>

// The host's log: one line in host.log for each call, "TIME LEVEL [tag] text", in the order of the
// calls. A call returns at once, from any thread: the lines are written behind their callers, and
// one that cannot be written, as while the profile's file system does not answer, is dropped.
class VxLoggerLite final
{
public:
    static void writeInfo(const QString &tag, const QString &text);
    static void writeWarning(const QString &tag, const QString &text);
    static void writeError(const QString &tag, const QString &text);
};
