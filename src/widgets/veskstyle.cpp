/*
 * Acts as a dispatcher: each override looks at the element and the widget's class, hands the known
 * pairs to helper functions or to its own combo box and scroll bar painting, and passes the rest
 * to the base style. Most widget checks want the exact class, so a derived widget usually gets the
 * base style's look. Geometry goes through subControlRect() for painting as well as for Qt's mouse
 * handling, so a change there moves both.
 */
#include "veskstyle.h"

#include "buttonvariants.h"
#include "dpiscaling.h"
#include "styledcontrols.h"
#include "veskcombobox.h"
#include "veskcustompushbutton.h"
#include "veskmenu.h"
#include "veskrecentfilteritem.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Sizes at 100 %. A scroll bar paints its own thickness; the extent is what Qt reserves for it.
constexpr int ScrollBarExtent = 2;
// Keeps the slider large enough to grab when the content is very long.
constexpr int MinimumSliderLength = 45;
constexpr QMargins ComboTextMargins{10, 0, 30, 0}; // the right one leaves room for the arrow
// Less than the text's right margin of 30, which leaves 8 free between the text and the arrow.
constexpr int ComboArrowWidth = 22;
constexpr QMargins ComboArrowInset{3, 6, 3, 6};

bool hasClassName(const QWidget *widget, const char *className)
{
    // Compares names, so the class need not be known here. A derived class with its own Q_OBJECT
    // has another name and does not match.
    return widget && qstrcmp(widget->metaObject()->className(), className) == 0;
}

// The widget if it is a T and not of a class derived from T; otherwise null.
template <typename T>
const T *exactly(const QWidget *widget)
{
    // A derived class without Q_OBJECT shares T's meta object and passes as well; the cast still
    // holds, because it is a T.
    return widget && widget->metaObject() == &T::staticMetaObject ? static_cast<const T *>(widget)
                                                                  : nullptr;
}

QFont styleFont()
{
    return VDrawHelper::getFontFromTheme(QStringLiteral("VeskStyle"), VDrawHelper::Prop_Text);
}

int scrollBarThickness()
{
    return VDrawHelper::getHintFromTheme(scrollbarslider::ThemeClass, QStringLiteral("thickness"));
}

QIcon scrollBarArrow(const QStyleOptionSlider &option, QStyle::SubControl arrow)
{
    // A vertical bar's add-line arrow under the mouse gives esk_vertical_addline_hover. The
    // pressed state wins over the hovered one, and an idle arrow has no suffix.
    QString name = QStringLiteral("esk");
    name += QLatin1String(option.orientation == Qt::Horizontal ? "_horizontal" : "_vertical");
    name += QLatin1String(arrow == QStyle::SC_ScrollBarAddLine ? "_addline" : "_subline");
    if (option.state & QStyle::State_Sunken)
        name += QLatin1String("_suken");
    else if (option.state & QStyle::State_MouseOver)
        name += QLatin1String("_hover");
    return VDrawHelper::loadIcon(name);
}

// Both setters do nothing once the values are in place, so this does not cause another paint.
void blendIntoFrame(QLineEdit *edit)
{
    // The edit would otherwise paint its own background over the frame that the style has just
    // drawn.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
    edit->setFont(styleFont());
}

} // namespace

VeskStyle::VeskStyle(QStyle *baseStyle)
    : QProxyStyle(baseStyle)
{
    VeskStyle::reloadThemeColors();
}

VeskStyle *VeskStyle::sharedInstance()
{
    // QWidget::setStyle() does not own a style, so the application object does. The QPointer turns
    // null when the instance is deleted and so never dangles. The QApplication must exist before
    // the first call.
    static QPointer<VeskStyle> instance;
    if (!instance) {
        // The proxy style takes ownership of the Fusion style.
        instance = new VeskStyle(QStyleFactory::create("fusion"));
        instance->setParent(qApp);
    }
    return instance;
}

void VeskStyle::reloadThemeColors()
{
    m_sliderColors.reload("slider-background");
}

void VeskStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    // Set before the dispatch, so that the helpers and the base style both start from the theme's
    // font. It stays set on the caller's painter.
    painter->setFont(styleFont());
    switch (element) {
    case PE_IndicatorArrowDown:
        // Down arrows of other widgets, such as spin boxes, fall through to the base style.
        if (exactly<VeskComboBox>(widget))
            return drawComboArrow(*option, painter, widget);
        break;
    case PE_IndicatorHeaderArrow:
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option))
            return styledcontrols::drawHeaderArrow(painter, *header);
        break;
    case PE_FrameLineEdit:
        if (hasClassName(widget, "VeskSearchLineEditWidget"))
            return styledcontrols::drawSearchFrame(painter, *option, widget);
        break;
    case PE_PanelButtonCommand:
        if (const auto *button = exactly<VeskCustomPushButton>(widget))
            return styledcontrols::drawPushButtonPanel(painter, *option, button);
        if (const auto *button = exactly<VeskTitleToolButton>(widget))
            return styledcontrols::drawTitleButtonPanel(painter, *option, button);
        break;
    case PE_PanelButtonBevel:
        // Draws nothing: the title button's background is painted for PE_PanelButtonCommand.
        if (exactly<VeskTitleToolButton>(widget))
            return;
        break;
    case PE_Widget:
        // Qt asks for PE_Widget here because the item sets WA_StyledBackground.
        if (const auto *item = exactly<VeskRecentFilterItem>(widget))
            return styledcontrols::drawRecentFilterItem(painter, *option, item);
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void VeskStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    painter->setFont(styleFont());
    // Null without a widget as well, so a header painted that way gets the base style's look.
    const auto *header = widget ? qstyleoption_cast<const QStyleOptionHeader *>(option) : nullptr;
    switch (element) {
    case CE_PushButtonBevel:
        if (const auto *button = exactly<VeskCustomPushButton>(widget))
            return styledcontrols::drawPushButtonBevel(painter, *option, button);
        break;
    case CE_MenuItem:
        // qobject_cast also accepts classes derived from VeskMenu, unlike exactly(). Without a
        // widget it gives null, and the base style draws the item.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && qobject_cast<const VeskMenu *>(widget))
            return styledcontrols::drawMenuItem(painter, *item, widget);
        break;
    case CE_MenuEmptyArea:
        // The empty area stays unpainted for every menu that uses this style, not just for
        // VeskMenu.
        return;
    case CE_ToolButtonLabel:
        if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            if (const auto *button = exactly<VeskTitleToolButton>(widget))
                return styledcontrols::drawTitleButtonLabel(painter, *tool, button);
        }
        break;
    case CE_HeaderSection:
        if (header)
            return styledcontrols::drawHeaderSection(painter, *header, widget);
        break;
    case CE_HeaderLabel:
        if (header)
            return styledcontrols::drawHeaderLabel(painter, *header, widget);
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void VeskStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    painter->setFont(styleFont());
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // Only an exact VeskComboBox gets the custom painting; other combo boxes and a scroll bar
    // without a slider option go to the base style.
    if (control == CC_ComboBox && exactly<VeskComboBox>(widget))
        drawComboBox(*option, painter, widget);
    else if (control == CC_ScrollBar && bar)
        drawScrollBar(*bar, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect VeskStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl subControl, const QWidget *widget) const
{
    // For a box of 200 by 30 at 100 %, the text gets x from 10 to 170 and the arrow the 22 pixels
    // from 178 on. The other parts, the frame among them, are left to the base style by the check
    // below.
    if (control == CC_ComboBox && exactly<VeskComboBox>(widget)) {
        if (subControl == SC_ComboBoxEditField)
            return option->rect - VLiteStyle::dpiScaledMargins(ComboTextMargins);
        if (subControl == SC_ComboBoxArrow) {
            const int width = dpiScaledInt(ComboArrowWidth);
            return {option->rect.width() - width, 0, width, option->rect.height()};
        }
    }
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    return scrollbarslider::partRect(*bar, subControl, widget,
                                     pixelMetric(PM_ScrollBarSliderMin, option, widget), true);
}

int VeskStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    // With -1 the slider stays with the drag however far the mouse strays from the bar.
    if (metric == PM_MaximumDragDistance)
        return -1;
    if (metric == PM_ScrollBarExtent)
        return dpiScaledInt(ScrollBarExtent);
    if (metric == PM_ScrollBarSliderMin)
        return dpiScaledInt(MinimumSliderLength);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize VeskStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    return type == CT_ScrollBar && bar ? scrollbarslider::barSize(*bar, size, scrollBarThickness())
                                       : QProxyStyle::sizeFromContents(type, option, size, widget);
}

int VeskStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    // For a VeskComboBox each hint is 0, not just the one for the menu. One of them is
    // SH_ComboBox_Popup, so Qt shows a plain drop-down list instead of a menu-like popup.
    if (hint == SH_ScrollBar_ContextMenu || exactly<VeskComboBox>(widget))
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon VeskStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    // QLineEdit asks for this icon when its clear button is enabled.
    return icon == SP_LineEditClearButton ? VDrawHelper::loadIcon("line_edit_clear")
                                          : QProxyStyle::standardIcon(icon, option, widget);
}

void VeskStyle::drawComboBox(const QStyleOptionComplex &option, QPainter *painter,
                             const QWidget *widget) const
{
    // The frame comes first, because the arrow lies on top of it.
    styledcontrols::drawComboFrame(
        painter, option, subControlRect(CC_ComboBox, &option, SC_ComboBoxFrame, widget), widget);

    // Only the plain QStyleOption part is copied, which is enough: the arrow needs no more than
    // the rectangle.
    QStyleOption arrow = option;
    // In the box of 200 by 30, the arrow's part (178, 0, 22, 30) shrinks to 21 by 29 and then, by
    // the inset, to 15 by 17 at (181, 6).
    arrow.rect = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget)
                 - VLiteStyle::dpiScaledMargins(0, 0, 1, 1)
                 - VLiteStyle::dpiScaledMargins(ComboArrowInset);
    // Leads back through drawPrimitive() to drawComboArrow(), which may find the arrow hidden.
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);

    // Null unless the box is editable. The cast can't fail, as drawComplexControl() has checked
    // the class.
    if (QLineEdit *edit = exactly<VeskComboBox>(widget)->lineEdit())
        blendIntoFrame(edit);
}

void VeskStyle::drawComboArrow(const QStyleOption &option, QPainter *painter,
                               const QWidget *widget) const
{
    // Needs an exact VeskComboBox, which drawPrimitive() has checked; exactly() would give null
    // for another widget.
    if (!exactly<VeskComboBox>(widget)->isArrowHidden())
        VDrawHelper::loadIcon(QStringLiteral("esk_popdown")).paint(painter, option.rect);
}

void VeskStyle::drawScrollBar(const QStyleOptionSlider &option, QPainter *painter,
                              const QWidget *widget) const
{
    painter->fillRect(option.rect, Qt::white);
    // A disabled bar is plain white, without slider, groove or arrows.
    if (!(option.state & State_Enabled))
        return;

    // Goes through subControlRect(), so that the parts are painted where Qt looks for them under
    // the mouse.
    const auto rectOf = [&](SubControl part) {
        return subControlRect(CC_ScrollBar, &option, part, widget);
    };
    if (option.subControls & SC_ScrollBarSlider) {
        scrollbarslider::draw(painter, option, rectOf(SC_ScrollBarSlider), m_sliderColors,
                              scrollBarThickness());
    }
    if (option.subControls & SC_ScrollBarGroove) {
        painter->fillRect(rectOf(SC_ScrollBarGroove),
                          VDrawHelper::getColorFromTheme(scrollbarslider::ThemeClass,
                                                         QStringLiteral("groove-background")));
    }
    for (const SubControl arrow : {SC_ScrollBarAddLine, SC_ScrollBarSubLine}) {
        // Qt may ask for some parts only, so each arrow is painted just when its flag is set.
        if (option.subControls & arrow)
            scrollBarArrow(option, arrow).paint(painter, rectOf(arrow));
    }
}
