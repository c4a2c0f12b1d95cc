/*
 * Tracks which folder is shown, local or cloud, along with the history of visited folders and the
 * row to select once its rows are there. requestLocation() and moveInHistory() both go through
 * switchLocation(), which rebuilds the record of the folder, swaps path and identifier and then
 * emits locationResetInform(); only the former appends to the history. An empty identifier marks a
 * local location, and most decisions between local and cloud rest on it. The record built on a
 * switch is provisional for a cloud folder: onCloudLocationInfoChanged() replaces it when the
 * folder has loaded, and title() and the drag payload follow. The rest makes records and free
 * names for new items and sets the drag and drop rules.
 */
#include "veskfilelistcontentmodel.h"

#include "cloud/veskcontentmodelcloudlogic.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodellocallogic.h"

#include <brulite/vdrawhelper.h>

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <utility>

using namespace VeskFileListUtil;

namespace {

// Bounds the search in uniqueItemName(), which gives up with an empty name after this number.
constexpr int HighestNameNumber = 99;

// The parent goes into `path` for a local file but into the details for a cloud file, which gets
// no file path, network or link data at all.
void fillNewFileInfo(FileInfo &record, int kind, const QString &name, const QString &parentPath)
{
    record.kind = kind;
    record.fileName = record.displayName = name;
    record.accessTime = record.modifyTime = QDateTime::currentDateTimeUtc();
    record.modifyTimeText = formatRelativeTime(record.modifyTime);
    if (kind == LocalFileKind) {
        record.path = parentPath;
        // Has to come before the lines below, which read filePath() back for the network check,
        // the shortcut target and the icon.
        record.setFilePath(childPath(parentPath, name));
        record.networkPath = isNetworkPath(record.filePath());
        record.linkTarget = shortcutTarget(record.filePath());
        record.linkTargetName = fileNameOf(record.linkTarget);
    } else {
        record.details.edit().locationPath = parentPath;
    }
    // A cloud file has no local path, so its bare name is passed and the icon can only follow from
    // that.
    record.icon = VDrawHelper::loadIcon(QFileInfo(kind == LocalFileKind ? record.filePath() : name),
                                        true, false);
    if (record.icon.isNull())
        record.icon = fileIcon(record.details->appType, name, false);
}

} // namespace

VeskFileListContentModel::VeskFileListContentModel(QObject *parent,
                                                   provider::VeskViewConfigProvider *provider)
    : VeskAbstractListContentModel(parent, provider)
    , m_localLogic(new VeskContentModelLocalLogic(this))
    , m_cloudLogic(new VeskContentModelCloudLogic(this))
{
    connect(m_cloudLogic, &VeskContentModelCloudLogic::loginStateChanged, this,
            &VeskFileListContentModel::onCloudLoginStateChanged);
    connect(m_cloudLogic, &VeskContentModelCloudLogic::cloudDirLoadSuccessed, this,
            &VeskFileListContentModel::onCloudLocationInfoChanged);
}

// Both parts must match exactly; the same path with another identifier is another location.
bool VeskFileListContentModel::isCurrentLocation(const QString &path, const QString &id) const
{
    return path == m_currentPath && id == m_currentId;
}

// An empty path changes nothing, not even the pending selection. Asking for the current location
// again drops the pending selection but adds no history entry, because switchLocation() then
// returns false.
void VeskFileListContentModel::requestLocation(const QString &path, const QString &id, bool flag,
                                               bool record)
{
    if (path.isEmpty())
        return;
    clearPendingSelection();
    // switchLocation() stands first in the condition because it must run even when the history is
    // off or `record` is false.
    if (switchLocation(path, id) && m_historyEnabled && record)
        m_history.append({path, id, {}, {}, flag});
}

// False when it was the current location already.
bool VeskFileListContentModel::switchLocation(const QString &path, const QString &id)
{
    // Rebuilt even when the location stays the same, and before the signal, so that a receiver
    // that asks for title() gets the new one.
    m_currentLocation = locationRecord(path, id);
    if (isCurrentLocation(path, id))
        return false;
    // Both members change before the signal goes out, so receivers never see the new path with the
    // old identifier.
    const QString oldPath = std::exchange(m_currentPath, path);
    const QString oldId = std::exchange(m_currentId, id);
    emit locationResetInform(oldPath, oldId, currentLocationPath(), currentLocationId());
    return true;
}

