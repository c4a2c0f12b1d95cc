// Loading a folder, changing its items, and the lists that the navigation asks for.

#include "veskcontentmodelcloudlogic.h"

#include "cloudconversion.h"
#include "cloudrows.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"
#include "veskfilelist/rowidentity.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "widgets/vreferencedtimer.h"

#include <vyn/product.h>

#include <QSet>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

constexpr int DownloadEffectIntervalMs = 20;
constexpr int CancelStateIntervalMs = 1000;

VeskCloudProxy *cloud()
{
    return VeskCloudProxy::instance();
}

bool isOwnDocumentsRoot(const FileInfo &location)
{
    // Either the path or the key is enough, and case doesn't matter.
    return location.details->locationPath.compare(myCloudDocumentName(), Qt::CaseInsensitive) == 0
           || location.details->itemKey.compare(myCloudVirtualId(), Qt::CaseInsensitive) == 0;
}

// These have entries of their own in the navigation, or none at all.
bool isHiddenAtRoot(const VeskCloudFileItemInfo &item)
{
    using namespace CloudVirtualType;
    const int type = item.virtualType;
    return type == ShareLinks || type == SharedToMe || type == SharedByMe || type == RecycleBin
           || type == Starred || (type >= FirstServiceFolder && type <= LastServiceFolder);
}

bool isHiddenBelowRoot(const VeskCloudFileItemInfo &item, bool enterprise)
{
    // An empty or non-numeric file id also converts to 0, so on enterprise builds an item with
    // neither an origin type nor a usable file id is left out.
    return item.virtualType == CloudVirtualType::CompanySpecialGroup
           || (enterprise && item.originType.isEmpty() && item.fileId.toULongLong() == 0);
}

// Nothing can be saved into the roaming folder of the company's documents.
void dropRoamingFolder(FileInfoList &rows)
{
    const auto roaming = std::find_if(rows.begin(), rows.end(), [](const FileInfo &row) {
        return row.details->virtualType == CloudVirtualType::Roaming;
    });
    // The folder may be absent, and erasing end() is undefined, hence the test. Only the first
    // match goes.
    if (roaming != rows.end())
        rows.erase(roaming);
}

