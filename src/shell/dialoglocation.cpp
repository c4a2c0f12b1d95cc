/*
 * Splits the display path and the id path of a location in step, so that both name the same folder
 * at each level. The last id looks up the cached item, which gives the cache folder and the
 * service's ids that a save and the stored record need.
 */
#include "dialoglocation.h"

#include "cloud/cloudconversion.h"
#include "cloud/veskcloudproxy.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/hostsettings.h"

using VeskFileListUtil::displayPathSeparator;

QString DialogLocation::name() const
{
    return path.section(displayPathSeparator(), -1);
}

QString DialogLocation::itemKey() const
{
    return id.section(displayPathSeparator(), -1);
}

DialogLocation DialogLocation::parent() const
{
    const auto cut = [](const QString &text) {
        // Without a separator lastIndexOf() gives -1, and left(-1) would return the whole text;
        // the clamp to 0 makes the parent of a single element empty.
        return text.left(qMax(0, text.lastIndexOf(displayPathSeparator())));
    };
    return {cut(path), cut(id)};
}

VeskCloudFileItemPtr DialogLocation::cachedItem() const
{
    return isCloud() ? VeskCloudProxy::instance()->findCachedItem(itemKey()) : nullptr;
}

ResolvedLocation resolveCloudLocationIds(const DialogLocation &location)
{
    const VeskCloudFileItemPtr item = location.cachedItem();
    // A local location ends here too, with its path as the folder and both ids empty.
    if (!item)
        return {location.isCloud() ? QString() : location.path, location.id, {}};

    ResolvedLocation resolved{item->info.cachePath, item->info.fileId, item->info.groupId};
    const QString privateSpace = VeskCloudProxy::instance()->privateSpaceGroupId();
    // The placeholder group gives way to the real one, but stays while that is still unknown.
    if (resolved.groupId.compare(VirtualGroupId, Qt::CaseInsensitive) == 0
        && !privateSpace.isEmpty())
        resolved.groupId = privateSpace;
    return resolved;
}

QMap<QString, QString> lastLocationRecord(const DialogLocation &location)
{
    const ResolvedLocation resolved = resolveCloudLocationIds(location);
    return {{LastLocationKey::Path, location.path},
            {LastLocationKey::Id, location.id},
            {LastLocationKey::GroupId, resolved.groupId},
            {LastLocationKey::FileId, resolved.fileId}};
}
