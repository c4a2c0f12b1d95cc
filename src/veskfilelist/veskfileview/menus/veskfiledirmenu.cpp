#include "veskfiledirmenu.h"

VeskFileDirMenu::VeskFileDirMenu(QWidget *parent)
    : VeskContextMenu(parent)
{
    addAction(tr("refresh"), this, &VeskFileDirMenu::sigActionRefresh);
    addSeparator();
    m_newFolderAction = addAction(tr("new folder"), this, &VeskFileDirMenu::sigActionNewFolder);
}

void VeskFileDirMenu::applyActionStates()
{
    m_newFolderAction->setVisible(m_newFolderEnabled && !m_recentListShown);
}
