#pragma once

#include "scrollbarslider.h"

#include <QProxyStyle>

// The style that paints some of the dialog's widgets from the host's theme. It knows them by their
// exact class name, which is also their theme class, and leaves everything else to the base style.
class VeskStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit VeskStyle(QStyle *baseStyle);

    // Belongs to the application object.
    static VeskStyle *sharedInstance();

    virtual void reloadThemeColors();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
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
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    void drawComboBox(const QStyleOptionComplex &option, QPainter *painter,
                      const QWidget *widget) const;
    void drawComboArrow(const QStyleOption &option, QPainter *painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionSlider &option, QPainter *painter,
                       const QWidget *widget) const;

    scrollbarslider::Colors m_sliderColors;
};
