/*
 * Splits a scroll bar into its parts and paints its slider, for either orientation. alongBar()
 * turns sizes so that the length is the width, partRect() does its sums on that one axis, and its
 * span() turns the result back into a rectangle. The slider's length follows from the size of the
 * scrolled content, not from the option's page step.
 */
#include "scrollbarslider.h"

#include "vesklistview.h"

#include <brulite/vdrawhelper.h>

#include <QPainter>
#include <QStyleOptionSlider>

namespace scrollbarslider {

namespace {

constexpr uint HugeRange = 0x3FFFFFFF;

// A size with its length along the bar as its width.
QSize alongBar(const QStyleOptionSlider &option, const QSize &size)
{
    return option.orientation == Qt::Horizontal ? size : size.transposed();
}

QSize scrolledContentSize(const QWidget *bar)
{
    // The nearest list view among the bar and its parents counts. With none, and no such property
    // on the bar, the size is invalid and sliderLength() ignores it.
    for (const QObject *object = bar; object; object = object->parent()) {
        if (const auto *view = qobject_cast<const VeskListView *>(object))
            return view->viewContentsSize();
    }
    return bar ? bar->property("customContentSize").toSize() : QSize();
}

int sliderLength(const QStyleOptionSlider &option, const QWidget *bar, int minimum)
{
    const int barLength = alongBar(option, option.rect.size()).width();
    if (option.maximum == option.minimum)
        return barLength;

    // Content that fits leaves two thirds of the bar. Longer content divides that by the whole bar
    // lengths it holds: a bar of 300 with 1000 of content gives 200 / 3 = 66.
    int length = 2 * barLength / 3;
    const QSize content = alongBar(option, scrolledContentSize(bar));
    if (content.isValid() && barLength >= 1)
        length /= qMax(1, content.width() / barLength);
    // Subtracted as unsigned, since a range from -2000000000 to 2000000000 would overflow an int.
    if (length < minimum || uint(option.maximum) - uint(option.minimum) > HugeRange)
        length = minimum;
    return qMin(length, barLength);
}

} // namespace

void Colors::reload(const QString &key)
{
    if (!VDrawHelper::hasThemeClass(ThemeClass)) {
        *this = {QColor(0, 0, 0, 38), QColor(0, 0, 0, 76), QColor(0, 0, 0, 114)};
        return;
    }
    normal = VDrawHelper::getColorFromTheme(ThemeClass, key, normal);
    hover = VDrawHelper::getColorFromTheme(ThemeClass, key + "-hover", hover);
    pressed = VDrawHelper::getColorFromTheme(ThemeClass, key + "-down", pressed);
}

QRect partRect(const QStyleOptionSlider &option, QStyle::SubControl part, const QWidget *bar,
               int minimumSliderLength, bool withArrows)
{
    const QSize size = alongBar(option, option.rect.size());
    const int barLength = size.width();
    const int thickness = size.height();
    const int arrow = withArrows ? thickness : 0;
    const int length = sliderLength(option, bar, minimumSliderLength);
    const int start =
        QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                        barLength - length, option.upsideDown);
    const auto span = [&](int from, int extent) {
        return option.orientation == Qt::Horizontal ? QRect(from, 0, extent, thickness)
                                                    : QRect(0, from, thickness, extent);
    };

    switch (part) {
    case QStyle::SC_ScrollBarSubLine:
        return withArrows ? span(0, arrow) : QRect();
    case QStyle::SC_ScrollBarAddLine:
        return withArrows ? span(barLength - arrow, arrow) : QRect();
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + length, barLength - start - length);
    case QStyle::SC_ScrollBarSlider:
        // The length counts both arrow squares. With a bar of 300, a thickness of 10 and a length
        // of 66, the slider is 46 long and starts between 10 and 244, so at the maximum it ends
        // right before the second arrow.
        return span(start + arrow, length - 2 * arrow);
    case QStyle::SC_ScrollBarGroove:
        return option.rect;
    default:
        return {};
    }
}

QSize barSize(const QStyleOptionSlider &option, const QSize &contents, int thickness)
{
    // Transposing twice restores the orientation: vertical contents of 12 x 400 with a thickness
    // of 8 become 400 x 8, then 8 x 400.
    return alongBar(option, {alongBar(option, contents).width(), thickness});
}

void draw(QPainter *painter, const QStyleOptionSlider &option, const QRect &slider,
          const Colors &colors, int thickness)
{
    QColor color = colors.normal;
    // A pressed slider is usually under the mouse as well, so pressed is tested first.
    if (option.state & QStyle::State_Sunken)
        color = colors.pressed;
    else if (option.state & QStyle::State_MouseOver)
        color = colors.hover;

    // One path for the body and its two caps: as three, they would show seams.
    const int capLength = thickness / 2;
    // Shortens the slider at both ends, not across: 12 across with a thickness of 8 takes 6 - 4 =
    // 2 off each end.
    const int inset = qRound(alongBar(option, slider.size()).height() / 2.0) - capLength;
    const QRect shape = option.orientation == Qt::Horizontal ? slider.adjusted(inset, 0, -inset, 0)
                                                             : slider.adjusted(0, inset, 0, -inset);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(VDrawHelper::getBoundPath(shape, capLength), color);
    painter->restore();
}

} // namespace scrollbarslider
