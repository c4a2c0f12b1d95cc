#pragma once

#include <QScrollBar>

// The vertical scroll bar that floats over a VeskListView. It mirrors the view's own, hidden bar,
// which stays the one that Qt scrolls by.
class VeskListViewScrollBar final : public QScrollBar
{
    Q_OBJECT

public:
    // With keepDragOffset, a slider being dragged stays under the cursor when the range changes.
    VeskListViewScrollBar(QScrollBar *nativeBar, bool keepDragOffset, QWidget *parent);

    // Takes over the native bar's style, steps, range and position.
    void mirrorNativeBar();
    // The steps change with the view's layout and size, and no signal tells of it.
    void resetSteps();

public slots:
    void resetRange(int min, int max);
    void resetValue(int value);

private:
    void regrabSlider();

    QScrollBar *const m_nativeBar;
    const bool m_keepDragOffset;
};
