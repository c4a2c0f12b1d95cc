#pragma once

#include <QSortFilterProxyModel>

// Shows the folders, and the files whose name or second suffix matches the filter expression.
class VThirdCloudFileTableProxyModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QMap<int, QVariant> itemData(const QModelIndex &index) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
