// Set-up, keys, selection and scrolling.

#include "veskfilelistview.h"

#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelist/veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/sources/veskeverythingsearchwrapper.h"
#include "veskitemrenamingeditor.h"
#include "widgets/dpiscaling.h"

#include <QAbstractProxyModel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// A selection of more rows than these is carried through new rows, and through a row that moves, by
// the proxy, as row numbers; see rememberRowInView().
constexpr int MostSelectedRowsCarried = 1000;

constexpr int LoadingPageDelayMs = 500;

// Design values.
constexpr int AutoScrollMargin = 24;
constexpr int ScrollBit = 40;
constexpr int ScrollDistanceThreshold = 20;

} // namespace

VeskFileListView::VeskFileListView(QWidget *parent)
    : VeskListView(parent)
{
    setSelectionRectVisible(true);
    setDropIndicatorShown(false);
    setAutoScrollMargin(dpiScaledInt(AutoScrollMargin));
    setEditTriggers(NoEditTriggers);
    setMovement(Static);
    enableDragAndDrop();
    viewport()->setAttribute(Qt::WA_Hover);

    m_loadingTimer.setSingleShot(true);
    m_loadingTimer.setInterval(LoadingPageDelayMs);
    connect(&m_loadingTimer, &QTimer::timeout, this, &VeskFileListView::onShowLoadingStatus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &VeskFileListView::onVerticalScrollChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &VeskFileListView::onVerticalScrollRangeChanged);

    const auto *search = VeskEverythingSearchWrapper::instance();
    connect(search, &VeskEverythingSearchWrapper::sig_localSearchIniting, this,
            &VeskFileListView::slot_localSearchIniting);
    connect(search, &VeskEverythingSearchWrapper::sig_localSearchResult, this,
            &VeskFileListView::slot_localSearchResult);
}

// The base classes' destructors still scroll, and take the focus from the editor.
VeskFileListView::~VeskFileListView()
{
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    if (m_renameEditor) {
        m_renameEditor->removeEventFilter(this);
        m_renameEditor->abandon();
    }
}

void VeskFileListView::setProxyModel(QAbstractProxyModel *proxy)
{
    if (m_proxy)
        disconnect(m_proxy, nullptr, &m_modelWatcher, nullptr);
    m_proxy = proxy;
    m_hoverIndex = QModelIndex();
    setModel(proxy);
    if (!proxy)
        return;

    const auto check = [this] { abandonRenamingIfItemIsGone(); };
    connect(proxy, &QAbstractItemModel::rowsRemoved, &m_modelWatcher, check);
    connect(proxy, &QAbstractItemModel::layoutChanged, &m_modelWatcher, check);
    connect(proxy, &QAbstractItemModel::modelReset, &m_modelWatcher, check);
    if (const auto *sorting = qobject_cast<const VeskSortFilterProxyModel *>(proxy)) {
        connect(sorting, &VeskSortFilterProxyModel::rowsAboutToBeReplaced, &m_modelWatcher,
                [this](const ShownRowsAfter &after) { rememberRowInView(after); });
        connect(sorting, &VeskSortFilterProxyModel::rowsReplaced, &m_modelWatcher,
                [this] { keepRowInView(); });
        connect(sorting, &VeskSortFilterProxyModel::rowsAboutToBeRearranged, &m_modelWatcher,
                [this](const ShownRowsAfter &after) {
                    m_carriedSelection = takeLargeSelection(after);
                });
        connect(sorting, &VeskSortFilterProxyModel::rowsRearranged, &m_modelWatcher,
                [this] { restoreLargeSelection(); });
    }
}

// The current row while it is on screen, else the one in the middle, and a selection too large
// for Qt, which would carry each of its rows by a persistent index of its own that the new rows
// would then look up one by one. Called within the layout change that installs the new rows, while
// the source can still tell where each of its rows goes.
void VeskFileListView::rememberRowInView(const ShownRowsAfter &after)
{
    m_carriedSelection = takeLargeSelection(after);

    const QRect shown = viewport()->rect();
    QModelIndex row = currentIndex();
    if (!row.isValid() || !shown.intersects(visualRect(row)))
        row = indexAt(shown.center());
    m_keptRow.reset();
    if (row.isValid())
        m_keptRow = KeptRow{row, visualRect(row).top()};
}

void VeskFileListView::keepRowInView()
{
    restoreLargeSelection();
    const std::optional<KeptRow> kept = std::exchange(m_keptRow, std::nullopt);
    if (!kept || !kept->index.isValid())
        return;
    executeDelayedItemsLayout();
    if (isStillToBeLaidOut(kept->index)) {
        scrollTo(kept->index, PositionAtCenter);
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + visualRect(kept->index).top() - kept->top);
}

