/*
 * Puts a real list view, its header window and three delegates on top of a model that the test
 * fills, and offers geometry and mouse helpers to act on it. Rows pass from the model through the
 * sorting proxy to the view, so a row number given to the helpers is a position in the proxy;
 * source() leads back to the model's own index. Mouse helpers take points in viewport coordinates,
 * as rect() returns them.
 */
#pragma once

#include "listmodel.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfileview/delegates/veskcovermodedelegate.h"
#include "veskfilelist/veskfileview/delegates/veskdetailmodedelegate.h"
#include "veskfilelist/veskfileview/delegates/veskiconmodedelegate.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/views/filelistviewsetup.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewwithheader.h"
#include "veskfilelist/veskviewconfigprovider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace test {

// Rows that can be dragged, and that record where something is dropped.
class DragModel : public ListModel
{
public:
    using ListModel::ListModel;

    // Drops are allowed everywhere, even on an invalid index, which stands for the location
    // itself; dragging depends on the row's own CanDragRole.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = ListModel::flags(index) | Qt::ItemIsDropEnabled;
        return flags.setFlag(Qt::ItemIsDragEnabled, index.data(CanDragRole).toBool());
    }

    // Only notes the name and moves nothing. Returning true reports the drop as handled.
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
        proxy.setSourceModel(&model);
        setUpFileListView(parts(), &proxy);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        setMode(mode);

        window.resize(760, 400);
        window.show();
        // Keyboard focus takes effect only in an active window, hence the wait before setFocus().
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("The file list's window did not become active");
        view->setFocus();
    }

    // Returns whether the pane would ask for thumbnails now.
    bool setMode(int mode) { return showFileListMode(parts(), &config, mode); }

    FileListViewParts parts() { return {&window, view, detail, cover, icon}; }

    QModelIndex row(int row) const { return proxy.index(row, 0); }
    // The parameter hides the method of the same name, so the method is reached through this.
    QModelIndex source(int row) const { return proxy.mapToSource(this->row(row)); }
    QRect rect(int row) const { return view->visualRect(this->row(row)); }

    void hover(const QPoint &pos) const
    {
        // Sent straight to the viewport and handled before hover() returns; the real pointer stays
        // where it is.
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }

    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const
    {
        // A click alone brings no move event, so whatever follows the pointer has to be brought up
        // to date first.
        hover(pos);
        QTest::mouseClick(view->viewport(), button, modifiers, pos);
    }

    // The buttons sit in the last column: with four header sections, the cell of section 3 is
    // measured. The row's rectangle comes from the view's current layout, so this suits details
    // mode.
    VeskAbstractFileModeDelegate::ButtonRects buttons(int row) const
    {
        const VeskFileListViewHeader *header = window.header();
        return detail->calcButtonRects(header->cellRect(rect(row), header->count() - 1));
    }

    // Members are destroyed in reverse, so the window goes before the proxy, and the proxy before
    // its source model.
    DragModel model;
    VeskSortFilterProxyModel proxy;
    provider::VeskViewConfigProvider config;
    VeskFileListViewWithHeader window;
    VeskFileListView *const view = new VeskFileListView(&window);
    VeskDetailModeDelegate *const detail = new VeskDetailModeDelegate(view);
    VeskCoverModeDelegate *const cover = new VeskCoverModeDelegate(view);
    VeskIconModeDelegate *const icon = new VeskIconModeDelegate(view);
};

} // namespace test
