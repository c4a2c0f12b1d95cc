/*
 * Prepares the list view, its scroll bars and its delegates, and switches them between modes. A
 * mode change sets the header, the delegate, the view mode and the shared detail flag together, so
 * that they agree. Any mode that is neither details nor one of the two large icon modes is drawn
 * by the cover delegate.
 */
#include "filelistviewsetup.h"

#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskviewconfigprovider.h"
#include "veskfilelistview.h"
#include "veskfilelistviewwithheader.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskscrollbarstyle.h"

#include <QScrollBar>

namespace {
constexpr int ScrollBarThickness = 6;
constexpr int OverlayScrollBarOffset = -4;
} // namespace

void makeScrollBarThin(QScrollBar *bar, QObject *styleOwner)
{
    auto *style = new VeskScrollBarStyle(nullptr, ScrollBarThickness);
    // A widget does not take ownership of its style, so the parent is what deletes it. It has to
    // live as long as the bar uses the style.
    style->setParent(styleOwner);
    style->setTransparentBackground();
    bar->setStyle(style);
}

void setUpFileListView(const FileListViewParts &parts, VeskSortFilterProxyModel *proxy)
{
    for (VeskAbstractFileModeDelegate *delegate : {parts.detail, parts.cover, parts.icon})
        delegate->setDrawingProps(VeskFileListService::instance()->drawingProps());

    VeskFileListView *view = parts.view;
    view->setMouseTracking(true);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setResizeMode(QListView::Adjust);
    view->setFrameStyle(QFrame::NoFrame);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->viewport()->setAutoFillBackground(false);

    makeScrollBarThin(view->verticalScrollBar(), parts.window);
    view->setOverlayScrollBar(true, dpiScaledInt(OverlayScrollBarOffset), true);
    makeScrollBarThin(view->horizontalScrollBar(), parts.window);
    view->horizontalScrollBar()->setTracking(true);
    // An opaque widget promises to paint all its pixels, which a transparent groove does not;
    // without this, what lies beneath would not be painted first.
    view->horizontalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent, false);

    view->setDelegate(parts.detail, false);
    view->setProxyModel(proxy);
    parts.window->setListView(view);
}

bool showFileListMode(const FileListViewParts &parts, provider::VeskViewConfigProvider *config,
                      int mode)
{
    const bool details = mode == provider::DetailsMode;
    const bool icons = mode == provider::LargeIconsMode || mode == provider::ExtraLargeIconsMode;
    // Both icon modes share one delegate, so it needs this mode's parameters before the rows are
    // laid out.
    if (icons)
        parts.icon->setViewModeParams(config->config(mode));
    config->setViewMode(mode);
    parts.window->setHeaderVisible(details);
    // From one icon size to the other the delegate stays the same and setDelegate() sees no
    // change, so the second argument asks for the new layout.
    parts.view->setDelegate(details ? parts.detail : icons ? parts.icon : parts.cover, icons);
    parts.view->setViewMode(details ? QListView::ListMode : QListView::IconMode);
    VeskFileListUtil::setDetailMode(details);
    return !details;
}
