#include "log.h"

#include "backgroundwriter.h"
#include "module.h"

#include <brulite/vxloggerlite.h>

void writeLogInfo(const QString &function, int line, const QString &message)
{
    if (!message.isEmpty())
        logInfo(QStringLiteral("%1:%2:%3").arg(function, QString::number(line), message));
}

// The host's log is a file, so its lines are left to the writer's thread, in their order.
void logInfo(const QString &text)
{
    BackgroundWriter::post([text] { VxLoggerLite::writeInfo(ModuleName, text); });
}

void logWarning(const QString &text)
{
    BackgroundWriter::post([text] { VxLoggerLite::writeWarning(ModuleName, text); });
}

void logError(const QString &text)
{
    BackgroundWriter::post([text] { VxLoggerLite::writeError(ModuleName, text); });
}
