/*
 * Offers one delete action, shown only if every target may be deleted, and signals the current
 * target's proxy index when it is chosen.
 */
#include "vesklocationlistmenu.h"

#include "veskfilelist/fileinfo.h"

namespace {

bool canBeDeleted(const QModelIndex &entry)
{
    const int kind = entry.data(KindRole).toInt();
    if (kind == LocalFolderKind || kind == CloudFolderKind)
        return entry.data(CanDeleteRole).toBool();
    return kind != NoKind && !(kind & FileMask);
}

} // namespace

VeskLocationListMenu::VeskLocationListMenu(QWidget *parent)
    : VeskItemMenu(parent)
    , m_deleteAction(addAction(tr("delete"), this, &VeskLocationListMenu::onDeleteAction))
{}

void VeskLocationListMenu::applyActionStates()
{
    // Without targets all_of() is true and the action stays visible, but the next statement then
    // disables it.
    m_deleteAction->setVisible(std::all_of(targets().cbegin(), targets().cend(), canBeDeleted));
    setActionsEnabled(!targets().isEmpty() && !lacksCloudId(targets().last()));
}

void VeskLocationListMenu::onDeleteAction()
{
    if (const QModelIndex index = takeCurrentProxyIndex(); index.isValid())
        emit sigActionDelete(index);
}
