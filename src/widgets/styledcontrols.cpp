/*
 * Paints frames, buttons, filter items, menu entries and header sections in the colours of the
 * theme. Colours are looked up by a theme class, mostly the widget's class name, and a key, to
 * which pointerEnding() may add the pointer's state. The outlined controls share drawRoundedBox(),
 * and the two push button functions share drawPushButton() and differ only in when a button looks
 * disabled. Painter settings changed here are put back before returning, so that the caller's next
 * drawing is not affected.
 */
#include "styledcontrols.h"

#include "buttonvariants.h"
#include "dpiscaling.h"
#include "veskcustompushbutton.h"
#include "veskrecentfilteritem.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QPainter>

namespace styledcontrols {

namespace {

// Sizes at 100 %.
constexpr int RecentFilterFontSize = 12;
constexpr int MenuSeparatorInset = 2;
constexpr int MenuTextIndent = 22;
constexpr int HeaderSplitLineInset = 6;
constexpr int HeaderArrowRise = 2; // the chevron is four times as wide
constexpr int HeaderLabelIndent = 5;

int dpi(int value)
{
    return dpiScaledInt(value);
}

// This is the name of the object's most derived class with Q_OBJECT. Renaming a widget class, or
// deriving one with Q_OBJECT, therefore changes the theme class its colours are read from.
QString classOf(const QWidget *widget)
{
    return QLatin1String(widget->metaObject()->className());
}

QColor colorOf(const QWidget *widget, const QString &key)
{
    return VDrawHelper::getColorFromTheme(classOf(widget), key);
}

int radiusOf(const QString &themeClass)
{
    return VDrawHelper::getHintFromTheme(themeClass, VDrawHelper::Prop_BorderRadius);
}

// "-down", "-hover" or nothing.
QString pointerEnding(QStyle::State state)
{
    // A pressed control is usually under the mouse too, so the order makes "-down" win over
    // "-hover".
    if (state & QStyle::State_Sunken)
        return QStringLiteral("-down");
    return state & QStyle::State_MouseOver ? QStringLiteral("-hover") : QString();
}

// The outline lies on the centres of the rectangle's outermost pixels, so it is sharp.
void drawRoundedBox(QPainter *painter, const QRect &rect, int radius, const QColor &outline,
                    const QBrush &fill = Qt::NoBrush)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(0.5, 0.5);
    painter->setPen(QPen(outline, 1));
    painter->setBrush(fill);
    // Less wide and high by one, as the pen straddles the edge: at 100 % a box 100 wide is drawn
    // from 0.5 to 99.5, and the pen covers 0 to 100 without leaving the rectangle.
    painter->drawRoundedRect(rect.adjusted(0, 0, -dpi(1), -dpi(1)), radius, radius);
    painter->restore();
}

QColor fieldBorderColor(const QWidget *field, QStyle::State state, const QString &focusKey)
{
    // Focus wins over the mouse. The key is a parameter because combo boxes and search fields name
    // their focus colour differently.
    if (state & QStyle::State_HasFocus)
        return colorOf(field, focusKey);
    return colorOf(field, state & QStyle::State_MouseOver ? QStringLiteral("border-hover")
                                                          : VDrawHelper::Prop_Border);
}

void drawPushButton(QPainter *painter, const QStyleOption &option,
                    const VeskCustomPushButton *button, bool looksDisabled)
{
    const QString ending = pointerEnding(option.state);
    // A button that is not highlighted has a fill only while hovered or pressed; at rest just its
    // outline shows. It takes no notice of looksDisabled.
    if (!button->isHighlighted()) {
        const QColor fill = ending.isEmpty()
                                ? QColor(Qt::transparent)
                                : colorOf(button, VDrawHelper::Prop_Background + ending);
        drawRoundedBox(painter, option.rect, dpi(radiusOf(classOf(button))),
                       colorOf(button, VDrawHelper::Prop_Border + ending), fill);
        return;
    }
    // Highlighted buttons have a theme class of their own, with its own radius. The disabled
    // background takes precedence over the pointer's state, and the outline has the colour of the
    // fill.
    const QString themeClass = classOf(button) + QLatin1String("-Highlight");
    const QColor fill = VDrawHelper::getColorFromTheme(
        themeClass, looksDisabled ? QStringLiteral("background-disable")
                                  : VDrawHelper::Prop_Background + ending);
    drawRoundedBox(painter, option.rect, dpi(radiusOf(themeClass)), fill, fill);
}

} // namespace

