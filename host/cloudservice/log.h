#pragma once

#include <brulite/vxloggerlite.h>

namespace cloudservice {

inline void logInfo(const QString &text)
{
    VxLoggerLite::writeInfo(QStringLiteral("cloud"), text);
}

inline void logWarning(const QString &text)
{
    VxLoggerLite::writeWarning(QStringLiteral("cloud"), text);
}

} // namespace cloudservice
