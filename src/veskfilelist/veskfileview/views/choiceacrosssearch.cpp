/*
 * Turns the view's selection into persistent indexes of the source list, and later maps them back
 * through the proxy into a new selection. keep() has to run while the proxy still sits on the
 * folder's list, and giveBack() once it does so again. A choice is used once: giving it back
 * forgets it.
 */
#include "choiceacrosssearch.h"

#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelistview.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <utility>

namespace {

int rowCountOf(const QItemSelection &selection)
{
    int rows = 0;
    for (const QItemSelectionRange &range : selection)
        rows += range.height();
    return rows;
}

} // namespace

ChoiceAcrossSearch::ChoiceAcrossSearch(QAbstractItemView *view,
                                       const VeskSortFilterProxyModel *proxy, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_proxy(proxy)
{}

void ChoiceAcrossSearch::keep()
{
    forget();
    const QModelIndex current = VeskFileListView::currentSelectedIndex(*m_view);
    if (!current.isValid())
        return;
    m_current = m_proxy->mapToSource(current.siblingAtColumn(0));
    const QItemSelection selection = m_view->selectionModel()->selection();
    // A selection of 1000 rows is held row by row, one of 1001 by its current row.
    if (rowCountOf(selection) > MostRowsKept) {
        m_rows = {m_current};
        return;
    }
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            m_rows.append(m_proxy->mapToSource(m_proxy->index(row, 0)));
    }
}

void ChoiceAcrossSearch::forget()
{
    m_current = QPersistentModelIndex();
    m_rows.clear();
}

void ChoiceAcrossSearch::giveBack()
{
    // Mapping through a proxy that has no rows yet would find nothing and lose the choice, so it
    // stays kept for a later call.
    if (!isKept() || (m_proxy->isOrdering() && m_proxy->rowCount() == 0))
        return;
    QItemSelection selection;
    for (const QPersistentModelIndex &row : std::as_const(m_rows)) {
        if (const QModelIndex shown = m_proxy->mapFromSource(row); shown.isValid())
            selection.select(shown, shown);
    }
    const QModelIndex current = m_proxy->mapFromSource(m_current);
    // Forgotten even if the current row is no longer shown; the other rows are then not selected
    // either.
    forget();
    if (!current.isValid())
        return;
    QItemSelectionModel *selectionModel = m_view->selectionModel();
    // Moves the current index without selecting it, so that select() below alone decides what is
    // selected.
    selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection,
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(current);
}
