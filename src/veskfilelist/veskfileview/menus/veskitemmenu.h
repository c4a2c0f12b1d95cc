#pragma once

#include "veskcontextmenu.h"

#include <QAbstractProxyModel>
#include <QPointer>
#include <QTimer>

// A context menu for rows. It is given indexes of a source model and signals the proxy's.
//
// The model walks all persistent indexes at every removal and sort, so the targets are let go as
// soon as an action is chosen or the menu is dismissed: set them anew before each popup.
class VeskItemMenu : public VeskContextMenu
{
    Q_OBJECT

public:
    // Makes the index the only target. False, with nothing changed, for an invalid one.
    bool setCurrentIndex(const QModelIndex &index);
    // False when none is valid. The current target changes only if `current` is among them.
    bool setIndexes(const QModelIndexList &indexes, const QModelIndex &current);
    void setProxyModel(QAbstractProxyModel *proxy) { m_proxy = proxy; }

    // Without a proxy, the target itself.
    QModelIndex proxyIndexOf(const QModelIndex &target) const;

protected:
    explicit VeskItemMenu(QWidget *parent);

    const QVector<QPersistentModelIndex> &targets() const { return m_targets; }
    QModelIndex currentTarget() const { return m_currentTarget; }
    // Both let the targets go. The first gives those that still exist; the second the current
    // target's proxy index, if it is one of them.
    QModelIndexList takeTargets();
    QModelIndex takeCurrentProxyIndex();

    // An ordinary cloud item that the cloud has not given an id yet.
    static bool lacksCloudId(const QModelIndex &target);
    void setActionsEnabled(bool enabled);

    void finishPopup(bool shown) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QAbstractProxyModel> m_proxy;
    QVector<QPersistentModelIndex> m_targets;
    QPersistentModelIndex m_currentTarget;
    QTimer m_releaseTimer; // a menu hides before its chosen action is triggered
};
