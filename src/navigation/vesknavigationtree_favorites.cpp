// Pinning and unpinning. The model shows a new pin when the recent-files library reports it.

#include "vesknavigationtree.h"

#include "locations/vesklocationlistspecialmodel.h"
#include "locations/vesklocationlistview.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskfileview/menus/vesklocationlistmenu.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"
#include "widgets/vesktoastmanager.h"

#include <vyn/product.h>

using namespace VeskFileListUtil;

// Either kind needs its own identifier: a local folder its path, a cloud folder its file id. A
// request without it, or of another kind, is dropped silently.
void VeskNavigationTree::onPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                                 const QString &groupId, const QString &fileId,
                                                 int kind)
{
    if (!m_model)
        return;
    if (kind == LocalFolderKind && !path.isEmpty()) {
        pinLocalFolder(path);
    } else if (kind == CloudFolderKind && !fileId.isEmpty()) {
        QString itemId;
        QString itemGroupId;
        splitVirtualNode(itemKey, itemId, itemGroupId);
        // The model gets the key before the library is called, so it is already in place if the
        // library reports the pin during the call.
        m_model->addPinnedKey(joinHashKey(fileId, groupId));
        VeskRecentFileProxy::instance()->setFavoriteItem(fileId, groupId, itemId, "0", "-1");
    }
}

void VeskNavigationTree::onCancelPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                                       const QString &groupId,
                                                       const QString &fileId)
{
    if (!m_model)
        return;
    // A cloud folder must match in both file id and group id; the same file id under another group
    // is a different pin.
    int row = m_model->findRow([&](const FileInfo &entry) {
        if (!isFavoriteEntry(entry))
            return false;
        if (entry.kind == LocalFolderKind)
            return entry.filePath() == path;
        return entry.kind == CloudFolderKind && entry.details->favoriteFileId == fileId
               && entry.details->groupId == groupId;
    });

    // A linked folder is pinned under the link's ids, not under those of its target.
    if (row < 0) {
        const QString linkKey = childCloudPath(myCloudVirtualId(), itemKey);
        row = m_model->findRow([&](const FileInfo &entry) {
            return entry.kind == CloudFolderKind
                   && entry.details->originType.compare("linkfolder", Qt::CaseInsensitive) == 0
                   && entry.details->itemKey.compare(linkKey, Qt::CaseInsensitive) == 0;
        });
    }
    // With no match the row is still -1, so the index is invalid. removeFavoriteEntry() then reads
    // a default entry and returns if that has no key or no row can be removed.
    removeFavoriteEntry(m_model->index(row));
}

void VeskNavigationTree::pinLocalFolder(const QString &path)
{
    if (m_model->isFavoriteFull()) {
        showFavoriteLimitToast();
        return;
    }
    VeskRecentFileProxy *library = VeskRecentFileProxy::instance();
    // A folder that already has a record loses it first, so the record added below, with the
    // folder type and the user's choice set, takes its place.
    m_model->addPinnedKey(path);
    if (library->containsRecord(path))
        library->removeRecentRecord(path);

    const std::pair<RecordParamKey, QVariant> fields[] = {
        {RecordParamKey::AppType, QString()},
        {RecordParamKey::Type, int(LocalFolderRecord)},
        {RecordParamKey::Path, path},
        {RecordParamKey::Fixed, false},
        {RecordParamKey::UserChosen, true},
        {RecordParamKey::Starred, false},
        {RecordParamKey::FixedTime, QDateTime()},
    };
    QVariantMap record;
    for (const auto &[key, value] : fields)
        record.insert(library->getRecordParamKey(key), value);
    library->addRecentRecord(record);
}

void VeskNavigationTree::removeFavoriteEntry(const QModelIndex &index)
{
    // A copy, because the row is gone by the time the ids in its details are needed for the
    // library.
    const FileInfo entry = m_model->items().value(index.row());
    const QString key = FavoriteOrder::keyOf(entry);
    if (key.isEmpty() || !m_model->removeRow(index.row()))
        return;

    VeskRecentFileProxy *library = VeskRecentFileProxy::instance();
    // Reached only once the row is really removed; if the model refuses, neither the key nor the
    // library's records are touched.
    m_model->addUnpinnedKey(key);
    if (entry.kind == LocalFolderKind) {
        library->removeRecentRecord(key);
    } else {
        // A cloud pin is undone twice: the favorite is cancelled by its ids, and the library's
        // record is removed by the key.
        library->cancelFavoriteItem(entry.details->favoriteId, entry.details->favoriteFileId,
                                    entry.details->groupId);
        library->removeFavoriteRecord(key);
    }
    m_model->removeEmptyFavoriteTitle();

    // A save dialog has no recent list to go to.
    const int recentRow = m_model->rowOfIdentifier(LocationIdentifier::RecentVisit);
    // The row is looked up only after the removals, since they shift what lies below: taking out
    // row 3 moves an entry from row 5 to row 4.
    if (vyn::product::isOverseasVersion() && recentRow >= 0) {
        makeCurrent(recentRow);
        onEntryClickedByUser(m_model->index(recentRow));
    }
}

void VeskNavigationTree::onItemCustomContextMenuRequested(const QPoint &pos)
{
    const QModelIndex index = m_listView->indexAt(pos);
    const FileInfo entry = m_model->items().value(index.row());
    if (!isFavoriteEntry(entry) || entry.grouped)
        return;

    // Made once and connected once. Connecting at every popup would run the removal several times
    // for one click.
    if (!m_locationMenu) {
        m_locationMenu = new VeskLocationListMenu(this);
        connect(m_locationMenu, &VeskLocationListMenu::sigActionDelete, this,
                &VeskNavigationTree::removeFavoriteEntry);
    }
    // The one menu serves every pin, so it is told the entry anew before each popup.
    m_locationMenu->setCurrentIndex(index);
    m_locationMenu->popupAtCursor();
}

void VeskNavigationTree::showFavoriteLimitToast()
{
    // Without a content column there is nowhere to show the message, but pinLocalFolder() still
    // refuses the pin.
    if (m_contentWidget)
        showErrorToast(tr("Items of Favorite are limited. Can not add any more."), m_contentWidget);
}
