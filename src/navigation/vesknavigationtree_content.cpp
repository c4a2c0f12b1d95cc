// All that the navigation knows of the window's content column, which belongs to the layer above.

#include "vesknavigationtree.h"

#include "shell/veskfiledialogcontentwidget.h"
#include "veskfilelist/veskcontentwidget.h"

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
