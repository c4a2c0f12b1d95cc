#include "log.h"

#include "module.h"

#include <brulite/vxloggerlite.h>

void writeLogInfo(const QString &function, int line, const QString &message)
{
    if (!message.isEmpty())
        logInfo(QStringLiteral("%1:%2:%3").arg(function, QString::number(line), message));
}

void logInfo(const QString &text)
{
    VxLoggerLite::writeInfo(ModuleName, text);
}

void logWarning(const QString &text)
{
    VxLoggerLite::writeWarning(ModuleName, text);
}

void logError(const QString &text)
{
    VxLoggerLite::writeError(ModuleName, text);
}
