#include "veskfilelistviewwithheader.h"

#include "veskfilelistview.h"
#include "veskfilelistviewheader.h"
#include "widgets/dpiscaling.h"

#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

#include <brulite/vlitestyle.h>

#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// At 100 %: the header's indent and its gap to the list.
constexpr int HeaderIndent = 16;
constexpr int HeaderSpacing = 4;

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
    proxy->setSortRole(m_header->sectionRole(section));
    proxy->sort(0, order);
}

// A list that scrolls sideways is as wide as its header, so the two scroll pixel for pixel.
void VeskFileListViewWithHeader::followHorizontalScroll(int value)
{
    m_header->setOffset(qMax(0, value));
}
