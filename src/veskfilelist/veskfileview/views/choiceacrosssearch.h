#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QVector>

class QAbstractItemView;
class VeskSortFilterProxyModel;

// Keeps the rows chosen in a folder while search results take the folder's place in the view, and
// gives them back once the folder is shown again: selected, the current one current and in view.
// They are held as rows of the folder's own list, which the search leaves in place, so a relisting
// of the folder meanwhile moves them with their files, and a row that has gone is not given back.
// A choice too wide to be worth holding row by row is held by its current row alone. GUI thread.
class ChoiceAcrossSearch final : public QObject
{
    Q_OBJECT

public:
    // The view shows the proxy, whatever list is below it.
    ChoiceAcrossSearch(QAbstractItemView *view, const VeskSortFilterProxyModel *proxy,
                       QObject *parent);

    // The view shows the folder's list now.
    void keep();
    void forget();
    bool isKept() const { return m_current.isValid(); }
    // The view shows the folder's list again. Waits while the proxy has still to show its rows.
    void giveBack();

private:
    // More selected rows than this are not held one by one.
    static constexpr int MostRowsKept = 1000;

    QAbstractItemView *const m_view;
    const VeskSortFilterProxyModel *const m_proxy;
    // Of the list below the proxy; the rows in the order of the selection, which the name box
    // follows.
    QPersistentModelIndex m_current;
    QVector<QPersistentModelIndex> m_rows;
};