// The rows that the selected rows are to be, worked out by the proxy; the selection is cleared
// quietly meanwhile.
std::optional<VeskFileListView::CarriedSelection>
VeskFileListView::takeLargeSelection(const ShownRowsAfter &after)
{
    const QItemSelection selection = selectionModel()->selection();
    int selectedRows = 0;
    for (const QItemSelectionRange &range : selection)
        selectedRows += range.height();
    const auto *proxy = qobject_cast<const VeskSortFilterProxyModel *>(m_proxy);
    if (selectedRows <= MostSelectedRowsCarried || !proxy)
        return std::nullopt;
    const QSignalBlocker quiet(selectionModel());
    // Every row stays selected, those that come included, as Qt keeps a selection of a whole
    // table; no row need be looked up.
    if (selection.size() == 1 && selection.first().top() == 0
        && selection.first().bottom() == proxy->rowCount() - 1) {
        m_everyRowWasSelected = true;
        selectionModel()->clearSelection();
        return std::nullopt;
    }

    RowRanges ranges;
    ranges.reserve(selection.size());
    for (const QItemSelectionRange &range : selection)
        ranges.append({range.top(), range.bottom()});
    CarriedSelection carried;
    carried.ranges = after.of(ranges, &carried.gone);
    selectionModel()->clearSelection();
    return carried;
}

void VeskFileListView::restoreLargeSelection()
{
    if (std::exchange(m_everyRowWasSelected, false))
        selectEveryRow();
    else if (const std::optional<CarriedSelection> carried = std::exchange(m_carriedSelection, {}))
        selectCarriedRows(*carried);
}

// The selection changes as the rows do, so those who show it are told.
void VeskFileListView::selectEveryRow()
{
    const int rows = m_proxy ? m_proxy->rowCount() : 0;
    if (rows > 0) {
        selectionModel()->select(QItemSelection(m_proxy->index(0, 0), m_proxy->index(rows - 1, 0)),
                                 QItemSelectionModel::Select);
    }
    viewport()->update();
}

// Nobody is told unless a selected file went.
void VeskFileListView::selectCarriedRows(const CarriedSelection &carried)
{
    QItemSelection selection;
    for (const auto &[first, last] : carried.ranges)
        selection.append({m_proxy->index(first, 0), m_proxy->index(last, 0)});
    const QSignalBlocker quiet(carried.gone > 0 ? nullptr : selectionModel());
    selectionModel()->select(selection, QItemSelectionModel::Select);
    viewport()->update();
}

void VeskFileListView::setDelegate(VeskAbstractFileModeDelegate *delegate, bool relayout)
{
    if (delegate != m_delegate) {
        // Or the old one would hide the current item's name when it is set again.
        if (m_delegate)
            m_delegate->setTitleEditing(false);
        m_delegate = delegate;
        setItemDelegate(delegate);
    }
    if (relayout)
        scheduleLayout();
}

void VeskFileListView::setViewMode(ViewMode mode)
{
    VeskListView::setViewMode(mode);
    enableDragAndDrop();
}

QModelIndex VeskFileListView::currentSelectedIndex() const
{
    return currentSelectedIndex(*this);
}

QModelIndex VeskFileListView::currentSelectedIndex(const QAbstractItemView &view)
{
    const QItemSelectionModel *selectionModel = view.selectionModel();
    if (!selectionModel)
        return {};
    if (selectionModel->isSelected(view.currentIndex()))
        return view.currentIndex();
    const QItemSelection selection = selectionModel->selection();
    return selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft());
}

bool VeskFileListView::isRecentListShown() const
{
    return qobject_cast<VeskFileListRecentModel *>(sourceModel()) != nullptr;
}

void VeskFileListView::setDelegateMenuIndex(const QModelIndex &index)
{
    if (!m_delegate)
        return;
    m_delegate->setMenuIndex(index);
    viewport()->update();
}

void VeskFileListView::scheduleDelayedUpdate()
{
    m_updatePending = true;
    QTimer::singleShot(0, this, &VeskFileListView::onDelayedUpdateView);
}

// The pane searches by keyPressed(). Qt's search would walk all rows and find nothing.
void VeskFileListView::keyboardSearch(const QString &) {}

