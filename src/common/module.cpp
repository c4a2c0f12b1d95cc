/*
 * Gives the version that the build sets in VESK_VERSION, either made anew or kept in a static.
 */
#include "module.h"

QString moduleFileVersion()
{
    // QStringLiteral needs a string literal, so the macro must expand to a quoted text.
    return QStringLiteral(VESK_VERSION);
}

QString pluginVersion()
{
    static const QString version = moduleFileVersion();
    return version;
}
