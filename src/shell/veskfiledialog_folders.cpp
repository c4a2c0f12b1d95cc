// Picking a folder: for an open call, and for the host's cloud drive.

#include "veskfiledialog.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "common/dialogkeys.h"
#include "common/log.h"
#include "common/paths.h"
#include "common/veskdialogexproxy.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/models/veskfilelistcontentmodel.h"

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

// Turns a choice of folders into results for the host, for an open call and for the drive
// selection. Both flows run in two steps: the action first collects the local paths concerned and
// has them looked at on a worker, then the second step gets back those that are folders, checks
// the choice and writes the results. If no row is chosen, the folder shown stands in for it. Cloud
// folders need no look at the disk and are judged by their path, id and cached item. A refused
// choice shows the selection tips and leaves the dialog open; an accepted one ends in finish.
QString text(const QModelIndex &index, int role)
{
    return index.data(role).toString();
}

// Touches the disk, so it is run on the worker. The test for an absolute path comes first, as a
// relative one would be resolved against the process's working directory.
bool isLocalFolder(const QString &path)
{
    return isAbsolutePath(path) && isDirectory(path);
}

// The pages that only gather other folders are not.
bool isSelectable(const DialogLocation &location)
{
    // Local and cloud locations are told apart first, because local ones are known by path and
    // cloud ones mainly by id.
    if (!location.isCloud())
        return location.path != LocationIdentifier::LocalRootDir && !isUncPath(location.path);
    return location.id != shareVirtualPath() && !isTeamListPath(location.id)
           && !isTeamRootPath(location.path, location.id, isCompanyAccount());
}

// The drive's paths start below the top of the cloud area.
QString drivePath(const QString &parent, const QString &child)
{
    // Drops the first section of the parent and puts the child below the rest. With / as the
    // separator, the parent Top/Docs leaves Docs, and the child Plans goes below that. A parent
    // without a separator leaves nothing, so callers test isBelowTop first.
    return childCloudPath(parent.section(displayPathSeparator(), 1), child);
}

// Both texts must have a separator, as drivePath is applied to the path and to the id alike.
bool isBelowTop(const DialogLocation &location)
{
    return location.path.contains(displayPathSeparator())
           && location.id.contains(displayPathSeparator());
}

} // namespace

// Shows the tips itself on failure, so callers return without a message of their own.
bool VeskFileDialog::_checkSelectableLocation(const DialogLocation &location)
{
    if (isSelectable(location))
        return true;
    _showSelectionTips();
    return false;
}

// The local folders among the paths, looked at on a worker, for what is to be done with them.
void VeskFileDialog::_lookAtLocalFolders(const QStringList &paths,
                                         const std::function<void(const QStringList &)> &then)
{
    // With nothing to look at, the continuation runs at once, inside this call. Otherwise it runs
    // later, so callers must not rely on either order.
    if (paths.isEmpty()) {
        then({});
        return;
    }
    _askDisk<QStringList>(
        [paths](const platform::CancelTest &) {
            // Works on the captured copy of the paths alone, as the window's own state belongs to
            // the other thread. The order of the paths is kept.
            QStringList folders;
            std::copy_if(paths.begin(), paths.end(), std::back_inserter(folders), isLocalFolder);
            return folders;
        },
        then, true);
}

bool VeskFileDialog::_checkSelectableRow(const QModelIndex &index, const QStringList &localFolders)
{
    const int kind = index.data(KindRole).toInt();
    // A cloud folder row is judged as the location it would be once entered: its name is added to
    // the shown path and its key to the shown id. That needs a folder to be shown, otherwise there
    // is no parent to build on.
    if (kind == CloudFolderKind && m_column->isFolderShown()) {
        const auto [path, id] = location();
        return _checkSelectableLocation({childCloudPath(path, text(index, FileNameRole)),
                                         childCloudPath(id, text(index, ItemKeyRole))});
    }
    // The row's kind dates from the listing; the worker's answer says whether the folder is still
    // there.
    if (kind == LocalFolderKind && localFolders.contains(text(index, FilePathRole)))
        return true;
    _showSelectionTips();
    return false;
}

bool VeskFileDialog::_checkShownFolder(const QStringList &localFolders)
{
    const DialogLocation shown = location();
    // A cloud location counts as existing if it has a cached item, a local one if the worker found
    // it.
    const bool exists =
        shown.isCloud() ? !shown.cachedItem().isNull() : localFolders.contains(shown.path);
    if (m_column->isFolderShown() && exists)
        return _checkSelectableLocation(shown);
    _showSelectionTips();
    return false;
}

