#include "veskfilemenu.h"

#include "common/featureswitches.h"
#include "filemenurules.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/rowqueries.h"

#include <vyn/product.h>

using namespace VeskFileListUtil;

namespace {

// Whether a file opens is asked of the disk. Of more than these, opening itself finds it out.
constexpr int MostTargetsProbed = 1000;

bool hasKind(const QModelIndex &index, int mask)
{
    return index.data(KindRole).toInt() & mask;
}

// A folder under the cursor can be entered whatever else is selected.
bool canBeEntered(const QModelIndex &index)
{
    return hasKind(index, FolderLikeMask) && index.data(CanOpenRole).toBool()
           && !index.data(CloudStateFlagRole).toBool();
}

} // namespace

VeskFileMenu::VeskFileMenu(QWidget *parent)
    : VeskItemMenu(parent)
{
    m_openAction = addAction(tr("open"), this, &VeskFileMenu::onOpenAction);
    m_renameAction = addAction(tr("rename"), this, &VeskFileMenu::onRenameAction);
    addSeparator();
    if (isSupportPinFavorite() && isCloudDocsEnabled() && !isDocCenterMode()) {
        m_pinAction = addAction(tr("pin to often use location list"), this,
                                &VeskFileMenu::onPinOftenUseAction);
        addSeparator();
    }
    m_deleteAction = addAction(tr("delete record"), this, &VeskFileMenu::onDeleteAction);
}

QStringList VeskFileMenu::pathsToLookAt() const
{
    QStringList paths;
    for (int i = 0; i < targets().size() && i < MostTargetsProbed; ++i) {
        if (const QString path = pathAskedAbout(targets().at(i)); !path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void VeskFileMenu::setExistingPaths(const QStringList &paths)
{
    m_existingPaths = QSet<QString>(paths.begin(), paths.end());
}

void VeskFileMenu::applyActionStates()
{
    FileMenuActions allowed = ActionOpen | ActionDeleteRecord;
    if (targets().size() == 1)
        allowed |= ActionRename | ActionPinOftenUse;
    for (int i = 0; i < targets().size() && allowed; ++i) {
        const FileMenuActions presumed = i < MostTargetsProbed ? FileMenuActions() : ActionOpen;
        allowed = applyItemRules(allowed & ~presumed, targets().at(i), m_existingPaths)
                  | (allowed & presumed);
    }

    // The last target decides whether the actions are enabled.
    const QModelIndex last = targets().isEmpty() ? QPersistentModelIndex() : targets().last();
    const bool enabled = !lacksCloudId(last) || last.data(CloudShareFlagRole).toBool();
    const bool alwaysOpens =
        last.data(IsGroupRecordRole).toBool() && vyn::product::isSupported("IntranetVersion");
    if (alwaysOpens && !enabled)
        allowed.setFlag(ActionRename, false);

    m_openAction->setVisible((allowed & ActionOpen) || canBeEntered(currentTarget()));
    m_renameAction->setVisible(allowed & ActionRename);
    m_deleteAction->setVisible(allowed & ActionDeleteRecord);
    if (m_pinAction)
        m_pinAction->setVisible(allowed & ActionPinOftenUse);
    setActionsEnabled(enabled);
    m_openAction->setEnabled(enabled || alwaysOpens);
    updateActionTexts();
}

void VeskFileMenu::finishPopup(bool shown)
{
    VeskItemMenu::finishPopup(shown);
    if (shown)
        emit sigShowMenu(proxyIndexOf(currentTarget()));
}

void VeskFileMenu::onOpenAction()
{
    const QModelIndex current = currentTarget();
    const QModelIndexList all = takeTargets();
    if (hasKind(current, FolderLikeMask) && all.contains(current)) {
        if (const QModelIndex folder = proxyIndexOf(current); folder.isValid()) {
            emit sigActionOpen({folder});
            return;
        }
    }

    QModelIndexList files;
    for (const QModelIndex &target : all) {
        const QModelIndex file = proxyIndexOf(target);
        if (file.isValid() && hasKind(target, FileMask) && !isWebLinkItem(target))
            files.insert(target == current ? 0 : files.size(), file);
    }
    if (!files.isEmpty())
        emit sigActionOpen(files);
}

void VeskFileMenu::onRenameAction()
{
    if (const QModelIndex index = takeCurrentProxyIndex(); index.isValid())
        emit sigActionRename(index);
}

void VeskFileMenu::onDeleteAction()
{
    QModelIndexList indexes;
    for (const QModelIndex &target : takeTargets()) {
        if (const QModelIndex index = proxyIndexOf(target); index.isValid())
            indexes.append(index);
    }
    emit sigActionDelete(indexes);
}

void VeskFileMenu::onPinOftenUseAction()
{
    if (const QModelIndex index = takeCurrentProxyIndex(); index.isValid())
        emit sigActionPinOftenUse(index);
}

void VeskFileMenu::updateActionTexts()
{
    const QModelIndex current = currentTarget();
    if (current.data(IsRecentRecordRole).toBool())
        m_deleteAction->setText(targets().size() > 1 ? tr("delete records") : tr("delete record"));
    else
        m_deleteAction->setText(current.isValid() ? tr("remove") : tr("delete"));

    if (m_pinAction && targets().size() == 1) {
        m_pinAction->setText(isPinnedToLocationList(targets().last())
                                 ? tr("remove from often use location list")
                                 : tr("pin to often use location list"));
    }
}
