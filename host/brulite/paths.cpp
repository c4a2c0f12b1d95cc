/*
 * Classifies a path by prefix: once cleaned, it must start with the profile's cache path.
 */
#include <brulite/paths.h>

#include <vyn/profile.h>

#include <QDir>

namespace brulite {

bool checkIsCloudFile(const QString &path)
{
    const QString root = vyn::Profile::instance().path(QStringLiteral("cache/"));
    return (QDir::cleanPath(path) + '/').startsWith(root);
}

} // namespace brulite