void drawComboFrame(QPainter *painter, const QStyleOption &option, const QRect &frame,
                    const QWidget *combo)
{
    drawRoundedBox(painter, frame, radiusOf(classOf(combo)),
                   fieldBorderColor(combo, option.state, QStringLiteral("border-select")));
}

void drawSearchFrame(QPainter *painter, const QStyleOption &option, const QWidget *field)
{
    drawRoundedBox(painter, option.rect, dpi(radiusOf(classOf(field))),
                   fieldBorderColor(field, option.state, QStringLiteral("border-editing")));
}

void drawPushButtonPanel(QPainter *painter, const QStyleOption &option,
                         const VeskCustomPushButton *button)
{
    drawPushButton(painter, option, button, !(option.state & QStyle::State_Enabled));
}

void drawPushButtonBevel(QPainter *painter, const QStyleOption &option,
                         const VeskCustomPushButton *button)
{
    // Unlike in the panel, a disabled highlighted button that is hovered or pressed keeps the
    // background for that state; the disabled one shows only without either.
    drawPushButton(painter, option, button,
                   !(option.state & QStyle::State_Enabled)
                       && pointerEnding(option.state).isEmpty());
}

void drawTitleButtonPanel(QPainter *painter, const QStyleOption &option,
                          const VeskTitleToolButton *button)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(VDrawHelper::getBoundPath(option.rect, radiusOf(classOf(button))),
                      colorOf(button, VDrawHelper::Prop_Background));
    painter->restore();
}

void drawTitleButtonLabel(QPainter *painter, const QStyleOptionToolButton &option,
                          const VeskTitleToolButton *button)
{
    QIcon::Mode mode = QIcon::Normal;
    // Selection wins over the mouse, so a selected button's icon does not change on hover.
    if (button->isSelected())
        mode = QIcon::Selected;
    else if (option.state & QStyle::State_MouseOver)
        mode = QIcon::Active;
    painter->fillRect(option.rect, colorOf(button, VDrawHelper::Prop_Background));
    // QIcon may return a smaller pixmap than asked for; drawing it into the rectangle stretches it
    // to fill.
    painter->drawPixmap(option.rect, option.icon.pixmap(option.rect.size(), mode));
}

void drawRecentFilterItem(QPainter *painter, const QStyleOption &option,
                          const VeskRecentFilterItem *item)
{
    QString key = VDrawHelper::Prop_Text;
    // Checked wins over hovered. The colour found here serves both the text and, for a checked
    // item, the outline.
    if (item->isChecked())
        key = QStringLiteral("border-selected");
    else if (item->isHovered())
        key = QStringLiteral("border-hover");
    const QColor color = colorOf(item, key);
    const QRect rect = option.rect - VLiteStyle::dpiScaledMargins(1, 1, 1, 1);
    if (item->isChecked()) {
        const QBrush fill = option.state & QStyle::State_HasFocus
                                ? colorOf(item, QStringLiteral("background-focus"))
                                : QBrush(Qt::NoBrush);
        // Half the height of the box as drawn makes the ends round: an item 24 high leaves 22
        // within the margins at 100 %, the box is 21 high and the radius 10.
        drawRoundedBox(painter, rect, (rect.height() - dpi(1)) / 2, color, fill);
    }

    QFont font = VDrawHelper::getFontFromTheme(classOf(item), VDrawHelper::Prop_Text);
    font.setPixelSize(dpi(RecentFilterFontSize));
    VDrawHelper::drawText(painter, rect, item->text(), Qt::AlignCenter, font, classOf(item),
                          &option, Qt::ElideNone, key, color);
}

