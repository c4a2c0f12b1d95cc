#pragma once

#include "veskfilelist/fileitemroles.h"

#include <QIdentityProxyModel>

// The sections of the detail header. Each stands for an item-data role.
class VeskFileListViewHeaderModel final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    // The role for which headerData() gives a section's item-data role.
    static constexpr int SectionRole = Qt::UserRole;
    // Stands for the last section, which has no title and holds each row's buttons.
    static constexpr int ButtonsColumnRole = EntryText2Role;

    using QIdentityProxyModel::QIdentityProxyModel;

    void setColumnRoles(const QList<int> &roles);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static QString titleOf(int columnRole);

    QList<int> m_columnRoles;
};
