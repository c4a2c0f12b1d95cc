#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <optional>

class VeskSortFilterProxyModel;

// The names of the rows that the list shows, in their order, for the file-name box's completer.
// A change of rows copies nothing: a few names are read from the list's proxy as they are asked
// for. The completer reads every name for each letter typed, and a read through the proxy costs
// twice one from a list, so the first such pass after a change takes a copy, which the next
// change drops.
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
    QString nameAt(int row) const;
    void takeNames() const;

    const VeskSortFilterProxyModel *const m_rows;
    int m_rowCount = 0;
    mutable int m_reads = 0;
    mutable std::optional<QStringList> m_names;
};
