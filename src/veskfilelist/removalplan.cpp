/*
 * Picks the removable items from a selection and later finds them again in a list that may have
 * changed. The constructor stores each item's source row with an identity text; rowsIn() tries
 * that row first and searches the list only for items no longer there.
 */
#include "removalplan.h"

#include "veskfileview/models/veskabstractlistcontentmodel.h"

#include <QAbstractProxyModel>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace {

// Removing a team's own record would remove the whole team.
bool isTeam(const FileInfo &item)
{
    return item.kind == CloudFolderKind && item.cloudShareFlag && !item.sharedItem;
}

// The name is part of the identity, so an item renamed in the meantime counts as gone.
QString identityOf(const FileInfo &item)
{
    if (item.kind & LocalMask)
        return item.filePath();
    // A new folder has only its name.
    return item.details->itemKey % '/' % item.details->fileId % '/' % item.fileName;
}

RemovalPlan::Transfer transferOf(const FileInfo &item)
{
    switch (item.details->fileState) {
    case CloudState::Uploading:
        return RemovalPlan::Transfer::Uploading;
    case CloudState::Downloading:
        return RemovalPlan::Transfer::Downloading;
    default:
        return RemovalPlan::Transfer::None;
    }
}

} // namespace

RemovalPlan::RemovalPlan(const QModelIndexList &indexes)
{
    m_targets.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        const auto *proxy = static_cast<const QAbstractProxyModel *>(index.model());
        const auto *model = static_cast<const VeskAbstractListContentModel *>(proxy->sourceModel());
        const int sourceRow = proxy->mapToSource(index).row();
        const FileInfo &item = model->items().at(sourceRow);
        if (!item.canDelete || item.grouped || isTeam(item))
            continue;

        m_targets.push_back({sourceRow, identityOf(item)});
        m_firstRow = std::min(m_firstRow, index.row());
        m_hasAvailableItem |= item.available;
        // The size counts skipped indexes too: an uploading item chosen beside one that cannot be
        // deleted gives AmongSeveral.
        if (const Transfer transfer = transferOf(item); transfer != Transfer::None)
            m_transfer = indexes.size() > 1 ? Transfer::AmongSeveral : transfer;
    }
}

QVector<int> RemovalPlan::rowsIn(const VeskAbstractListContentModel &model) const
{
    const FileInfoList &items = model.items();
    const int rowCount = model.rowCount();
    QVector<int> rows;
    rows.reserve(int(m_targets.size()));
    QSet<QString> moved;
    for (const auto &[row, identity] : m_targets) {
        // The list may have become shorter, so the row is checked before it is read.
        if (row < rowCount && identityOf(items.at(row)) == identity)
            rows.append(row);
        else
            moved.insert(identity);
    }
    // One pass finds all that moved and ends early once none is left. These rows follow those
    // found in place, so the result need not be sorted: {5, 1} if the second item moved up to row
    // 1.
    for (int row = 0; row < rowCount && !moved.isEmpty(); ++row) {
        if (moved.remove(identityOf(items.at(row))))
            rows.append(row);
    }
    return rows;
}
