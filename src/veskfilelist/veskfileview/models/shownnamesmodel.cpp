#include "shownnamesmodel.h"

#include "vesksortfilterproxymodel.h"

#include <algorithm>

namespace {

// More reads than a search for the first match makes, far fewer than a pass over a large folder.
constexpr int ReadsBeforeCopy = 1000;

} // namespace

ShownNamesModel::ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
{}

int ShownNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant ShownNamesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || row < 0 || row >= m_rowCount)
        return {};
    if (!m_names && ++m_reads > ReadsBeforeCopy)
        takeNames();
    return m_names ? m_names->at(row) : nameAt(row);
}

void ShownNamesModel::refresh()
{
    beginResetModel();
    m_rowCount = m_rows->rowCount();
    m_reads = 0;
    m_names.reset();
    endResetModel();
}

// Until the next refresh() the proxy may hold fewer rows than were announced.
QString ShownNamesModel::nameAt(int row) const
{
    return row < m_rows->rowCount() ? m_rows->itemAt(row).fileName : QString();
}

void ShownNamesModel::takeNames() const
{
    QStringList names;
    names.reserve(m_rowCount);
    const int rows = std::min(m_rowCount, m_rows->rowCount());
    for (int row = 0; row < rows; ++row)
        names.append(m_rows->itemAt(row).fileName);
    while (names.size() < m_rowCount)
        names.append(QString());
    m_names = std::move(names);
}
