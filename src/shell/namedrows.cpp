/*
 * Turns the view's rows into persistent indexes of the source model, then asks on each look
 * whether the proxy still maps them.
 */
#include "namedrows.h"

#include "veskfilelist/veskfileview/models/plainrows.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <QAbstractProxyModel>

#include <algorithm>

namespace {

// A proxy's rows are made anew at each sort and filter pass; its source's rows stay.
QModelIndex sourceIndex(const QModelIndex &index)
{
    // An index that is not a proxy's, or is invalid, is kept as it stands.
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
    return proxy ? proxy->mapToSource(index) : index;
}

} // namespace

void NamedRows::follow(const QModelIndexList &rows)
{
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const QModelIndex &row : rows)
        m_rows.append(sourceIndex(row));
}

bool NamedRows::anyGone(const QAbstractProxyModel &shown) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [&shown](const QPersistentModelIndex &row) {
        // A removed row leaves an invalid index, so the item is tested before it is dereferenced.
        const FileInfo *item = VeskAbstractListContentModel::itemOf(row);
        return !item || !shown.mapFromSource(row).isValid() || takesNoRoom(*item);
    });
}
