/*
 * Keeps two scroll bars in step through their signals: range and value come from the native bar,
 * and the user's scrolling goes back to it. Values that are already equal emit nothing, which ends
 * the exchange.
 */
#include "vesklistviewscrollbar.h"

#include <QStyleOptionSlider>
#include <private/qscrollbar_p.h>

VeskListViewScrollBar::VeskListViewScrollBar(QScrollBar *nativeBar, bool keepDragOffset,
                                             QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
    , m_nativeBar(nativeBar)
    , m_keepDragOffset(keepDragOffset)
{
    // Qt now paints what lies beneath first, so the style may leave parts of the bar transparent.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    mirrorNativeBar();
    connect(nativeBar, &QScrollBar::rangeChanged, this, &VeskListViewScrollBar::resetRange);
    connect(nativeBar, &QScrollBar::valueChanged, this, &VeskListViewScrollBar::resetValue);
    connect(this, &QScrollBar::valueChanged, nativeBar, &QScrollBar::setValue);
}

void VeskListViewScrollBar::mirrorNativeBar()
{
    setStyle(m_nativeBar->style());
    resetRange(m_nativeBar->minimum(), m_nativeBar->maximum());
    setValue(m_nativeBar->value());
    setSliderPosition(m_nativeBar->sliderPosition());
}

void VeskListViewScrollBar::resetSteps()
{
    setSingleStep(m_nativeBar->singleStep());
    setPageStep(m_nativeBar->pageStep());
}

void VeskListViewScrollBar::resetRange(int min, int max)
{
    resetSteps();
    setRange(min, max);
    setVisible(maximum() > 0);
    if (m_keepDragOffset && isVisible())
        regrabSlider();
}

void VeskListViewScrollBar::resetValue(int value)
{
    if (value != this->value())
        setValue(value);
}

void VeskListViewScrollBar::regrabSlider()
{
    auto *state = static_cast<QScrollBarPrivate *>(QObjectPrivate::get(this));
    if (state->pressedControl != QStyle::SC_ScrollBarSlider)
        return;

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect slider =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // The offset is the cursor's distance from the slider's top. If a new range puts the top at
    // 100 with the cursor at 120, storing 20 lets the drag go on from there without a jump.
    state->clickOffset = mapFromGlobal(QCursor::pos()).y() - slider.top();
}
