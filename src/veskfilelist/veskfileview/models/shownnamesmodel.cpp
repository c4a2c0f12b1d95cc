/*
 * Serves a copy of the shown names as a flat list, replaced whole by refresh() and inside a reset,
 * so that rowCount() and data() answer from the same names.
 */
#include "shownnamesmodel.h"

#include "vesksortfilterproxymodel.h"

#include <utility>

ShownNamesModel::ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent)
    : OrderedNameList(parent)
    , m_rows(rows)
{}

// Once the list's rows have gone, this may be the last to hold a million names.
ShownNamesModel::~ShownNamesModel()
{
    OrderedNames::release(std::exchange(m_names, {}));
}

int ShownNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

QVariant ShownNamesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || row < 0 || row >= m_names.size())
        return {};
    return m_names.at(row);
}

void ShownNamesModel::refresh()
{
    beginResetModel();
    // The new names are in place before the old ones are released.
    OrderedNames::release(std::exchange(m_names, m_rows->shownNames()));
    endResetModel();
}