void drawMenuItem(QPainter *painter, const QStyleOptionMenuItem &option, const QWidget *menu)
{
    // A subclass without a theme class of its own looks like its base.
    const QString themeClass = VDrawHelper::getObjectThemeClassName(menu);
    const auto color = [&](const QString &key) {
        return VDrawHelper::getColorFromTheme(themeClass, key);
    };

    // A disabled entry can be selected as well, for instance by the keyboard, but gets no
    // highlight.
    if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_Enabled))
        painter->fillRect(option.rect, color(QStringLiteral("background-hover")));
    // The line is one pixel high at any scale, while its inset scales: at 100 % an entry 200 wide
    // has a line of 196. A separator returns here, so its text is not drawn.
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        const int inset = dpi(MenuSeparatorInset);
        painter->fillRect(option.rect.left() + inset, option.rect.center().y(),
                          option.rect.width() - 2 * inset, 1, color(QStringLiteral("separator")));
        return;
    }

    QRect textRect = option.rect;
    textRect.moveLeft(dpi(MenuTextIndent));
    QFont font = VDrawHelper::getFontFromTheme(themeClass, VDrawHelper::Prop_Text);
    // DefaultItem is the menu's default action, which is set apart by bold type alone.
    if (option.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setBold(true);
    // With Qt::TextShowMnemonic a single "&" marks a mnemonic, so an entry that shows a file name
    // needs its text from plainButtonText().
    VDrawHelper::drawText(painter, textRect, option.text,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
                              | Qt::TextShowMnemonic,
                          font, themeClass, &option, Qt::ElideRight);
}

void drawHeaderSection(QPainter *painter, const QStyleOptionHeader &option, const QWidget *header)
{
    // The line is the section's rightmost pixel column, shortened at the top and the bottom: at
    // 100 % a section 30 high has it from 6 to 23. The last of several sections has none.
    if (option.position != QStyleOptionHeader::End) {
        const QPoint inset = VLiteStyle::dpiScaledPoint(0, HeaderSplitLineInset);
        painter->fillRect(QRect(option.rect.topRight() + inset, option.rect.bottomRight() - inset),
                          colorOf(header, QStringLiteral("splitline")));
    }
    // Comes after the split line and covers the whole section, so an opaque background hides the
    // line. A pressed section is filled only while the mouse is over it.
    if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(option.rect, colorOf(header, VDrawHelper::Prop_Background
                                                           + pointerEnding(option.state)));
    }
}

void drawHeaderArrow(QPainter *painter, const QStyleOptionHeader &option)
{
    // QHeaderView calls an ascending order "SortDown".
    const int height = dpi(HeaderArrowRise);
    // The sign turns the chevron over. At 100 % SortDown gives -2 and the points (4, 2), (0, -2),
    // (-4, 2); as y grows downwards, the tip is at the top. Otherwise the tip is at the bottom.
    const qreal rise = (option.sortIndicator == QStyleOptionHeader::SortDown ? -1 : 1) * height;
    const QPointF chevron[] = {{-2 * rise, -rise}, {0, rise}, {2 * rise, -rise}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel leads to the middle of the centre pixel; the chevron then sits one rise to
    // the left of it.
    painter->translate(QPointF(option.rect.center()) + QPointF(0.5 - height, 0.5));
    // No widget is passed in to find a theme class by, so the colour comes from the option's
    // palette.
    painter->setPen(QPen(option.palette.windowText(), dpi(1), Qt::SolidLine, Qt::RoundCap));
    painter->drawPolyline(chevron, std::size(chevron));
    painter->restore();
}

void drawHeaderLabel(QPainter *painter, const QStyleOptionHeader &option, const QWidget *header)
{
    painter->save();
    painter->setPen(colorOf(header, VDrawHelper::Prop_Text));
    // The option's own textAlignment plays no part. A label too wide for its section is clipped,
    // without an ellipsis.
    painter->drawText(option.rect.adjusted(dpi(HeaderLabelIndent), 0, 0, 0),
                      Qt::AlignVCenter | Qt::TextSingleLine, option.text);
    painter->restore();
}

} // namespace styledcontrols