QString orDefault(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

VeskContentModelCloudLogic::VeskContentModelCloudLogic(VeskAbstractListContentModel *model)
    : QObject(model)
    , m_model(model)
    , m_downloadEffectTimer(new VReferencedTimer(this))
    , m_cancelStateTimer(new VReferencedTimer(this))
{
    // Registered under this name so that the list can travel through queued connections.
    qRegisterMetaType<CompanyInfoList>("CompanyInfoList");

    using Self = VeskContentModelCloudLogic;
    m_downloadEffectTimer->setInterval(DownloadEffectIntervalMs);
    m_cancelStateTimer->setInterval(CancelStateIntervalMs);
    connect(m_downloadEffectTimer, &QTimer::timeout, this, &Self::onDownloadStartEffectUpdate);
    connect(m_cancelStateTimer, &QTimer::timeout, this, &Self::onCheckUpDownCancelBtnUsableState);

    connect(cloud(), &VeskCloudProxy::userLoginStatusChange, this, &Self::onUserLoginStatusChange);
    connect(cloud(), &VeskCloudProxy::recentFileStateChanged, this, &Self::onFileCloudStateChanged);
    connect(cloud(), &VeskCloudProxy::downloadFileFromCloudStarted, this,
            &Self::onFileDownloadStarted);
    connect(cloud(), &VeskCloudProxy::cancelSyncTaskFinished, this,
            &Self::onCancelCloudSyncTaskFinished);
    connect(cloud(), &VeskCloudProxy::sig_notifyFileThumbnail, this,
            &Self::slot_notifyFileThumbnail);
    // The slot is given as text, so renaming onCloudProxyNotify() compiles but breaks the
    // notification. The destructor withdraws the receiver again.
    cloud()->addNotifyReceiver(this, "onCloudProxyNotify");
}

VeskContentModelCloudLogic::~VeskContentModelCloudLogic()
{
    cloud()->removeNotifyReceiver(this);
}

bool VeskContentModelCloudLogic::isLogined()
{
    return VeskCloudProxy::isLogined();
}

void VeskContentModelCloudLogic::onUserLoginStatusChange(bool loggedIn)
{
    // The dispatcher has forgotten every request, and the listings asked for these with them.
    m_changesInDoubt.clear();
    // One list for each kind of change. Answers are matched to changes by their order, so an entry
    // left from the old login would be taken for the new user's first change of that kind.
    for (QList<Change> &awaited : m_changesAwaited)
        awaited.clear();
    emit loginStateChanged(loggedIn);
}

void VeskContentModelCloudLogic::deleteRoamingRecord(const QString &fileId)
{
    cloud()->delRoamingFileRecord(fileId, false);
}

void VeskContentModelCloudLogic::updateCompanyDocNoLandFlag()
{
    cloud()->updateCompanyDocNoLandFlag();
}

QString VeskContentModelCloudLogic::joinCloudPath(const QString &parent, const QString &child)
{
    // Without a parent the child stands alone, with no separator in front.
    return parent.isEmpty() ? child : childCloudPath(parent, child);
}

void VeskContentModelCloudLogic::cloudParentLocation(const QString &path, const QString &keyPath,
                                                     QString &parentPath, QString &parentKeyPath)
{
    // An empty path has no parent: the key is handed back unchanged, and parentPath keeps what the
    // caller had in it.
    if (path.isEmpty()) {
        parentKeyPath = keyPath;
        return;
    }
    // The list of companies is no folder, so a company is the top of its area.
    const bool isCompany =
        keyPath.startsWith(companiesVirtualId()) && keyPath.count(CloudPathSeparator) < 2;
    // A key that starts with the companies' id and has one separator is a company; one level
    // deeper it has two and gets a parent as usual. A path without a separator is the top of its
    // area too.
    if (isCompany || !path.contains(CloudPathSeparator)) {
        parentKeyPath.clear();
        return;
    }
    // Path and key each lose their last part, so they must be equally deep: with / as the
    // separator, A/B/C becomes A/B and k1/k2/k3 becomes k1/k2.
    parentPath = path.section(CloudPathSeparator, 0, -2);
    parentKeyPath = keyPath.section(CloudPathSeparator, 0, -2);
}

FileInfo VeskContentModelCloudLogic::cloudItemToFileInfo(const VeskCloudFileItemInfo &item,
                                                         const QString &locationPath)
{
    return CloudRowBuilder(locationPath).build(item);
}

void VeskContentModelCloudLogic::fillNewItemInfo(FileInfo &record, const QString &name,
                                                 const QString &locationPath)
{
    // The row gets no item key here. Until the service has made the folder,
    // onCloudCreateFolderFinished() can find the row only by its file name.
    record.kind = CloudFolderKind;
    record.fileName = name;
    record.displayName = name;
    record.details.edit().locationPath = locationPath;
    record.accessTime = QDateTime::currentDateTime();
    // Both times come from one reading of the clock, so a new row doesn't differ in them.
    record.modifyTime = record.accessTime;
    record.modifyTimeText = formatRelativeTime(record.modifyTime);
    record.icon = defaultFolderIcon();
}

const FileInfo &VeskContentModelCloudLogic::currentLocation() const
{
    // The pointer is dereferenced unchecked: the model must have a current location whenever this
    // or one of its callers runs.
    return *m_model->currentLocationInfo();
}

QString VeskContentModelCloudLogic::currentCloudPath() const
{
    return currentLocation().details->locationPath;
}

bool VeskContentModelCloudLogic::isInCurrentFolder(const VeskCloudFileItemInfo &info) const
{
    // Item ids are compared together with the group, and both must match. A linked folder is
    // placed by itemGroupId, other items by groupId. A location that is no cloud folder matches
    // nothing.
    const FileInfo &location = currentLocation();
    return location.kind == CloudFolderKind
           && (info.linkFolder ? info.itemGroupId : info.groupId) == location.details->groupId
           && info.parentId == location.details->itemId;
}

void VeskContentModelCloudLogic::loadCloudDir(const QString &path, const QString &itemKey)
{
    if (path.isEmpty() || itemKey.isEmpty())
        return;
    // Recorded before the request goes out, because onLoadCloudDirFinished() drops each answer
    // whose key is not the one requested last.
    m_requestedPath = path;
    m_requestedKey = itemKey;
    // The kept edits belong to the folder shown. Asking for the same folder again keeps them for
    // the replay; going to another one drops them.
    if (!isShown(itemKey))
        m_edits.clear();
    // A false return means that no answer will come, so the failure has to be reported from here.
    if (cloud()->loadCloudFileItem(path, itemKey, this, "onLoadCloudDirFinished"))
        return;

    // Queued, so that the caller gets control back before the failure signal. By then another
    // folder may have been requested, and the key test keeps this failure from being taken for
    // that one's.
    QMetaObject::invokeMethod(
        this,
        [this, itemKey] {
            if (itemKey == m_requestedKey)
                emit cloudDirLoadFailed();
        },
        Qt::QueuedConnection);
}

void VeskContentModelCloudLogic::clearRequestedDir()
{
    // With the key empty, answers still under way are dropped when they arrive.
    m_requestedKey.clear();
    m_edits.clear();
}

void VeskContentModelCloudLogic::keepEdit(const QString &goneIdentity, const FileInfo &cameRow)
{
    // Edits are needed only while a listing is out that may have been read before the change; with
    // none out, there is nothing to replay them on.
    if (!m_shownFolderKey.isEmpty() && cloud()->isListing(m_shownFolderKey))
        m_edits.keep(goneIdentity, cameRow);
}

void VeskContentModelCloudLogic::onLoadCloudDirFinished(bool ok, const QString &key,
                                                        const VeskCloudFileItemInfo &folder,
                                                        const VeskCloudFileItemInfoList &items,
                                                        bool incremental)
{
    // The test for an empty key is needed as well: after clearRequestedDir() the requested key is
    // empty, and an empty key in an answer would match it.
    if (key.isEmpty() || key != m_requestedKey)
        return;
    // A new listing of the folder shown is merged with its rows, so that the row that the user
    // chose, and the name that it put in the box, stay while its item does; what the user changed
    // there meanwhile is replayed on it first, for as long as a listing that may have been read
    // before is out.
    const bool relisting =
        !incremental && ok && isShown(key) && m_model->mergesAtOnce(int(items.size()));
    // A failed full listing clears the rows too, since relisting requires ok. A failed increment
    // leaves the rows already shown.
    if (!incremental && !relisting)
        m_model->clearItems();
    if (!ok) {
        m_edits.clear();
        emit cloudDirLoadFailed();
        return;
    }

    if (vyn::product::isWin10TevDriveModeOn())
        cloud()->notifyCloudFolderBrowseMessage(folder, nullptr, {});
    // Emitted before the rows are built, because collectFileInfos() reads the model's current
    // location: a listener that moves the location to this folder must have done so by the time
    // the signal returns.
    if (!incremental)
        emit cloudDirLoadSuccessed(cloudItemToFileInfo(folder, m_requestedPath));

    // An increment may repeat items that are already shown, so these are filtered out by item key.
    // The edits are replayed last, on the finished rows.
    const FileInfoList rows =
        m_edits.replayedOn(collectFileInfos(folder, incremental ? notShownYet(items) : items));
    // Two keys are kept for one folder: m_shownKey, the key of the request, is compared in
    // isShown(), and this one is what isListing() is asked about.
    m_shownFolderKey = folder.itemKey;
    if (!cloud()->isListing(folder.itemKey))
        m_edits.clear();
    // An increment without new rows ends here, but an empty full listing goes on, so that the
    // empty folder still becomes the one shown and itemsAdded() is emitted for it.
    if (incremental && rows.isEmpty())
        return;
    if (relisting)
        m_model->mergeItems(rows);
    else
        m_model->appendItems(rows, false);
    m_shownKey = key;
    emit itemsAdded(rows);
    requestImageThumbnails();
}

// The model may have been filled by another source since.
bool VeskContentModelCloudLogic::isShown(const QString &key) const
{
    // The last row shows whether the rows are still cloud rows. An empty model never counts as
    // shown, so a folder listed as empty is next filled by appending and not by merging.
    const FileInfoList &rows = m_model->items();
    return key == m_shownKey && !rows.isEmpty() && (rows.constLast().kind & CloudMask);
}

VeskCloudFileItemInfoList
VeskContentModelCloudLogic::notShownYet(const VeskCloudFileItemInfoList &items) const
{
    // Collected once, so that each item costs one lookup and not a pass over all the rows.
    QSet<QString> shownKeys;
    for (const FileInfo &row : m_model->items())
        shownKeys.insert(row.details->itemKey);

    VeskCloudFileItemInfoList fresh;
    std::copy_if(
        items.begin(), items.end(), std::back_inserter(fresh),
        [&](const VeskCloudFileItemInfo &item) { return !shownKeys.contains(item.itemKey); });
    return fresh;
}

FileInfoList
VeskContentModelCloudLogic::collectFileInfos(const VeskCloudFileItemInfo &folder,
                                             const VeskCloudFileItemInfoList &items) const
{
    // Taken from the model's location and not from the folder argument, so the location must
    // already be that of the listing.
    const bool atRoot = isOwnDocumentsRoot(currentLocation());
    const bool enterprise = vyn::product::isEnterprise();
    const bool foldersOnly = isOpenDirDialog();

    CloudRowBuilder builder(currentCloudPath());
    FileInfoList rows;
    rows.reserve(items.size());
    for (const VeskCloudFileItemInfo &item : items) {
        // The root and the folders below it have different rules, and just one of them applies to
        // an item. A dialog that opens folders drops files in addition.
        const bool hidden = atRoot ? isHiddenAtRoot(item) : isHiddenBelowRoot(item, enterprise);
        if (!hidden && !(foldersOnly && item.isFile))
            rows.append(builder.build(item));
    }
    if (fileDialogType() == SaveDialog
        && folder.virtualType == CloudVirtualType::CompanySpecialGroup) {
        dropRoamingFolder(rows);
    }
    return rows;
}

void VeskContentModelCloudLogic::onCloudProxyNotify(VeskCloudNotifyType type,
                                                    const VeskCloudFileItemInfoList &items)
{
    if (type != VeskCloudNotifyType::ItemsRemoved)
        return;
    for (const VeskCloudFileItemInfo &item : items) {
        // A notice can concern folders other than the one shown; their items are skipped. The row
        // to remove is built in the same way as the listed ones.
        if (isInCurrentFolder(item))
            m_model->removeItem(cloudItemToFileInfo(item, currentCloudPath()));
    }
}

void VeskContentModelCloudLogic::createCloudFile(const QString &name, const QString &groupId,
                                                 const QString &parentId)
{
    if (name.isEmpty())
        return;
    const FileDetails &location = *currentLocation().details;
    cloud()->createFile(orDefault(groupId, location.groupId), orDefault(parentId, location.itemId),
                        {}, name, this, "onCloudCreateFileFinished");
}

void VeskContentModelCloudLogic::createCloudFolder(const QString &name, const QString &groupId,
                                                   const QString &parentId)
{
    const FileDetails &location = *currentLocation().details;
    const QString folderGroup = orDefault(groupId, location.groupId);
    const QString folderId = orDefault(parentId, location.itemId);
    // Booked before it is sent, so that even an immediate answer finds its change. Mind the order
    // of the ids: the item comes first in the key, the group first in the request.
    awaitChange({Change::Made, VeskCloudProxy::makeItemKey(folderId, folderGroup)});
    cloud()->createFolder(folderGroup, folderId, name, this, "onCloudCreateFolderFinished");
}

void VeskContentModelCloudLogic::onCloudCreateFolderFinished(bool ok,
                                                             const VeskCloudFileItemInfo &info)
{
    // This comes before the early return on purpose. Answers are matched by order, so a change
    // left in the books when it fails or belongs to another folder would be taken for the next one
    // of its kind.
    endChange(Change::Made, ok);
    if (!ok || !isInCurrentFolder(info))
        return;

    // The row may be there already: from a listing, or as the one in which the name was typed,
    // which stood for the folder until now.
    const FileInfo row = cloudItemToFileInfo(info, currentCloudPath());
    // The item key is tried first because it is exact, and the name only when no row has that key.
    // Only when both fail is a row inserted, which keeps the folder from appearing twice.
    if (!m_model->updateItemWhere(row, ItemKeyRole, info.itemKey)
        && !m_model->updateItemWhere(row, FileNameRole, row.fileName)) {
        m_model->insertItemSorted(row, true);
    }
    // The same row without its item key has the identity of the typed row that the real folder
    // replaces. Keeping that pair lets a listing read before the folder existed be corrected as it
    // lands.
    FileInfo unmade = row;
    unmade.details.edit().itemKey.clear();
    keepEdit(RowIdentity::keyOf(unmade), row);
    emit sig_CreateFolderFinished();
}

void VeskContentModelCloudLogic::renameCloudItem(const QModelIndex &index, const QString &newName)
{
    // An unchanged name sends nothing, which is why the row must still hold the old name when this
    // is called.
    if (!index.isValid() || newName.isEmpty() || newName == index.data(FileNameRole).toString())
        return;
    // The change is noted under the folder that holds the item, not under the item itself, since
    // it is the folder that has to be listed again when the change is in doubt.
    awaitChange({Change::Renamed, cloud()->folderKeyOf(index.data(ItemIdRole).toString(),
                                                       index.data(GroupIdRole).toString())});
    cloud()->rename(index.data(GroupIdRole).toString(), index.data(ItemIdRole).toString(),
                    index.data(FileIdRole).toString(), newName, this, "onCloudFileRenameFinished");
}

void VeskContentModelCloudLogic::renameCloudGroup(const QModelIndex &index, const QString &newName)
{
    if (!index.isValid() || newName.isEmpty() || newName == index.data(FileNameRole).toString())
        return;
    // A group's rename is not booked as a change: its answer goes straight to reportAction().
    cloud()->renameGroup(index.data(GroupIdRole).toString(), newName, this,
                         "onRenameGroupFinished");
}

void VeskContentModelCloudLogic::removeCloudItems(const QString &itemId, const QString &fileId,
                                                  const QString &groupId)
{
    // One of the two ids is enough to name the item; with neither, nothing is sent or booked.
    if (itemId.isEmpty() && fileId.isEmpty())
        return;
    awaitChange({Change::Removed, cloud()->folderKeyOf(itemId, groupId)});
    cloud()->remove(groupId, itemId, fileId, this, "onCloudFileRemoveFinished");
}

// A success needs no word: the list learns of it from the folder's next listing.
void VeskContentModelCloudLogic::reportAction(bool ok)
{
    if (!ok)
        emit cloudActionRequestFailed();
}

void VeskContentModelCloudLogic::onCloudCreateFileFinished(bool ok, const VeskCloudFileItemInfo &)
{
    reportAction(ok);
}

void VeskContentModelCloudLogic::onRenameGroupFinished(bool ok, const VeskCloudTeamItemInfo &)
{
    reportAction(ok);
}

void VeskContentModelCloudLogic::onCloudFileRenameFinished(bool ok)
{
    // The failure isn't reported through reportAction(), because the booked change has to be taken
    // out along with it.
    endChange(Change::Renamed, ok);
}

void VeskContentModelCloudLogic::onCloudFileRemoveFinished(bool ok)
{
    endChange(Change::Removed, ok);
}

void VeskContentModelCloudLogic::onUploadFileFinished(bool ok)
{
    reportAction(ok);
}

void VeskContentModelCloudLogic::loadCloudCompanyList()
{
    m_companyListDone = false;
    // When the request can't be sent, a failed answer is queued in its place. It runs the usual
    // slot, which sets m_companyListDone again; otherwise a company account would go on waiting
    // for this half.
    if (!cloud()->loadCompanyList(this, "onCloudCompanyListFinished")) {
        QMetaObject::invokeMethod(
            this, [this] { onCloudCompanyListFinished(false, {}); }, Qt::QueuedConnection);
    }
}

void VeskContentModelCloudLogic::loadCloudCompanySpecialGroup(const QString &companyId)
{
    // Both flags start as true, so a request of only one kind is complete with its own answer;
    // each load clears just its own flag.
    m_specialGroupDone = false;
    cloud()->getCorpSpecial(companyId, this, "onLoadCloudCompanySpecialGroupFinished");
}

void VeskContentModelCloudLogic::onCloudCompanyListFinished(
    bool ok, const VeskCloudCompanyItemInfoList &companies)
{
    m_companyListDone = true;
    CompanyInfoList list;
    for (const VeskCloudCompanyItemInfo &company : companies)
        list.append({company.companyId, company.companyName});
    // A failure can still bring some companies. Failed with two companies emits the list and then
    // the failure, failed with none only the failure, and a success with none an empty list.
    if (ok || !list.isEmpty())
        emit cloudCompanyAdded(list);
    if (!ok)
        emit cloudCompanyListFailed();
    reportCompanyAnswer();
}

void VeskContentModelCloudLogic::onLoadCloudCompanySpecialGroupFinished(
    bool ok, const GetCorpSpecialResult &result)
{
    m_specialGroupDone = true;
    // The first group of this type is taken. A successful answer without one emits no group and no
    // failure, but still counts as answered below.
    const auto group = std::find_if(result.groups.begin(), result.groups.end(),
                                    [](const tev::lumo::GroupInfo &entry) {
                                        return entry.type == CloudKind::CompanySpecialGroup;
                                    });
    if (!succeeded(ok, result))
        emit cloudCompanySpecialGroupFailed();
    else if (group != result.groups.end()) {
        emit cloudCompanySpecialGroupArrived({fromStdString(group->companyId),
                                              fromStdString(group->id), fromStdString(group->type),
                                              fromStdString(group->name)});
    }
    reportCompanyAnswer();
}

// A company account's locations need both answers.
void VeskContentModelCloudLogic::reportCompanyAnswer()
{
    // Any other account gets the signal after each answer, so it comes twice when both requests
    // were made. Listeners must cope with that.
    if ((m_companyListDone && m_specialGroupDone)
        || !VeskCloudSvrProxy::instance()->isCompanyAccountInMultiAccount()) {
        emit cloudCompanyListGetFinished();
    }
}

void VeskContentModelCloudLogic::requestPinLocationInfo(const QModelIndex &index, bool favoriteIds,
                                                        int count)
{
    // Refused without a signal, so the caller must not wait for pinRequestFailed() here.
    if (!index.isValid() || count != 1)
        return;
    const QString groupId = index.data(GroupIdRole).toString();
    QString fileId = index.data(FileIdRole).toString();
    // For favourites the first id that is not empty wins: the row's file id, then its favourite
    // file id, then the root's. The group may be empty in that case, whereas otherwise both ids
    // are required.
    if (favoriteIds)
        fileId =
            orDefault(fileId, orDefault(index.data(FavoriteFileIdRole).toString(), rootFileId()));
    else if (groupId.isEmpty() || fileId.isEmpty())
        return;
    cloud()->getCloudFileInfo(groupId, fileId, favoriteIds, this,
                              "onGetCloudFileInfoForPinLocFinished");
}

void VeskContentModelCloudLogic::onGetCloudFileInfoForPinLocFinished(
    bool ok, const VeskCloudFileItemInfo &info, const QString &path, const QString &keyPath)
{
    // A success without a path or a key names no place that could be pinned, so it is treated as a
    // failure.
    if (!ok || path.isEmpty() || keyPath.isEmpty()) {
        emit pinRequestFailed();
        return;
    }
    const std::string type = info.originType.toStdString();
    const bool isLinkedFile = info.isFile && isKind(type, CloudKind::Link);
    // For a linked file the name and item key are added to the path and key answered: path A and
    // file x give A, the separator and x. Other items use them as they came. A linked folder is
    // pinned with itemGroupId, the same group that isInCurrentFolder() compares.
    emit sigPinFavoriteLocRequest(isLinkedFile ? joinCloudPath(path, info.name) : path,
                                  isLinkedFile ? joinCloudPath(keyPath, info.itemKey) : keyPath,
                                  isKind(type, CloudKind::LinkFolder) ? info.itemGroupId
                                                                      : info.groupId,
                                  info.fileId, info.isFile ? CloudFileKind : CloudFolderKind);
}
