#pragma once

#include "wheelscaler.h"
#include "widgets/vesklistview.h"

#include <QAbstractProxyModel>
#include <QPointer>
#include <QTimer>

#include <optional>

class QMovie;
class VeskAbstractFileModeDelegate;
class VeskAbstractListContentModel;
class VeskFileListViewHeader;
class VeskItemRenamingEditor;
class ShownRowsAfter;

// The content pane's one list view, for every view mode. It shows a proxy over one of the list
// models or, in place of the rows, a page that says why there are none. It tells the delegate what
// the pointer is over, and hosts dragging and the rename editor. Each of these concerns has a
// source file of its own.
//
// QListView measures every row at every layout, so the view takes care to lay out only when a row's
// place can have changed, and lays out the tiles of a large folder in steps.
class VeskFileListView final : public VeskListView
{
    Q_OBJECT

public:
    // What the view shows unless it is loading.
    enum StateType : int {
        RowsState = 0,
        EmptyFolderState = 1,
        EmptyRecentState = 3,
        NoResultState = 4,
        DefaultEmptyState = 8,
        // The folder could not be listed, so whether it holds anything is unknown.
        LoadFailedState = 9,
        // Likewise for a search: it is not known whether anything matches.
        SearchFailedState = 10,
        // And for the document centre's recent list.
        RecentFailedState = 11,
        // The host's search or recent-files add-on is missing: nothing can be found or listed.
        SearchUnavailableState = 12,
        RecentUnavailableState = 13,
    };

    explicit VeskFileListView(QWidget *parent = nullptr);
    ~VeskFileListView() override;

    // None of the three is owned.
    void setProxyModel(QAbstractProxyModel *proxy);
    void setDelegate(VeskAbstractFileModeDelegate *delegate, bool relayout);
    void setHeader(VeskFileListViewHeader *header) { m_header = header; }
    VeskFileListViewHeader *header() const { return m_header; }

    // Hides QListView's, which switches dragging and dropping off.
    void setViewMode(ViewMode mode);

    int stateType() const { return m_stateType; }
    void setStateType(int type, bool forceUpdate = false);
    bool isLoading() const { return m_loading; }
    // The loading page appears only when the load takes long enough to be noticed.
    void setLoading(bool loading);
    void setSearchMode(bool searching, const QString &keyword);
    void setLocalSearch(bool local) { m_localSearch = local; }
    // The lines of the page that stands for the rows; none while rows or a blank page show.
    QStringList pageTexts() const;
    // A listing that goes on while its first rows show says so below them.
    void setListingGoesOn(bool goesOn);
    bool showsListingGoesOn() const { return m_listingGoesOn && showsRows(); }

    // While locked, clicks and keys do not change the selection.
    void setSelectionLocked(bool locked) { m_selectionLocked = locked; }
    // The current index if it is selected, else the first selected one.
    QModelIndex currentSelectedIndex() const;
    static QModelIndex currentSelectedIndex(const QAbstractItemView &view);
    bool isOnlySelected(const QModelIndex &index) const;

    bool isRecentListShown() const;
    void setDelegateMenuIndex(const QModelIndex &index);
    bool visibleIndexRange(QModelIndex &first, QModelIndex &last) const;

    // Repaints once the event loop is reached; until then no drag starts.
    void scheduleDelayedUpdate();
    // Repaints, and lays out once however often it is called before.
    void scheduleLayout();

    // With keepSuffix the suffix is edited too; without, it is hidden and put back.
    void startRenaming(const QModelIndex &index, bool keepSuffix, bool newFolder);
    bool isRenaming() const;
    // Closes the editor without renaming anything.
    void abandonRenaming();
    // The rows that a large folder has still to place stay where they are, for a window that goes.
    void stopLayingOut();

    // What a drag of these rows carries, or null; the caller owns it. Rows that cannot be dragged
    // are taken out of the list.
    QMimeData *dragData(QModelIndexList &indexes) const;
    QPixmap dragPixmap(const QModelIndexList &indexes) const;

    void doItemsLayout() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &pos) const override;
    void keyboardSearch(const QString &search) override;
    using VeskListView::edit;

public slots:
    void selectAll() override;
    void scrollBitsForward();
    void scrollBitsBackward();

signals:
    void blankAreaContextPressed(const QPoint &globalPos);
    // Before the view handles the key.
    void keyPressed(int key, int modifiers);
    void renamingRequest(const QModelIndex &index, const QString &newName, bool newFolder);
    void renamingCancel(const QModelIndex &index, bool newFolder);
    // The view has room for more rows.
    void checkContentExtentionRequest();
    // The rename editor lacks that much room.
    void enlargeAreaRequest(const QSize &size);
    // Whether the list is scrolled away from its top.
    void scrollDistanceDetectStatus(bool detected);
    void viewSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void stateTypeChanged(int type);

protected slots:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void updateGeometries() override;

    void onShowLoadingStatus();
    void onDelayedUpdateView();
    void onVerticalScrollChanged(int value);
    void onVerticalScrollRangeChanged(int min, int max);
    void slot_localSearchIniting();
    void slot_localSearchResult();

    void onRenamingComplete(const QString &location, const QString &newName);
    void onRenamingRestore(const QString &location);
    void onRenamingCancel(const QString &location);
    void onRenamingEditorLineCountChange();

