#include "cloudqueries.h"

#include "cloudconversion.h"
#include "veskcloudproxy.h"

namespace VeskFileListUtil {

namespace {

QString lastKey(const QString &idPath)
{
    return idPath.section(CloudPathSeparator, -1);
}

VeskCloudFileItemPtr cachedItem(const QString &idPath)
{
    return VeskCloudProxy::instance()->findCachedItem(lastKey(idPath));
}

} // namespace

QString groupIdFromVirtualPath(const QString &idPath)
{
    if (const VeskCloudFileItemPtr item = cachedItem(idPath))
        return item->info.groupId;

    QString itemId;
    QString groupId;
    VeskCloudProxy::splitItemKey(lastKey(idPath), itemId, groupId);
    return itemId == TopItemId && groupId.toLongLong() != 0 ? groupId : QString();
}

bool hasDrivePermissionForPath(const QString &idPath)
{
    const VeskCloudFileItemPtr item = cachedItem(idPath);
    if (!item)
        return true;
    const auto permissions = VeskCloudProxy::instance()->drivePermissionMap();
    const auto rights = permissions.find(item->info.driveId);
    return rights == permissions.end() || rights->permInfo.bUpload;
}

bool isReadOnlyMemberPath(const QString &idPath)
{
    const VeskCloudFileItemPtr item = cachedItem(idPath);
    return item && item->info.userRole.compare("read_member", Qt::CaseInsensitive) == 0;
}

} // namespace VeskFileListUtil
