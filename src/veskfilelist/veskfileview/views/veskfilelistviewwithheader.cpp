#include "veskfilelistviewwithheader.h"

#include "veskfilelistview.h"
#include "veskfilelistviewheader.h"
#include "widgets/dpiscaling.h"

#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

#include <brulite/vlitestyle.h>

#include <QBitArray>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// At 100 %: the header's indent and its gap to the list.
constexpr int HeaderIndent = 16;
constexpr int HeaderSpacing = 4;

// Qt carries a selection through a sort by a persistent index for each row. More rows than these
// are carried as a bit for each source row, and nobody is told, since the same items stay selected.
constexpr int MostRowsCarriedByQt = 1000;

QBitArray takeLargeSelection(QItemSelectionModel &selectionModel, const QAbstractProxyModel &proxy)
{
    const QItemSelection selection = selectionModel.selection();
    int rows = 0;
    for (const QItemSelectionRange &range : selection)
        rows += range.height();
    if (rows <= MostRowsCarriedByQt)
        return {};

    QBitArray selected(proxy.sourceModel()->rowCount());
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            selected.setBit(proxy.mapToSource(proxy.index(row, 0)).row());
    }
    const QSignalBlocker quiet(selectionModel);
    selectionModel.clearSelection();
    return selected;
}

void restoreSelection(QItemSelectionModel &selectionModel, const QAbstractProxyModel &proxy,
                      const QBitArray &selected)
{
    QItemSelection selection;
    const int rows = proxy.rowCount();
    for (int row = 0, first = 0; row <= rows; ++row) {
        if (row < rows && selected.testBit(proxy.mapToSource(proxy.index(row, 0)).row()))
            continue;
        if (first < row)
            selection.append({proxy.index(first, 0), proxy.index(row - 1, 0)});
        first = row + 1;
    }
    const QSignalBlocker quiet(selectionModel);
    selectionModel.select(selection, QItemSelectionModel::Select);
}

// A long list is sorted on a worker, and its new order comes later in one layout change.
void carryThroughNextOrder(QItemSelectionModel &selectionModel, VeskSortFilterProxyModel &proxy)
{
    auto *const carrier = new QObject(&proxy);
    const auto selected = std::make_shared<QBitArray>();
    const QPointer<QItemSelectionModel> selection(&selectionModel);
    QObject::connect(&proxy, &VeskSortFilterProxyModel::orderAboutToBeApplied, carrier,
                     [&proxy, selection, selected] {
                         if (selection)
                             *selected = takeLargeSelection(*selection, proxy);
                     });
    QObject::connect(&proxy, &VeskSortFilterProxyModel::orderApplied, carrier,
                     [&proxy, selection, selected, carrier] {
                         if (selection && !selected->isEmpty())
                             restoreSelection(*selection, proxy, *selected);
                         carrier->deleteLater();
                     });
}

} // namespace

VeskFileListViewWithHeader::VeskFileListViewWithHeader(QWidget *parent)
    : QWidget(parent)
    , m_header(new VeskFileListViewHeader(Qt::Horizontal, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(HeaderIndent, 0, 0, 0));
    layout->setSpacing(dpiScaledInt(HeaderSpacing));
    layout->addWidget(m_header);
}

void VeskFileListViewWithHeader::setListView(VeskFileListView *view)
{
    m_listView = view;
    auto *corner = new QWidget(view);
    corner->setPalette(QPalette(Qt::white));
    view->setCornerWidget(corner);
    view->setHeader(m_header);
    layout()->addWidget(view);
    // The header takes no keys and shows no focus, so it is no stop of its own.
    m_header->setFocusProxy(view);

    connect(m_header, &QHeaderView::sectionResized, this,
            &VeskFileListViewWithHeader::slotHeaderChange);
    connect(m_header, &QHeaderView::sectionCountChanged, this,
            &VeskFileListViewWithHeader::slotHeaderChange);
    connect(m_header, &QHeaderView::sortIndicatorChanged, this,
            &VeskFileListViewWithHeader::slot_sortIndicatorChange);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &VeskFileListViewWithHeader::followHorizontalScroll);
}

void VeskFileListViewWithHeader::setSortEnabled(bool enabled)
{
    m_header->setSortEnabled(enabled);
}

void VeskFileListViewWithHeader::showNormalColumns()
{
    m_header->useNormalColumns();
    followSortIndicator();
}

void VeskFileListViewWithHeader::showPathColumns()
{
    m_header->usePathColumns();
    followSortIndicator();
    slotHeaderChange();
}

// While the header sorts, the rows are in the order that its arrow shows, whoever sorted them last.
void VeskFileListViewWithHeader::followSortIndicator()
{
    const auto *proxy =
        qobject_cast<VeskSortFilterProxyModel *>(m_listView ? m_listView->model() : nullptr);
    const int section = m_header->sortIndicatorSection();
    const Qt::SortOrder order = m_header->sortIndicatorOrder();
    if (proxy && m_header->isSortIndicatorShown()
        && (proxy->sortRole() != m_header->sectionRole(section) || proxy->sortColumn() != 0
            || proxy->sortOrder() != order)) {
        slot_sortIndicatorChange(section, order);
    }
}

void VeskFileListViewWithHeader::setHeaderVisible(bool visible)
{
    m_header->setVisible(visible);
}

void VeskFileListViewWithHeader::slotHeaderChange()
{
    if (m_listView)
        m_listView->scheduleLayout();
}

void VeskFileListViewWithHeader::slot_sortIndicatorChange(int section, Qt::SortOrder order)
{
    auto *proxy = qobject_cast<VeskSortFilterProxyModel *>(m_listView->model());
    if (!proxy)
        return;
    QItemSelectionModel &selection = *m_listView->selectionModel();
    const QBitArray selected = takeLargeSelection(selection, *proxy);
    proxy->setSortRole(m_header->sectionRole(section));
    proxy->sort(0, order);
    if (!selected.isEmpty())
        restoreSelection(selection, *proxy, selected);
    if (proxy->isOrdering())
        carryThroughNextOrder(selection, *proxy);
}

// A list that scrolls sideways is as wide as its header, so the two scroll pixel for pixel.
void VeskFileListViewWithHeader::followHorizontalScroll(int value)
{
    m_header->setOffset(qMax(0, value));
}
