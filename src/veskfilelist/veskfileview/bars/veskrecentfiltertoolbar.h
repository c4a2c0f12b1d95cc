#pragma once

#include "veskfilelist/recentfilter.h"
#include "veskfilelist/veskviewconfigprovider.h"

#include <QMap>
#include <QVector>
#include <QWidget>

class QHBoxLayout;
class VeskRecentFilterItem;
class VeskSwitchViewButton;

// The row of document families above the recent list, exactly one of which is checked. Outside the
// international edition it ends with the view-mode button.
class VeskRecentFilterToolBar final : public QWidget
{
    Q_OBJECT

public:
    // An empty list offers all families. RecentFilterAll is always offered.
    VeskRecentFilterToolBar(EnumRecentFilter initial, const QVector<EnumRecentFilter> &filters,
                            QWidget *parent = nullptr);

    // As a click on the item, signal included.
    void setCurrentFilter(EnumRecentFilter filter);
    void setViewMode(int mode);

signals:
    void signalSelectFilter(EnumRecentFilter filter);
    void sig_ViewModeChange(provider::ViewMode mode);

private:
    static QString labelOf(EnumRecentFilter filter);
    void addItem(QHBoxLayout *row, EnumRecentFilter filter);
    void addViewModeButton(QHBoxLayout *row);

    EnumRecentFilter m_currentFilter = RecentFilterAll;
    QMap<EnumRecentFilter, VeskRecentFilterItem *> m_items;
    VeskSwitchViewButton *m_viewModeButton = nullptr;
};