void VeskFileDialog::_openDirClickedAction(const QModelIndex &current)
{
    logInfo("VeskFileDialog::_openDirClickedAction");
    const QModelIndexList selection = list()->selectedIndexes();
    QStringList localPaths;
    for (const QModelIndex &index : selection) {
        if (index.data(KindRole).toInt() == LocalFolderKind)
            localPaths.append(text(index, FilePathRole));
    }
    // Nothing selected means the folder shown, which has to be looked at in the same way.
    if (selection.isEmpty() && !location().isCloud())
        localPaths.append(location().path);
    // The answer may come after rows have moved or gone. A persistent index follows its row and
    // turns invalid when the row is removed, where a plain one would go stale.
    _lookAtLocalFolders(localPaths,
                        [this, kept = QPersistentModelIndex(current)](const QStringList &folders) {
                            _pickFolders(kept, folders);
                        });
}

void VeskFileDialog::_pickFolders(const QModelIndex &current, const QStringList &localFolders)
{
    const QModelIndexList selection = list()->selectedIndexes();
    if (selection.isEmpty()) {
        _pickShownFolder(localFolders);
        return;
    }

    QStringList paths;
    // One refused row ends the whole pick, before anything is written, and the user sees one
    // message.
    for (const QModelIndex &index : selection) {
        if (!_checkSelectableRow(index, localFolders))
            return;
        paths.append(text(index, FilePathRole));
    }
    // The current row decides how the selection is handed over, and the first selected row stands
    // in if there is none. Local folders go over together, a cloud pick as this one folder.
    const QModelIndex row = current.isValid() ? current : selection.first();
    if (row.data(KindRole).toInt() == LocalFolderKind) {
        _pickLocalFolders(paths);
        return;
    }

    const auto [fileId, groupId] = cloudIdsOfIndex(row);
    VeskCloudFileItemInfo folder;
    folder.fileId = fileId;
    folder.groupId = groupId;
    folder.name = text(row, FileNameRole);
    folder.itemKey = text(row, ItemKeyRole);
    folder.cachePath = text(row, FilePathRole);
    _pickCloudFolder(folder, cloudItemDisplayPath(row));
}

void VeskFileDialog::_pickShownFolder(const QStringList &localFolders)
{
    if (!_checkShownFolder(localFolders))
        return;
    const DialogLocation shown = location();
    if (!shown.isCloud()) {
        _pickLocalFolders({shown.path});
        return;
    }

    // The top of the user's own cloud documents is handed over as the item of the private space,
    // not as its cached item. The item may be null, which ends in the tips below.
    const VeskCloudFileItemPtr item = isMyCloudDocumentRoot(shown.path, shown.id)
                                          ? VeskCloudProxy::instance()->privateSpaceItem()
                                          : shown.cachedItem();
    if (item)
        _pickCloudFolder(item->info, list()->currentCloudPath());
    else
        _showSelectionTips();
}

void VeskFileDialog::_pickLocalFolders(const QStringList &paths)
{
    // The list must not be empty, as first is called on it; the callers pass the selected rows or
    // the folder shown. Results are written before finish, and the click report names just the
    // first folder.
    _writeLocalPathResults(paths);
    sendClickInfo(ClickOperation::Confirm, fileNameOf(paths.first()));
    _saveLastOpenInfo();
    finish(Accepted);
}

void VeskFileDialog::_pickCloudFolder(const VeskCloudFileItemInfo &folder,
                                      const QString &displayPath)
{
    _writeDocCenterCloudResults(folder.fileId, folder.groupId, folder.itemKey);
    m_params->setValue(CloudGroupIds, folder.groupId);
    m_params->setValue(CloudFileIds, folder.fileId);
    // The name goes over as Base64 of its UTF-8 bytes, while the display path is plain text.
    m_params->setValue(CloudFileNames, folder.name.toUtf8().toBase64());
    m_params->setValue(CloudFilePath, displayPath);
    m_params->setValue(CloudCachePath, folder.cachePath);
    sendClickInfo(ClickOperation::Confirm, folder.name);
    _saveLastOpenInfo();
    finish(Accepted);
}

bool VeskFileDialog::_isTevDriveSelectDialog() const
{
    return textOption(IsTevDriveSelectDialog) == "1";
}

void VeskFileDialog::_driveSelectClickedAction(const QModelIndex &current)
{
    QStringList localPaths;
    // An invalid index gives no kind, so with no row in a cloud location the list stays empty and
    // the disk is not asked.
    if (!current.isValid() && !location().isCloud())
        localPaths.append(location().path);
    else if (current.data(KindRole).toInt() == LocalFolderKind)
        localPaths.append(text(current, FilePathRole));
    _lookAtLocalFolders(localPaths,
                        [this, kept = QPersistentModelIndex(current)](const QStringList &folders) {
                            _driveSelect(kept, folders);
                        });
}