// The identifier alone decides the kind. It looks at the strings and asks for a drive's name, but
// does not load the folder, so a cloud record holds only path, key and name.
FileInfo VeskFileListContentModel::locationRecord(const QString &path, const QString &id) const
{
    FileInfo record;
    if (!id.isEmpty()) {
        record.kind = CloudFolderKind;
        record.details.edit().locationPath = path;
        record.details.edit().itemKey = id;
        record.fileName = record.displayName = path.section(displayPathSeparator(), -1);
        return record;
    }

    record.kind = LocalFolderKind;
    record.setFilePath(path);
    record.networkPath = isNetworkPath(path);
    // Skipping empty sections lets a trailing separator pass: "C:/Users/Docs/" gives "Docs", and
    // "D:/" gives "D:". A UNC path is split at backslashes instead.
    record.fileName = path.section(isUncPath(path) ? '\\' : '/', -1, -1, QString::SectionSkipEmpty);
    // Only a drive root is looked up. If no drive name is found, the name cut from the path is
    // shown.
    const QString driveName = isDriveRoot(path) ? m_localLogic->driveDisplayName(path) : QString();
    record.displayName = driveName.isEmpty() ? record.fileName : driveName;
    return record;
}

// A local parent is worked out from the path alone and leaves `id` empty, as fits a local
// location. For a cloud folder both path and `id` are filled in from the current pair.
QString VeskFileListContentModel::parentLocation(QString &id, bool &flag) const
{
    id.clear();
    flag = false;
    if (m_currentId.isEmpty())
        return VeskContentModelLocalLogic::parentPath(m_currentPath);
    QString path;
    VeskContentModelCloudLogic::cloudParentLocation(m_currentPath, m_currentId, path, id);
    return path;
}

QString VeskFileListContentModel::parentLocationPath() const
{
    QString id;
    bool flag = false;
    return parentLocation(id, flag);
}

// locationRecord() sets no virtual type, so after a switch the answer may change once
// onCloudLocationInfoChanged() has stored the loaded folder.
bool VeskFileListContentModel::isInShareLocation() const
{
    const int type = m_currentLocation.details->virtualType;
    return !m_currentId.isEmpty()
           && (type == CloudVirtualType::Shares || type == CloudVirtualType::SharedToMe
               || type == CloudVirtualType::SharedByMe);
}

// Copies the texts out of the row, so they outlast the reset that opening the folder brings. An
// invalid index keeps the earlier values.
void VeskFileListContentModel::setCurrentLocationMeta(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const auto text = [&index](int role) { return index.data(role).toString(); };
    // Filled by position: the order must stay that of the fields in LocationMeta, with `valid`
    // last.
    m_currentMeta = {text(FileIdRole),
                     text(ItemGroupIdRole),
                     text(GroupIdRole),
                     text(FileNameRole),
                     text(ItemKeyRole),
                     text(LocationPathRole),
                     true};
}

// Repeats the current location with an empty old one, for receivers that need the state without a
// switch.
void VeskFileListContentModel::announceState()
{
    emit locationResetInform({}, {}, m_currentPath, m_currentId);
}

// The counterpart with an empty new location. The members keep their values, so announceState()
// can bring the same location back.
void VeskFileListContentModel::announceLeave()
{
    emit locationResetInform(m_currentPath, m_currentId, {}, {});
}

// Logging in needs nothing here; logging out takes the cloud entries from the history, while the
// current location stays as it is.
void VeskFileListContentModel::onCloudLoginStateChanged(bool loggedIn)
{
    if (!loggedIn)
        m_history.removeCloudEntries();
}

// Replaces the record only. Path and identifier stay, and no signal is emitted.
void VeskFileListContentModel::onCloudLocationInfoChanged(const FileInfo &folder)
{
    m_currentLocation = folder;
}

