#pragma once

#include <QList>
#include <QModelIndexList>
#include <QPersistentModelIndex>

class QAbstractProxyModel;

// The rows whose names a selection has put into the name box. The name follows these rows and not
// their names: it goes when one of them leaves the list or is hidden there, whatever other row
// has the same name. The rows are held as persistent indexes of the list's own model, which keeps
// them as rows come and go; so a look costs a step for each row that the box names, and never a
// pass over the list. GUI thread only.
class NamedRows final
{
public:
    // Indexes of the proxy that the view shows, or of its source.
    void follow(const QModelIndexList &rows);
    void clear() { m_rows.clear(); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // One of them is no longer a row that the list shows: removed, filtered out, hidden, or of a
    // list that another has replaced. `shown` is the proxy that the view shows.
    bool anyGone(const QAbstractProxyModel &shown) const;

private:
    QList<QPersistentModelIndex> m_rows;
};
