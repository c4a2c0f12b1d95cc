#pragma once

#include "selectedindexes.h"

#include <QListView>

class QListViewPrivate;
class VeskListViewScrollBar;

// The base of every list of the dialog. To QListView it adds scrolling by pixels, an optional
// scroll bar that floats over the items, a rubber band that does not select from the empty space
// beside them, and cursor moves that skip items without a size.
class VeskListView : public QListView
{
    Q_OBJECT

public:
    explicit VeskListView(QWidget *parent = nullptr);
    ~VeskListView() override;

    // The overlay takes the style that the vertical scroll bar has now, and its place at the view's
    // next resize. The offset shifts it horizontally. See VeskListViewScrollBar for keepDragOffset.
    void setOverlayScrollBar(bool enabled, int offset, bool keepDragOffset);

    QSize viewContentsSize() const { return contentsSize(); }

    // The whole selection, without QListView's test of each index for being hidden.
    QModelIndexList selectedIndexes() const override;
    // The same, made only as far as it is read.
    SelectedIndexes selectionIndexes() const;
    // These two ignore an index of another model.
    bool isIndexSelected(const QModelIndex &index) const;
    void selectIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags flags);

    bool isHoverIndex(const QModelIndex &index) const;
    void clearDropIndicatorRect();

signals:
    void currentSelectionChanged(const QModelIndex &current, const QModelIndex &previous);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void verticalScrollbarValueChanged(int value) override;
    void updateGeometries() override;

protected:
    // The viewport, less the strip from the overlay's left edge on, even while the overlay hides.
    QRect contentAreaRect() const;
    // The background of the view's theme class, or of the nearest ancestor that has one.
    QColor themeBackgroundColor() const;

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool viewportEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Qt offers no other way to the hover index, the rubber band and the items in a rectangle.
    QListViewPrivate *qtState() const;

private:
    bool isOwnIndex(const QModelIndex &index) const;
    bool isOverOverlay(const QPoint &pos) const;
    void clearHover();
    bool isRubberBanding() const;
    void dragRubberBand(QMouseEvent *event);
    QModelIndex moveCursorFromFirstRow(CursorAction action, Qt::KeyboardModifiers modifiers);
    QModelIndex nextVisibleItem(bool downwards) const;
    QModelIndex closestItem(const QRect &target, const QVector<QModelIndex> &candidates) const;
    void fillUncoveredRegion();

    VeskListViewScrollBar *m_overlayBar = nullptr;
    int m_overlayOffset = 0;
    QRegion m_uncoveredRegion; // where scroll bars stood at the last paint
    QRect m_lastBandedItem;    // the last item under the cursor while the rubber band is dragged
};
