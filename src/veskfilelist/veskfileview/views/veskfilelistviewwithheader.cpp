#include "veskfilelistviewwithheader.h"

#include "veskfilelistview.h"
#include "veskfilelistviewheader.h"

#include <brulite/vlitestyle.h>

#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

VeskFileListViewWithHeader::VeskFileListViewWithHeader(QWidget *parent)
    : QWidget(parent)
    , m_header(new VeskFileListViewHeader(Qt::Horizontal, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(16, 0, 0, 0));
    layout->setSpacing(VLiteStyle::dpiScaledInt(4));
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
}

void VeskFileListViewWithHeader::showPathColumns()
{
    m_header->usePathColumns();
    slotHeaderChange();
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
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(m_listView->model());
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
