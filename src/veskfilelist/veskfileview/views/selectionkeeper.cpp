/*
 * Copies the selected file just before the proxy resets and searches the new rows for it just
 * after. A copy is needed because indexes and item pointers into the old rows do not outlast the
 * reset. It is held only between the two signals.
 */
#include "selectionkeeper.h"

#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "widgets/selectedindexes.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>

#include <utility>

namespace {

// Under another name it does not count, since the name box still holds the old one.
bool isSameFile(const FileInfo &a, const FileInfo &b)
{
    return a.kind == b.kind && a.fileName == b.fileName && a.filePath() == b.filePath()
           && a.details->fileId == b.details->fileId;
}

} // namespace

SelectionKeeper::SelectionKeeper(QAbstractItemView *view, QAbstractProxyModel *proxy,
                                 const QAbstractItemModel *list)
    : QObject(view)
    , m_view(view)
    , m_proxy(proxy)
    , m_list(list)
{
    connect(proxy, &QAbstractItemModel::modelAboutToBeReset, this, &SelectionKeeper::remember);
    connect(proxy, &QAbstractItemModel::modelReset, this, &SelectionKeeper::restore);
}

void SelectionKeeper::remember()
{
    if (m_proxy->sourceModel() != m_list)
        return;
    const QModelIndex index = SelectedIndexes(m_view->selectionModel()->selection()).first();
    if (const FileInfo *item = VeskAbstractListContentModel::itemOf(index))
        m_selected = *item;
}

void SelectionKeeper::restore()
{
    // Taken out before any return, so that a later reset cannot find an old file here.
    const std::optional<FileInfo> selected = std::exchange(m_selected, std::nullopt);
    // If the proxy has another source by now, the file is dropped without selectionLost().
    if (!selected || m_proxy->sourceModel() != m_list)
        return;

    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        const FileInfo *item = VeskAbstractListContentModel::itemOf(index);
        // A row that is the same file but no longer available is passed over, so its selection
        // counts as lost.
        if (item && item->available && isSameFile(*item, *selected)) {
            const QSignalBlocker blocker(m_view->selectionModel());
            m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // Reached only if a file had been selected; a reset without a selection ends above.
    emit selectionLost();
}
