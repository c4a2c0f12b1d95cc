#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QTimer>

#include <optional>

class VeskSortFilterProxyModel;

// The names of the rows that the list shows, in their order, for the file-name box's completer.
// The completer reads every name for each letter typed, a step at a time, and a read through the
// list's proxy costs twice one from a list, so a large list is copied after each change, also a
// step at a time while the event loop is idle; names not yet copied are read through the proxy.
//
// The row count is taken at refresh(), so that the completer hears of a change of rows once, after
// it has settled, and never sees a row that has gone. Both live on the GUI thread.
class ShownNamesModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent = nullptr);
    ~ShownNamesModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The list's rows have changed: the completer forgets what it had found.
    void refresh();
    // No further step of the copy; what is asked for is read from the proxy, as before a copy.
    void stopCopying();

private:
    QString nameAt(int row) const;
    void dropCopy();
    void copyStep();
    void takeNames(int until);

    const VeskSortFilterProxyModel *const m_rows;
    int m_rowCount = 0;
    QStringList m_copied; // the first names, until all are there
    std::optional<QStringList> m_names;
    QTimer m_copyTimer; // runs between two steps of the copy
};
