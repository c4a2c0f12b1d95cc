#pragma once

#include "veskfilelist/fileinfo.h"

#include <QObject>

#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QAbstractProxyModel;

// Keeps a view's one selected row selected while a list resets itself unasked, as the recent list
// does when its titles come. A reset drops the selection without a signal, so the row is put back
// without one: to everybody else it has been selected all along. It is the view's child.
class SelectionKeeper final : public QObject
{
    Q_OBJECT

public:
    // The view already shows the proxy. Only the resets of `list` are bridged.
    SelectionKeeper(QAbstractItemView *view, QAbstractProxyModel *proxy,
                    const QAbstractItemModel *list);

signals:
    // The selected file is not among the new rows.
    void selectionLost();

private:
    void remember();
    void restore();

    QAbstractItemView *const m_view;
    QAbstractProxyModel *const m_proxy;
    const QAbstractItemModel *const m_list;
    std::optional<FileInfo> m_selected; // during a reset
};
