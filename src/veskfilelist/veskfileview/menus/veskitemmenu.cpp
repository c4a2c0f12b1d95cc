/*
 * Keeps the rows that a popup acts on as persistent indexes, so that they follow rows that move or
 * vanish while the menu is open. The targets are set before the popup, a derived menu reads them
 * to set up its actions, and taking them for a chosen action empties the list. A popup that was
 * not shown lets them go at once, a hidden one through a zero timer.
 */
#include "veskitemmenu.h"

#include "cloud/veskcloudfileiteminfo.h"
#include "veskfilelist/fileinfo.h"

VeskItemMenu::VeskItemMenu(QWidget *parent)
    : VeskContextMenu(parent)
{
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, [this] { m_targets = {}; });
}

bool VeskItemMenu::setCurrentIndex(const QModelIndex &index)
{
    return index.isValid() && setIndexes({index}, index);
}

bool VeskItemMenu::setIndexes(const QModelIndexList &indexes, const QModelIndex &current)
{
    // A release still pending from the last hide would otherwise empty the new list.
    m_releaseTimer.stop();
    m_targets.clear();
    m_targets.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        m_targets.append(index);
        if (index == current)
            m_currentTarget = index;
    }
    return !m_targets.isEmpty();
}

QModelIndex VeskItemMenu::proxyIndexOf(const QModelIndex &target) const
{
    if (!m_proxy || !target.isValid())
        return target;
    // The proxy may have gone on to another list while the menu was open.
    return target.model() == m_proxy->sourceModel() ? m_proxy->mapFromSource(target)
                                                    : QModelIndex();
}

QModelIndexList VeskItemMenu::takeTargets()
{
    QModelIndexList existing;
    // The list is emptied before the indexes are handed out, so nothing is left to release when
    // the caller emits its signal.
    for (const QPersistentModelIndex &target : std::exchange(m_targets, {})) {
        if (target.isValid())
            existing.append(target);
    }
    return existing;
}

QModelIndex VeskItemMenu::takeCurrentProxyIndex()
{
    // The current target may be left over from an earlier popup, or its row may have gone, so it
    // counts only when it is among the targets just taken.
    return takeTargets().contains(m_currentTarget) ? proxyIndexOf(m_currentTarget) : QModelIndex();
}

bool VeskItemMenu::lacksCloudId(const QModelIndex &target)
{
    return (target.data(KindRole).toInt() & CloudMask)
           && target.data(VirtualTypeRole).toInt() == CloudVirtualType::Ordinary
           && target.data(FileIdRole).toString().isEmpty();
}

void VeskItemMenu::setActionsEnabled(bool enabled)
{
    const QList<QAction *> all = actions();
    for (QAction *action : all)
        action->setEnabled(enabled);
}

void VeskItemMenu::finishPopup(bool shown)
{
    if (!shown)
        m_targets = {};
}

void VeskItemMenu::hideEvent(QHideEvent *event)
{
    // The timer fires once control is back in the event loop. Clearing here would leave the chosen
    // action without targets.
    m_releaseTimer.start(0);
    VeskContextMenu::hideEvent(event);
}
