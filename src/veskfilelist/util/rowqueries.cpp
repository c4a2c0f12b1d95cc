/*
 * Reads facts about a row from its model's roles and keeps nothing between calls. The kind often
 * decides which further roles count, and is tested either as an exact value or against a mask. The
 * pin test builds on cloudIdsOfIndex and puts its answer to the service.
 */
#include "rowqueries.h"

#include "cloudnames.h"
#include "cloudpaths.h"
#include "filetypes.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/veskfilelistservice.h"

#include <vyn/product.h>

namespace VeskFileListUtil {

namespace {

QString text(const QModelIndex &index, int role)
{
    return index.data(role).toString();
}

} // namespace

int kindOf(const QModelIndex &index)
{
    return index.data(KindRole).toInt();
}

QModelIndexList toIndexList(const QModelIndex &index)
{
    return index.isValid() ? QModelIndexList{index} : QModelIndexList();
}

QString itemPathText(const QModelIndex &index)
{
    switch (kindOf(index)) {
    case LocalFileKind:
        // These files go by PathRole with both separators replaced, so "/a/b" becomes "$a$b".
        // Other local files share the folders' answer.
        if (isMindMapOrFlowchartItem(index))
            return text(index, PathRole).replace('/', '$').replace('\\', '$');
        [[fallthrough]];
    case LocalFolderKind:
        return text(index, FilePathRole);
    case CloudFileKind:
        return text(index, FileIdRole);
    default:
        return {};
    }
}

QString cloudItemDisplayPath(const QModelIndex &index)
{
    QString path = text(index, LocationPathRole);
    // Without a location the answer is empty, not the bare name.
    if (path.isEmpty())
        return {};
    if (!path.endsWith(displayPathSeparator()))
        path += displayPathSeparator();
    return path + text(index, FileNameRole);
}

QString linkedItemPath(const QModelIndex &index)
{
    return text(index, RoamingPathRole).isEmpty() ? QString() : text(index, FileIdRole);
}

QPair<QString, QString> cloudIdsOfIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return {};
    const QString fileId = text(index, FileIdRole);
    // toULongLong gives 0 for text that is no number, so an empty or non-numeric id never makes a
    // linked folder. A linked folder takes its group from ItemGroupIdRole, other rows from
    // GroupIdRole.
    const bool isLinkedFolder = (kindOf(index) & FolderLikeMask)
                                && index.data(IsSharedItemRole).toBool()
                                && fileId.toULongLong() != 0;
    return {fileId.isEmpty() ? rootFileId() : fileId,
            text(index, isLinkedFolder ? ItemGroupIdRole : GroupIdRole)};
}

bool isPinnedToLocationList(const QModelIndex &index)
{
    const VeskFileListService *service = VeskFileListService::instance();
    if (!index.isValid() || !service)
        return false;

    // Local rows that do not roam are looked up by path, the others by their ids.
    if (!(kindOf(index) & CloudMask) && !index.data(IsRoamingRole).toBool()) {
        const QString path = text(index, FilePathRole);
        return !path.isEmpty() && service->containsLocationId(path);
    }

    // For a linked folder this pair holds the ItemGroupIdRole group; the last query below pairs
    // the root id with the GroupIdRole one instead.
    const auto [fileId, groupId] = cloudIdsOfIndex(index);
    if (service->containsCloudItem(fileId, groupId))
        return true;
    // A linked folder may have been pinned as the top of the group that it leads to.
    return kindOf(index) == CloudFolderKind && index.data(IsSharedItemRole).toBool()
           && fileId != rootFileId()
           && service->containsCloudItem(rootFileId(), text(index, GroupIdRole));
}

bool isSharedWithMeItem(const QModelIndex &index)
{
    // The origin type is compared without regard to case, the location prefix with it.
    return (kindOf(index) & CloudMask) && index.data(AvailableRole).toBool()
           && vyn::product::isSupported("IntranetVersion")
           && text(index, OriginTypeRole).compare("sharefile", Qt::CaseInsensitive) == 0
           && text(index, LocationPathRole).startsWith(sharesToMeDisplayPath());
}

bool isNotFileKind(int kind)
{
    // Kind 0, as an invalid index has, counts as not a file.
    return !(kind & FileMask);
}

QString displayName(const QString &name)
{
    return name;
}

} // namespace VeskFileListUtil
