#include "veskfilelistviewheadermodel.h"

void VeskFileListViewHeaderModel::setColumnRoles(const QList<int> &roles)
{
    m_columnRoles = roles;
    emit headerDataChanged(Qt::Horizontal, 0, roles.size() - 1);
}

int VeskFileListViewHeaderModel::columnCount(const QModelIndex &) const
{
    return m_columnRoles.size();
}

QVariant VeskFileListViewHeaderModel::headerData(int section, Qt::Orientation, int role) const
{
    if (section < 0 || section >= m_columnRoles.size())
        return {};
    if (role == SectionRole)
        return m_columnRoles.at(section);
    return role == Qt::DisplayRole ? titleOf(m_columnRoles.at(section)) : QVariant();
}

QString VeskFileListViewHeaderModel::titleOf(int columnRole)
{
    switch (columnRole) {
    case KindRole:
        return tr("Type");
    case PathRole:
        return tr("Path");
    case DisplayNameRole:
        return tr("Name");
    case SizeRole:
        return tr("Size");
    case ModifyTimeRole:
        return tr("ModifyTime");
    default:
        return {};
    }
}