void VeskFileDialog::_driveSelect(const QModelIndex &current, const QStringList &localFolders)
{
    // No row means the folder shown.
    if (!current.isValid()) {
        _driveSelectShownFolder(localFolders);
        return;
    }
    if (!_checkSelectableRow(current, localFolders))
        return;

    if (current.data(KindRole).toInt() == LocalFolderKind) {
        _writeDriveSelectedResults(text(current, FilePathRole));
        _writeDriveSelectedFlags({}, {});
        finish(Accepted);
        return;
    }
    // The record takes its ids, name and key from the row, and the location shown is its parent.
    _driveSelectCloudFolder({text(current, FileIdRole), text(current, ItemGroupIdRole),
                             text(current, GroupIdRole), text(current, FileNameRole),
                             text(current, ItemKeyRole), text(current, LocationPathRole), true},
                            location());
}

void VeskFileDialog::_driveSelectShownFolder(const QStringList &localFolders)
{
    if (!_checkShownFolder(localFolders))
        return;
    const DialogLocation shown = location();
    if (!shown.isCloud()) {
        _writeDriveSelectedResults(shown.path);
        finish(Accepted);
        return;
    }
    // The private space is asked for its key and ids, as it has no parent from which a drive path
    // could be built.
    if (shown.path == myCloudDocumentName()) {
        _driveSelectPrivateSpace();
        return;
    }

    // The record is that of the last row entered, which Up, Back or a click may have left behind.
    const DialogLocation parent = isBelowTop(shown) ? shown.parent() : shown;
    LocationMeta folder = list()->currentLocationMeta();
    if (!folder.valid || folder.itemKey != shown.itemKey()) {
        // The cached item is not null here, because _checkShownFolder has refused a cloud location
        // without one.
        const VeskCloudFileItemInfo &info = shown.cachedItem()->info;
        folder = {info.fileId,  info.itemGroupId, info.groupId, shown.name(),
                  info.itemKey, parent.path,      true};
    }
    _driveSelectCloudFolder(folder, parent);
}

void VeskFileDialog::_driveSelectPrivateSpace()
{
    QString key;
    QString ids;
    VeskCloudProxy::instance()->privateSpaceLocation(key, ids);
    // Without a key there is nothing to identify the folder by, so no result is written and the
    // dialog stays open.
    if (key.isEmpty()) {
        _showSelectionTips();
        return;
    }
    _writeDriveSelectedResults({}, key, ids);
    finish(Accepted);
}

void VeskFileDialog::_driveSelectCloudFolder(const LocationMeta &folder,
                                             const DialogLocation &parent)
{
    // The ids are joined as file, group and, if there is one, item group. File 12 in group 7 gives
    // 12|7, and with item group 9 it gives 12|7|9. An empty file id is replaced by that of the
    // root, so the first place is not left blank.
    QString ids = (folder.fileId.isEmpty() ? rootFileId() : folder.fileId) + '|' + folder.groupId;
    if (!folder.itemGroupId.isEmpty())
        ids += '|' + folder.itemGroupId;

    // Below the top, path and id path start under the cloud area: parent Top/Docs with Plans leads
    // to Docs and then Plans. If the parent is the top itself, the name and key stand alone.
    if (isBelowTop(parent)) {
        _writeDriveSelectedResults(drivePath(parent.path, folder.fileName),
                                   drivePath(parent.id, folder.itemKey), ids);
    } else {
        _writeDriveSelectedResults(folder.fileName, folder.itemKey, ids);
    }
    // The company flag comes from the folder's own location path, the share flag from the parent's
    // id.
    _writeDriveSelectedFlags(folder.locationPath, parent.id);
    finish(Accepted);
}

void VeskFileDialog::_writeDriveSelectedResults(const QString &metaPath, const QString &metaIdPath,
                                                const QString &metaIds)
{
    // The three values are written together each time, so that none is left from an earlier choice
    // of another kind.
    m_params->setValue(TevDriveSelectedItemMetaPath, metaPath);
    m_params->setValue(TevDriveSelectedItemMetaIdPath, metaIdPath);
    m_params->setValue(TevDriveSelectedItemMetaIds, metaIds);
}

void VeskFileDialog::_writeDriveSelectedFlags(const QString &locationPath, const QString &id)
{
    // Both flags are plain searches for a piece of text anywhere in the path or id, not
    // comparisons of whole sections.
    m_params->setValue(TevDriveSelectedItemIsCompany, locationPath.contains(companyWord()));
    m_params->setValue(TevDriveSelectedItemIsShare, id.contains(shareVirtualPath()));
    m_params->setValue(TevDriveSelectedItemIsSharePath, shareFolderName());
}
