// All that the navigation knows of the window's content column, which belongs to the layer above.

#include "vesknavigationtree.h"

#include "shell/veskfiledialogcontentwidget.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/tasks/windowwaits.h"

namespace {

VeskFileDialogContentWidget *asColumn(QWidget *widget)
{
    return static_cast<VeskFileDialogContentWidget *>(widget);
}

} // namespace

void VeskNavigationTree::setCurContainWidget(VeskFileDialogContentWidget *widget)
{
    m_contentWidget = widget;
}

Location VeskNavigationTree::contentLocation() const
{
    Location location;
    asColumn(m_contentWidget)->list()->currentLocation(location.path, location.id);
    return location;
}

bool VeskNavigationTree::contentShowsRecentList() const
{
    return asColumn(m_contentWidget)->list()->isRecentModelActive();
}

void VeskNavigationTree::updateCloudSpaceTip()
{
    asColumn(m_contentWidget)->updateCloudSpaceTip();
}

// The looks at the folders of the next location have a question of their own, since the next
// location asked for takes their place; the pane shows it as it shows its own: with the busy
// pointer, and with the message when the folder does not answer.
DiskQuestion *VeskNavigationTree::folderQuestion()
{
    VeskContentWidget *pane = m_contentWidget ? asColumn(m_contentWidget)->list() : nullptr;
    QWidget *shownOn = pane ? static_cast<QWidget *>(pane) : this;
    if (m_folderQuestion && m_folderQuestion->parent() == shownOn)
        return m_folderQuestion;
    delete m_folderQuestion; // asked before the pane was there, and answered or dropped
    m_folderQuestion = new DiskQuestion(shownOn);
    if (pane) {
        connect(m_folderQuestion, &DiskQuestion::busyChanged, pane->waits(),
                [pane](bool busy) { pane->waits()->hold(WindowWaits::FolderLook, busy); });
    }
    return m_folderQuestion;
}

DiskQuestion *VeskNavigationTree::paneQuestion() const
{
    return m_contentWidget ? asColumn(m_contentWidget)->list()->diskQuestion() : nullptr;
}
