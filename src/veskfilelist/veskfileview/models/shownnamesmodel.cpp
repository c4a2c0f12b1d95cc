#include "shownnamesmodel.h"

#include "vesksortfilterproxymodel.h"

ShownNamesModel::ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
{}

int ShownNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

// Until the next refresh() the proxy may hold fewer rows than were announced.
QVariant ShownNamesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || row < 0 || row >= m_rowCount)
        return {};
    return row < m_rows->rowCount() ? m_rows->itemAt(row).fileName : QString();
}

void ShownNamesModel::refresh()
{
    beginResetModel();
    m_rowCount = m_rows->rowCount();
    endResetModel();
}
