#pragma once

#include <QAbstractListModel>

class VeskSortFilterProxyModel;

// The names of the rows that the list shows, in their order, for the file-name box's completer.
// Nothing is copied: the completer asks for the names that it needs as it needs them, and each is
// read from the row's record through the list's proxy, so a change of rows costs nothing here
// however long the list is.
//
// The row count is taken at refresh(), so that the completer hears of a change of rows once, after
// it has settled, and never sees a row that has gone. Both live on the GUI thread.
class ShownNamesModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The list's rows have changed: the completer forgets what it had found.
    void refresh();

private:
    const VeskSortFilterProxyModel *const m_rows;
    int m_rowCount = 0;
};