// The offset counts from the current entry, -1 being the one before and 1 the one after. Looking
// does not move the history.
QString VeskFileListContentModel::historyEntry(int offset, QString &id, bool &flag) const
{
    const HistoryEntry *entry = m_history.peek(offset);
    if (!entry)
        return {};
    id = entry->id;
    flag = entry->flag;
    return entry->path;
}

QString VeskFileListContentModel::previousHistoryEntry(QString &id, bool &flag) const
{
    return historyEntry(-1, id, flag);
}

QString VeskFileListContentModel::nextHistoryEntry(QString &id, bool &flag) const
{
    return historyEntry(1, id, flag);
}

QString VeskFileListContentModel::previousHistoryPath() const
{
    const HistoryEntry *entry = m_history.peek(-1);
    return entry ? entry->path : QString();
}

QString VeskFileListContentModel::nextHistoryPath() const
{
    const HistoryEntry *entry = m_history.peek(1);
    return entry ? entry->path : QString();
}

// Goes through switchLocation() and not requestLocation(), which would append the visited entry
// again. Two steps back are passed on as move(-2).
void VeskFileListContentModel::moveInHistory(bool forward, int steps)
{
    if (!m_historyEnabled || !m_history.current())
        return;
    m_history.move(forward ? steps : -steps);
    // A copy, since receivers of the signal from switchLocation() may change the history while the
    // entry is still needed below.
    const HistoryEntry entry = *m_history.current();
    switchLocation(entry.path, entry.id);
    // Set after the switch, so that it is the last word on what to select. The entry keeps no item
    // key, so name and selection key must do.
    setPendingSelection(entry.selectedName, {}, entry.selectedKey);
}

// With all three empty the entry keeps the selection noted before. The item key is not stored in
// the history; it only reaches the pending selection.
void VeskFileListContentModel::updateCurrentHistoryEntry(const QString &name,
                                                         const QString &itemKey,
                                                         const QString &selectionKey)
{
    HistoryEntry *entry = m_history.current();
    if (!entry || (name.isEmpty() && itemKey.isEmpty() && selectionKey.isEmpty()))
        return;
    entry->selectedName = name;
    entry->selectedKey = selectionKey;
    if (m_restoreSelection)
        setPendingSelection(name, itemKey, selectionKey);
    else
        clearPendingSelection();
}

// The new selection is stored in either case; the result only tells whether any part differs from
// the old one.
bool VeskFileListContentModel::setPendingSelection(const QString &name, const QString &itemKey,
                                                   const QString &selectionKey)
{
    const Selection old = std::exchange(m_pendingSelection, {name, itemKey, selectionKey});
    return old.name != name || old.itemKey != itemKey || old.selectionKey != selectionKey;
}

QModelIndex VeskFileListContentModel::pendingSelectionIndex() const
{
    const Selection &wanted = m_pendingSelection;
    if (wanted.name.isEmpty() && wanted.itemKey.isEmpty() && wanted.selectionKey.isEmpty())
        return {};
    // rowsNamed() narrows the rows down and the full comparison decides. An empty key matches any
    // row, so keys tell apart rows of the same name, and the first match wins. The selection stays
    // pending, so the search can be repeated after more rows arrive.
    for (const int row : rowsNamed(wanted.name)) {
        const FileInfo &info = m_rows.at(row);
        if (info.fileName == wanted.name
            && (wanted.itemKey.isEmpty() || info.details->itemKey == wanted.itemKey)
            && (wanted.selectionKey.isEmpty() || info.details->selectionKey == wanted.selectionKey))
            return index(row);
    }
    return {};
}

