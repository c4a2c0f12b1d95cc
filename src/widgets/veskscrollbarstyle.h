#pragma once

#include "scrollbarslider.h"

#include <QProxyStyle>

// The style of the lists' thin scroll bars: a rounded slider on a plain background, without arrows
// or a context menu. QWidget::setStyle does not take ownership, so give it a parent.
class VeskScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The thickness is a design value.
    VeskScrollBarStyle(QStyle *baseStyle, int thickness);

    void setTransparentBackground();
    // The colour is made opaque; an invalid one means white.
    virtual void setBackgroundColor(const QColor &color);
    virtual void reloadThemeColors();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private slots:
    void slot_skinChanged();

private:
    scrollbarslider::Colors m_sliderColors;
    QColor m_background = Qt::white;
    const int m_thickness;
};
