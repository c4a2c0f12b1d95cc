#pragma once

#include "listmodel.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/delegates/veskcovermodedelegate.h"
#include "veskfilelist/veskfileview/delegates/veskdetailmodedelegate.h"
#include "veskfilelist/veskfileview/delegates/veskiconmodedelegate.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewwithheader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace test {

// Rows that can be dragged, and that record where something is dropped.
class DragModel : public ListModel
{
public:
    using ListModel::ListModel;

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = ListModel::flags(index) | Qt::ItemIsDropEnabled;
        return flags.setFlag(Qt::ItemIsDragEnabled, index.data(CanDragRole).toBool());
    }

    bool dropMimeData(const QMimeData *, Qt::DropAction, int row, int, const QModelIndex &) override
    {
        dropTargets.append(index(row).data(FileNameRole).toString());
        return true;
    }

    QStringList dropTargets; // empty for the location itself
};

// The file list put together as the content pane does it, over rows that the test supplies.
struct FileListRig
{
    explicit FileListRig(const FileInfoList &items, int mode = provider::DetailsMode)
        : model(items)
    {
        for (VeskAbstractFileModeDelegate *delegate :
             std::initializer_list<VeskAbstractFileModeDelegate *>{detail, cover, icon})
            delegate->setDrawingProps(VeskFileListService::instance()->drawingProps());
        proxy.setSourceModel(&model);
        view->setMouseTracking(true);
        view->setResizeMode(QListView::Adjust);
        view->setFrameStyle(QFrame::NoFrame);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setOverlayScrollBar(true, -4, true);
        view->setProxyModel(&proxy);
        window.setListView(view);
        setMode(mode);

        window.resize(760, 400);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("The file list's window did not become active");
        view->setFocus();
    }

    void setMode(int mode)
    {
        const bool details = mode == provider::DetailsMode;
        icon->setViewModeParams(provider::ViewConfig(mode));
        if (details)
            view->setDelegate(detail, false);
        else if (mode == provider::CoverMode)
            view->setDelegate(cover, false);
        else
            view->setDelegate(icon, true);
        window.setHeaderVisible(details);
        view->setViewMode(details ? QListView::ListMode : QListView::IconMode);
        VeskFileListUtil::setDetailMode(details);
    }

    QModelIndex row(int row) const { return proxy.index(row, 0); }
    QModelIndex source(int row) const { return proxy.mapToSource(this->row(row)); }
    QRect rect(int row) const { return view->visualRect(this->row(row)); }

    void hover(const QPoint &pos) const
    {
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }

    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const
    {
        hover(pos);
        QTest::mouseClick(view->viewport(), button, modifiers, pos);
    }

    VeskAbstractFileModeDelegate::ButtonRects buttons(int row) const
    {
        const VeskFileListViewHeader *header = window.header();
        return detail->calcButtonRects(header->cellRect(rect(row), header->count() - 1));
    }

    DragModel model;
    VeskSortFilterProxyModel proxy;
    VeskFileListViewWithHeader window;
    VeskFileListView *const view = new VeskFileListView(&window);
    VeskDetailModeDelegate *const detail = new VeskDetailModeDelegate(view);
    VeskCoverModeDelegate *const cover = new VeskCoverModeDelegate(view);
    VeskIconModeDelegate *const icon = new VeskIconModeDelegate(view);
};

} // namespace test
