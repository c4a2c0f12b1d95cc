#pragma once

#include <QWidget>

class VeskFileListView;
class VeskFileListViewHeader;

// Stacks the column header above the file list and keeps the two in step: column widths, horizontal
// scrolling and the sort order.
class VeskFileListViewWithHeader final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskFileListViewWithHeader(QWidget *parent = nullptr);

    // Called once.
    void setListView(VeskFileListView *view);
    VeskFileListViewHeader *header() const { return m_header; }

    void setSortEnabled(bool enabled);
    void showNormalColumns();
    void showPathColumns();
    void setHeaderVisible(bool visible);

private slots:
    void slotHeaderChange();
    void slot_sortIndicatorChange(int section, Qt::SortOrder order);

private:
    void followSortIndicator();
    void followHorizontalScroll(int value);

    VeskFileListView *m_listView = nullptr;
    VeskFileListViewHeader *const m_header;
};