protected:
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    struct Page;
    struct PendingScroll
    {
        QPersistentModelIndex index;
        ScrollHint hint = EnsureVisible;
    };

    // Null unless the proxy shows one of the list models.
    VeskAbstractListContentModel *sourceModel() const;
    void enableDragAndDrop();
    bool requestContentExtension();

    // Layout
    bool isLayingOutInSteps() const;
    bool isStillToBeLaidOut(const QModelIndex &index) const;
    void followLaidOutRows();
    int &rowsInOneStep();
    void learnFromStep(qint64 nanoseconds);
    bool hasLaidOutSize(const QModelIndex &index) const;
    bool needsLayoutAfterResize() const;
    QModelIndex indexAtEither(const QPoint &pos, const QPoint &fallback) const;
    QModelIndex lastVisibleIndex(const QRect &inner) const;

    // Pages
    bool showsRows() const { return m_stateType == RowsState && !m_loading; }
    Page currentPage() const;
    void paintPage(const Page &page);
    void paintListingSign();
    void runLoadingAnimation(bool run);

    // Mouse
    bool isInContentArea(const QModelIndex &index, const QPoint &pos) const;
    void prepareLeftPress(const QPoint &pos);
    bool isItemContextPress(const QPoint &pos) const;
    void repaintHoveredPart(const QModelIndex &index);
    void disarmRename();
    bool updateHoverState(const QPoint &pos);
    int partAt(const QModelIndex &index, const QPoint &pos) const;
    void clearHoverState();
    void updateCursor(const QModelIndex &index, int part);

    // Renaming
    void createRenameEditor();
    QRect renamedNameRect() const;
    void followRenamedItem();
    void abandonRenamingIfItemIsGone();
    // The row that the user looks at stays where it is on screen through new rows above it.
    void rememberRowInView(const ShownRowsAfter &after);
    void keepRowInView();
    struct CarriedSelection;
    std::optional<CarriedSelection> takeLargeSelection(const ShownRowsAfter &after);
    void selectCarriedRows(const CarriedSelection &carried);
    void restoreLargeSelection();
    void selectEveryRow();
    // Closes the editor for a cause that is not the user's own Enter or Escape.
    void loseRenameEditor();
    bool isKeyForLostEditor(const QKeyEvent *event);
    void keepRenameEditorInView();
    bool isRenamedItemAt(const QString &location) const;
    QPoint scrollOffset() const;

    VeskAbstractFileModeDelegate *m_delegate = nullptr;
    QPointer<QAbstractProxyModel> m_proxy;
    QObject m_modelWatcher; // the context of what this class, not Qt, connects to the proxy
    VeskFileListViewHeader *m_header = nullptr;

    int m_stateType = RowsState;
    bool m_loading = false;
    bool m_loadingPageShown = false;
    bool m_listingGoesOn = false;
    QTimer m_loadingTimer;
    QMovie *m_loadingAnimation = nullptr;
    bool m_searchMode = false;
    bool m_localSearch = false;
    bool m_searchEngineInitialising = false;
    QString m_searchKeyword;

    QPersistentModelIndex m_hoverIndex; // of the source model
    QPersistentModelIndex m_renameArmedIndex;
    std::optional<QPoint> m_pressPoint; // of a left press on an item, from which a drag may start
    bool m_selectionLocked = false;
    bool m_updatePending = false;
    WheelScaler m_wheelScaler;
    int m_lastScrollValue = -1;
    bool m_scrollDistanceDetected = false;

    // As of the last layout
    int m_laidOutWidth = 0;
    bool m_onlyPlainRows = false; // no title row, and none without a size

    // Until its row is reached by a layout in steps.
    std::optional<PendingScroll> m_pendingScroll;
    // While new rows of the folder replace those shown: the row that the user looks at, and where
    // its top was in the viewport.
    struct KeptRow
    {
        QPersistentModelIndex index;
        int top = 0;
    };
    std::optional<KeptRow> m_keptRow;
    // The rows that the selected rows are after new rows come, and how many of them went.
    struct CarriedSelection
    {
        QVector<std::pair<int, int>> ranges;
        int gone = 0;
    };
    std::optional<CarriedSelection> m_carriedSelection;
    bool m_everyRowWasSelected = false;
    // Of a layout in steps, as the last step that was timed suggests; 0 before the first.
    int m_tilesInOneStep = 0;
    int m_plainRowsInOneStep = 0;
    // A paint of the window and a step each take about as long as a turn of the event loop may:
    // a step that comes after a paint waits for the next turn, once.
    bool m_paintedSinceStep = false;
    bool m_stepWaited = false;

    VeskItemRenamingEditor *m_renameEditor = nullptr;
    QPersistentModelIndex m_renamedIndex;
    bool m_renamingNewFolder = false;
    bool m_enlarging = false;
    bool m_renameMovedRows = false; // under the press that confirmed the name
    // The editor closed under the user's hands: the keys that were meant for it, a name and Return,
    // go nowhere until the user clicks or presses another key.
    bool m_editorLostWhileTyping = false;
};
