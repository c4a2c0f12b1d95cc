#include <brulite/paths.h>

#include <vyn/profile.h>

#include <QDir>

namespace brulite {

bool checkIsCloudFile(const QString &path)
{
    const QString root = vyn::Profile::instance().path(QStringLiteral("cache/"));
    return (QDir::cleanPath(path) + '/').startsWith(root);
}

bool isNetWorkPath(const QString &path)
{
    return path.startsWith(QLatin1String("\\\\"));
}

QString toNativeSeparators(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace brulite
