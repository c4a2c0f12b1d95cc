#pragma once

#include "widgets/completionmatches.h"

class VeskSortFilterProxyModel;

// The names of the rows that the list shows, in their order, for the file-name box's completer,
// as they were at the last refresh(). Nothing is read from the rows: the names are a copy of the
// list's column of file names with the order of the rows shown, which costs a reference to each
// few thousand names however long the list is, and which a worker may read while the list changes.
//
// The names are taken at refresh(), so that the completer hears of a change of rows once, after
// it has settled, and never sees a row that has gone. Both live on the GUI thread.
class ShownNamesModel final : public OrderedNameList
{
    Q_OBJECT

public:
    explicit ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent = nullptr);
    ~ShownNamesModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    OrderedNames orderedNames() const override { return m_names; }

    // The list's rows, or their names, have changed: the completer forgets what it had found.
    void refresh();

private:
    const VeskSortFilterProxyModel *const m_rows;
    OrderedNames m_names;
};
