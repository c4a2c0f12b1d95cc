/*
 * Builds a row of filter items and keeps one of them checked. A click on an item and a call from
 * outside both go through setCurrentFilter(), which moves the check and then emits the selection.
 * m_items maps each offered filter to its item and so also decides which filters are accepted;
 * m_currentFilter has to be one of its keys, because its item is looked up without a null test.
 */
#include "veskrecentfiltertoolbar.h"

#include "veskswitchviewbutton.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskrecentfilteritem.h"

#include <brulite/vlitesperatorwidget.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QHBoxLayout>

namespace {

// Sizes at 100 %.
constexpr int RowIndent = 16;
constexpr QSize FilterSize{46, 20};
constexpr QSize SeparatorSize{1, 16}; // before the view mode button
constexpr int SeparatorGapBefore = 13;
constexpr int SeparatorGapAfter = 8;

} // namespace

VeskRecentFilterToolBar::VeskRecentFilterToolBar(EnumRecentFilter initial,
                                                 const QVector<EnumRecentFilter> &filters,
                                                 QWidget *parent)
    : QWidget(parent)
{
    QVector<EnumRecentFilter> offered = filters;
    if (offered.isEmpty()) {
        offered = {RecentFilterDocuments, RecentFilterSpreadsheets, RecentFilterPresentations,
                   RecentFilterPdf, RecentFilterOfd};
    }
    // m_currentFilter starts as RecentFilterAll, so this item must exist even when the caller's
    // list leaves it out.
    if (!offered.contains(RecentFilterAll))
        offered.prepend(RecentFilterAll);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(VLiteStyle::dpiScaledMargins(RowIndent, 0, 0, 0));
    row->setSpacing(0);
    for (const EnumRecentFilter filter : std::as_const(offered))
        addItem(row, filter);
    if (!vyn::product::isOverseasVersion())
        addViewModeButton(row);
    row->addStretch();

    // Set directly, not through setCurrentFilter(), so construction emits nothing. An initial
    // filter that is not offered leaves RecentFilterAll checked.
    if (m_items.contains(initial))
        m_currentFilter = initial;
    m_items.value(m_currentFilter)->setChecked(true);
}

void VeskRecentFilterToolBar::setCurrentFilter(EnumRecentFilter filter)
{
    if (m_items.contains(filter)) {
        // Unchecking comes first, so that choosing the current filter again still ends with it
        // checked.
        m_items.value(m_currentFilter)->setChecked(false);
        m_currentFilter = filter;
        m_items.value(filter)->setChecked(true);
    }
    // Emitted even when the filter was refused or unchanged, and then with the one that stays in
    // force.
    emit signalSelectFilter(m_currentFilter);
}

void VeskRecentFilterToolBar::setViewMode(int mode)
{
    if (m_viewModeButton)
        m_viewModeButton->setViewMode(mode);
}

QString VeskRecentFilterToolBar::labelOf(EnumRecentFilter filter)
{
    switch (filter) {
    case RecentFilterAll:
        return tr("ALL");
    case RecentFilterDocuments:
        return tr("TEV");
    case RecentFilterSpreadsheets:
        return tr("UB");
    case RecentFilterPresentations:
        return tr("ROL");
    case RecentFilterPdf:
        return tr("PDF");
    case RecentFilterOfd:
        return tr("OFD");
    default:
        return {};
    }
}

void VeskRecentFilterToolBar::addItem(QHBoxLayout *row, EnumRecentFilter filter)
{
    const QString label = labelOf(filter);
    // Skips filters without a label and repeated ones, so a duplicate in the list yields a single
    // item.
    if (label.isEmpty() || m_items.contains(filter))
        return;

    auto *item = new VeskRecentFilterItem(this, label, filter);
    item->setFixedSize(VLiteStyle::dpiScaledSize(FilterSize));
    connect(item, &VeskRecentFilterItem::signalItemClicked, this,
            &VeskRecentFilterToolBar::setCurrentFilter);
    row->addWidget(item);
    m_items.insert(filter, item);
}

void VeskRecentFilterToolBar::addViewModeButton(QHBoxLayout *row)
{
    auto *separator = new VLiteSperatorWidget(Qt::Vertical, this);
    separator->setFixedSize(VLiteStyle::dpiScaledSize(SeparatorSize));
    m_viewModeButton = new VeskSwitchViewButton(this);
    connect(m_viewModeButton, &VeskSwitchViewButton::sig_ViewModeChange, this,
            &VeskRecentFilterToolBar::sig_ViewModeChange);

    // The row has no spacing of its own. At 100 % the button starts 13 + 1 + 8 = 22 pixels after
    // the last filter.
    row->addSpacing(dpiScaledInt(SeparatorGapBefore));
    row->addWidget(separator);
    row->addSpacing(dpiScaledInt(SeparatorGapAfter));
    row->addWidget(m_viewModeButton);
}
