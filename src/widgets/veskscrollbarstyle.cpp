/*
 * Replaces the painting and measuring of scroll bars and leaves other controls to the base style.
 * Painting asks subControlRect() for the slider's place, the same method that Qt uses to find the
 * part under the mouse, so the two agree. The slider's colours follow the skin, while the
 * background stays as the setters left it.
 */
#include "veskscrollbarstyle.h"

#include "dpiscaling.h"
#include "skinchange.h"

#include <brulite/vdrawhelper.h>

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

// Sizes at 100 %. The bar paints its own thickness; this is what Qt reserves for it.
constexpr int ScrollBarExtent = 2;
constexpr int MinimumSliderLength = 30;

} // namespace

VeskScrollBarStyle::VeskScrollBarStyle(QStyle *baseStyle, int thickness)
    : QProxyStyle(baseStyle)
    , m_thickness(dpiScaledInt(thickness))
{
    // A derived class's override is not reached during construction; it runs from the next skin
    // change on.
    VeskScrollBarStyle::reloadThemeColors();
    connectToSkinChange(this, &VeskScrollBarStyle::slot_skinChanged);
}

void VeskScrollBarStyle::setTransparentBackground()
{
    // Needs its own setter, because setBackgroundColor() drops the alpha and would turn
    // Qt::transparent into solid black.
    m_background = Qt::transparent;
}

void VeskScrollBarStyle::setBackgroundColor(const QColor &color)
{
    // QColor's constructor from QRgb ignores the alpha, so a half-transparent red becomes a solid
    // one.
    m_background = color.isValid() ? QColor(color.rgb()) : QColor(Qt::white);
}

void VeskScrollBarStyle::reloadThemeColors()
{
    m_sliderColors.reload(VDrawHelper::Prop_Content);
}

void VeskScrollBarStyle::slot_skinChanged()
{
    reloadThemeColors();
}

void VeskScrollBarStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex *option, QPainter *painter,
                                            const QWidget *widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar)
        return;

    painter->fillRect(bar->rect, m_background);
    // A disabled bar shows only its background.
    if ((bar->state & State_Enabled) && (bar->subControls & SC_ScrollBarSlider)) {
        scrollbarslider::draw(painter, *bar,
                              subControlRect(control, bar, SC_ScrollBarSlider, widget),
                              m_sliderColors, m_thickness);
    }
}

QRect VeskScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                         SubControl subControl, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The minimum length is asked for through pixelMetric(), so it is scaled and a derived style
    // can change it.
    return scrollbarslider::partRect(*bar, subControl, widget,
                                     pixelMetric(PM_ScrollBarSliderMin, option, widget), false);
}

int VeskScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                    const QWidget *widget) const
{
    switch (metric) {
    case PM_MaximumDragDistance:
        // Qt takes -1 as no limit: the slider does not jump back when the mouse strays far from
        // the bar during a drag.
        return -1;
    case PM_ScrollBarExtent:
        return dpiScaledInt(ScrollBarExtent);
    case PM_ScrollBarSliderMin:
        return dpiScaledInt(MinimumSliderLength);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize VeskScrollBarStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                           const QSize &size, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (type != CT_ScrollBar || !bar)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The bar's own size hint follows m_thickness, not the smaller extent that pixelMetric()
    // reports.
    return scrollbarslider::barSize(*bar, size, m_thickness);
}

int VeskScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    // With 0, QScrollBar leaves the context menu event alone.
    return hint == SH_ScrollBar_ContextMenu
               ? 0
               : QProxyStyle::styleHint(hint, option, widget, returnData);
}
