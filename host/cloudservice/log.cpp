#include "log.h"

#include <brulite/hostlog.h>
#include <brulite/vxloggerlite.h>
#include <cloudservice/standin.h>

namespace cloudservice {

void logInfo(const QString &text)
{
    VxLoggerLite::writeInfo(QStringLiteral("cloud"), text);
}

void logWarning(const QString &text)
{
    VxLoggerLite::writeWarning(QStringLiteral("cloud"), text);
}

bool isLogWritten()
{
    return brulite::isLogWritten();
}

} // namespace cloudservice