// The two logic classes fill folders, fillNewFileInfo() fills files, and a record of another kind
// is left untouched.
void VeskFileListContentModel::fillNewItemInfo(FileInfo &record, int kind, const QString &name,
                                               const QString &parentPath) const
{
    switch (kind) {
    case LocalFolderKind:
        VeskContentModelLocalLogic::fillFolderItem(record, name, parentPath);
        // Set after the fill, so that these values hold whatever it put there.
        record.locationEntryFlag = record.capabilityFlag1 = false;
        break;
    case CloudFolderKind:
        VeskContentModelCloudLogic::fillNewItemInfo(record, name, parentPath);
        record.locationEntryFlag = false;
        record.capabilityFlag1 = true;
        break;
    case LocalFileKind:
    case CloudFileKind:
        fillNewFileInfo(record, kind, name, parentPath);
        break;
    default:
        break;
    }
}

QString VeskFileListContentModel::uniqueItemName(const QString &name, bool isFolder) const
{
    if (name.isEmpty() || !showsDisplayName(name))
        return name;

    // A leading dot hides a file; it starts no suffix.
    const int dot = isFolder ? -1 : name.lastIndexOf('.');
    // The number goes before the last suffix: "a.tar.gz" becomes "a.tar(1).gz", ".env" becomes
    // ".env(1)" and a folder "v1.2" becomes "v1.2(1)".
    const int numberAt = dot > 0 ? dot : name.size();
    for (int number = 1; number <= HighestNameNumber; ++number) {
        // Starts from the given name each time, so numbers do not pile up: with "a.txt" and
        // "a(1).txt" shown, the result is "a(2).txt".
        QString candidate = name;
        candidate.insert(numberAt, QStringLiteral("(%1)").arg(number));
        if (!showsDisplayName(candidate))
            return candidate;
    }
    // All numbers are taken; callers must be ready for an empty name.
    return {};
}

Qt::ItemFlags VeskFileListContentModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = VeskAbstractListContentModel::flags(index);
    const FileInfo *row = itemOf(index);
    if (!row)
        return flags;
    // `path` is the parent here, so this is a share directly below its server, such as "docs" in
    // "\\server". It cannot be dragged.
    const bool isShare = (row->kind & LocalMask) && row->networkPath && isUncServerRoot(row->path);
    // setFlag() also clears, so the base class's drag and drop flags do not survive for a row that
    // fails the test.
    flags.setFlag(Qt::ItemIsDragEnabled,
                  row->available && (row->canDrag || row->canDragOut) && !isShare);
    flags.setFlag(Qt::ItemIsDropEnabled, row->kind & FolderLikeMask);
    return flags;
}

// Qt would stream the icon and the font of every dragged row, and nothing reads them.
QMap<int, QVariant> VeskFileListContentModel::itemData(const QModelIndex &) const
{
    return {};
}

QMimeData *VeskFileListContentModel::mimeData(const QModelIndexList &indexes) const
{
    QMimeData *data = VeskAbstractListContentModel::mimeData(indexes);
    // The base class may give no data, and that null is passed on.
    if (data)
        data->setData(dragMimeType(), dragPayload().toUtf8());
    return data;
}

// The dialog copies and moves nothing. So it never takes a drop: the source of a move that was
// reported done would delete the only copy of its files.
bool VeskFileListContentModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                            const QModelIndex &)
{
    if (!data || (action != Qt::CopyAction && action != Qt::MoveAction))
        return false;
    const int count = data->urls().size();
    // A single file raises no signal. Two or more dropped on this location are reported with their
    // count, and the drop is refused either way.
    if (count > 1 && isTransferAssistancePath(m_currentPath, m_currentId))
        emit sigOverCountFilesDrop(count, true);
    return false;
}

// mimeData() writes under this type and isOwnDragData() reads it, so both must take it from here.
QString VeskFileListContentModel::dragMimeType() const
{
    return QStringLiteral("application/x-vfilelistcustomcontentlist");
}

// Compared whole, since a local name may hold the separator.
bool VeskFileListContentModel::isOwnDragData(const QMimeData *data) const
{
    return data && data->data(dragMimeType()) == dragPayload().toUtf8();
}

// Built from the state at the time of the call: a drag begun before a change of location is no
// longer recognised as the model's own after it.
QString VeskFileListContentModel::dragPayload() const
{
    return QStringList{m_currentPath, m_currentId, title()}.join(dragMimeSeparator());
}