// Qt would select the neighbour, whose name would then take the place of the one that the user has
// chosen or typed. It only becomes the row that the arrow keys go on from.
void VeskFileListView::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (const int row = currentIndex().row(); row >= first && row <= last) {
        const int neighbour = last + 1 < model()->rowCount() ? last + 1 : first - 1;
        selectionModel()->setCurrentIndex(model()->index(neighbour, 0),
                                          QItemSelectionModel::NoUpdate);
    }
    VeskListView::rowsAboutToBeRemoved(parent, first, last);
}

void VeskFileListView::scrollBitsForward()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dpiScaledInt(ScrollBit));
}

void VeskFileListView::scrollBitsBackward()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - dpiScaledInt(ScrollBit));
}

void VeskFileListView::selectionChanged(const QItemSelection &selected,
                                        const QItemSelection &deselected)
{
    VeskListView::selectionChanged(selected, deselected);
    disarmRename();
    emit viewSelectionChanged(selected, deselected);
}

void VeskFileListView::onDelayedUpdateView()
{
    if (m_delegate && m_renameEditor) {
        m_delegate->setTitleEditing(isRenaming());
        if (!isRenaming())
            setFocus();
    }
    viewport()->update();
    m_updatePending = false;
    m_renameMovedRows = false;
}

void VeskFileListView::onVerticalScrollChanged(int value)
{
    if (isRenaming())
        m_renameEditor->placeAt(scrollOffset());
    if (value == m_lastScrollValue)
        return;

    const bool grew = value > std::exchange(m_lastScrollValue, value);
    if (value == verticalScrollBar()->maximum())
        requestContentExtension();

    const int threshold = dpiScaledInt(ScrollDistanceThreshold);
    if (m_scrollDistanceDetected ? value < threshold : grew && value > threshold) {
        m_scrollDistanceDetected = !m_scrollDistanceDetected;
        emit scrollDistanceDetectStatus(m_scrollDistanceDetected);
    }
}

void VeskFileListView::onVerticalScrollRangeChanged(int min, int max)
{
    if (m_stateType != RowsState || max != 0)
        return;
    if (verticalScrollBar()->value() == min)
        requestContentExtension();
    else
        m_lastScrollValue = -1; // the value is about to follow the range
}

void VeskFileListView::wheelEvent(QWheelEvent *event)
{
    if (!m_delegate) {
        VeskListView::wheelEvent(event);
        return;
    }
    QWheelEvent scaled = m_wheelScaler.scaled(*event, m_delegate->wheelScrollFactor());
    event->ignore();
    VeskListView::wheelEvent(&scaled);
}

void VeskFileListView::keyPressEvent(QKeyEvent *event)
{
    if (isKeyForLostEditor(event)) {
        event->accept();
        return;
    }
    emit keyPressed(event->key(), int(event->modifiers()));
    VeskListView::keyPressEvent(event);
}

bool VeskFileListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    return state() != DraggingState && state() != DragSelectingState
           && VeskListView::edit(index, trigger, event);
}

// Every row as one range, in the modes in which Qt selects them all. Qt's list view would look at
// each row for one that it hides, and this view hides none.
void VeskFileListView::selectAll()
{
    const QModelIndex root = rootIndex();
    const int rows = model() ? model()->rowCount(root) : 0;
    if (!selectionModel() || rows == 0 || model()->columnCount(root) == 0)
        return;
    const QModelIndex first = model()->index(0, 0, root);
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
    switch (selectionMode()) {
    case MultiSelection:
    case ExtendedSelection:
        break;
    case NoSelection:
    case ContiguousSelection:
        command = selectionCommand(first, nullptr);
        break;
    case SingleSelection:
        return;
    }
    if (selectionBehavior() == SelectRows)
        command |= QItemSelectionModel::Rows;
    else if (selectionBehavior() == SelectColumns)
        command |= QItemSelectionModel::Columns;
    const QModelIndex last = model()->index(rows - 1, model()->columnCount(root) - 1, root);
    selectionModel()->select(QItemSelection(first, last), command);
}

QItemSelectionModel::SelectionFlags VeskFileListView::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    return m_selectionLocked ? QItemSelectionModel::NoUpdate
                             : VeskListView::selectionCommand(index, event);
}

VeskAbstractListContentModel *VeskFileListView::sourceModel() const
{
    return m_proxy ? qobject_cast<VeskAbstractListContentModel *>(m_proxy->sourceModel()) : nullptr;
}

bool VeskFileListView::requestContentExtension()
{
    if (m_stateType != RowsState || m_updatePending || isRenaming())
        return false;
    emit checkContentExtentionRequest();
    return true;
}

QPoint VeskFileListView::scrollOffset() const
{
    return {horizontalOffset(), verticalOffset()};
}
