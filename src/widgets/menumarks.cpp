/*
 * Draws a menu entry's marked text by first watching how the menu's own style would draw it.
 * setText() leaves the text and its marks on the action; drawControl() later leads to that action
 * by the entry's place and runs the style on a device that records texts instead of painting. The
 * record gives the baseline, font and pen for the real drawing: the entry without its text, then
 * the marked text on top. The checks come before the first real stroke, so a refused entry can
 * still go to the style whole. The other drawing and measuring calls go straight to the same style
 * through menuStyle().
 */
#include "menumarks.h"

#include "namemarks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>

// Lets a QVariant hold a MarkedText, which setText() and drawMarkedItem() rely on; it has to stand
// before them and outside any namespace.
Q_DECLARE_METATYPE(MarkedText)

namespace {

// Written by setText() and read by drawMarkedItem(), which have to agree on it for an entry's
// marks to be found.
constexpr char MarkedTextProperty[] = "markedText";

// A text that a drawing put down: where its baseline starts, in the coordinates that the drawing
// was given, and how it was drawn.
struct DrawnText
{
    QPointF baselineStart;
    QString text;
    QFont font;
    QPen pen;
};

// Takes down the texts that are drawn on it, and draws nothing.
class TextTaker final : public QPaintEngine
{
public:
    // With every feature claimed, QPainter leaves transforms to the engine, so drawTextItem()
    // finds them in the state.
    TextTaker()
        : QPaintEngine(AllFeatures)
    {}

    QVector<DrawnText> texts;
    // Whether a text was drawn turned, scaled or as a path, which cannot be followed.
    bool lost = false;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here, since drawTextItem() reads the transform and the pen from the current
    // state.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        // A style may move the painter before it draws, so the shift is added in: a text at (20,
        // 30) after a move by (10, 5) is taken down at (30, 35).
        const QTransform transform = state->transform();
        if (transform.type() > QTransform::TxTranslate) {
            lost = true;
            return;
        }
        texts.append({transform.map(point), item.text(), item.font(), state->pen()});
    }
    Type type() const override { return User; }
};

// A device as large and as fine as another, that only takes down texts.
class TextTakingDevice final : public QPaintDevice
{
public:
    // The other device is only borrowed and has to outlive this one.
    explicit TextTakingDevice(const QPaintDevice *like)
        : m_like(like)
    {}

    // Returns the engine's own type, so that textsDrawn() can read its record without a cast.
    TextTaker *paintEngine() const override { return &m_engine; }

protected:
    // Answers as the real device does, because fonts sized in points and a style's own measures
    // depend on the resolution: with other numbers the recorded baselines would not fit the real
    // drawing.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like->width();
        case PdmHeight:
            return m_like->height();
        case PdmWidthMM:
            return m_like->widthMM();
        case PdmHeightMM:
            return m_like->heightMM();
        case PdmNumColors:
            return m_like->colorCount();
        case PdmDepth:
            return m_like->depth();
        case PdmDpiX:
            return m_like->logicalDpiX();
        case PdmDpiY:
            return m_like->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_like->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_like->physicalDpiY();
        case PdmDevicePixelRatio:
            return m_like->devicePixelRatio();
        // A metric is an int, so the fractional ratio travels multiplied by Qt's scale of 65536:
        // 1.5 becomes 98304.
        case PdmDevicePixelRatioScaled:
            return qRound(m_like->devicePixelRatioF() * devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    const QPaintDevice *const m_like;
    mutable TextTaker m_engine;
};

// The texts that the style draws for the entry, drawn on a painter like this one.
QVector<DrawnText> textsDrawn(const QStyle *style, const QStyleOptionMenuItem &option,
                              const QPainter *like, const QMenu *menu)
{
    TextTakingDevice device(like->device());
    QPainter painter(&device);
    // A style may draw with whatever the painter brings, so these are copied. The transform is
    // not: the recorded points then stay in the real painter's own coordinates, where
    // drawMarkedItem() uses them.
    painter.setFont(like->font());
    painter.setPen(like->pen());
    painter.setBrush(like->brush());
    painter.setLayoutDirection(like->layoutDirection());
    painter.setRenderHints(like->renderHints());
    style->drawControl(QStyle::CE_MenuItem, &option, &painter, menu);
    painter.end();
    // One text that could not be followed discards them all.
    return device.paintEngine()->lost ? QVector<DrawnText>() : device.paintEngine()->texts;
}

} // namespace

// The menu's style is read before this one is installed; read afterwards, it would be this object,
// and each forwarded call would come back here without end.
MenuMarks::MenuMarks(QMenu *menu)
    : m_menuStyle(menu->style())
{
    setParent(menu);
    menu->setStyle(this);
}

void MenuMarks::setText(QAction *action, const MarkedText &text)
{
    // Text and property are set together, since drawMarkedItem() compares them: if the action's
    // text is changed elsewhere later, the marks left in the property are ignored.
    action->setText(plainButtonText(text.text));
    action->setProperty(MarkedTextProperty, QVariant::fromValue(text));
}

QStyle *MenuMarks::menuStyle() const
{
    // The pointer clears itself when the style is deleted, as when the application's style is
    // replaced; the menu then follows the current application style.
    return m_menuStyle ? m_menuStyle.data() : QApplication::style();
}

void MenuMarks::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const auto *menu = qobject_cast<const QMenu *>(widget);
    // The casts give null for another kind of option or widget, and drawMarkedItem() is reached
    // only with all it dereferences present. When it returns false it has painted nothing, so the
    // entry is not drawn twice.
    if (element != CE_MenuItem || !item || !menu || !painter
        || !drawMarkedItem(*item, painter, menu))
        menuStyle()->drawControl(element, option, painter, widget);
}

// The style draws the entry first without its text, and the text is drawn after it as the style
// would have drawn it, so that the text lies over the entry's background as it always does. Where
// that cannot be followed, as when the style elides the text, turns it or draws other texts with
// it, the style draws the entry as it is, its marks in plain text.
bool MenuMarks::drawMarkedItem(const QStyleOptionMenuItem &option, QPainter *painter,
                               const QMenu *menu) const
{
    // The option does not name its action, so it is looked up by the middle of the entry's
    // rectangle. Without an action or a property the text is empty, has no marks, and the entry is
    // left to the style.
    const QAction *action = menu->actionAt(option.rect.center());
    const auto text =
        action ? action->property(MarkedTextProperty).value<MarkedText>() : MarkedText();
    if (text.marks.isEmpty() || option.text != plainButtonText(text.text))
        return false;

    QStyleOptionMenuItem withoutText = option;
    withoutText.text.clear();
    const QVector<DrawnText> drawn = textsDrawn(menuStyle(), option, painter, menu);
    // The entry without its text must record nothing. A text that remains would be in the first
    // record too, and could not be told from the entry's own.
    if (drawn.isEmpty() || !textsDrawn(menuStyle(), withoutText, painter, menu).isEmpty())
        return false;

    // Where the style breaks the text into pieces, each in a font of its own, the pieces come
    // from left to right.
    QString whole;
    QPointF start = drawn.first().baselineStart;
    for (const DrawnText &piece : drawn) {
        // The marked text is drawn on a single baseline, so pieces at different heights, such as a
        // text and its shadow a pixel lower, are refused.
        if (piece.baselineStart.y() != start.y())
            return false;
        whole += piece.text;
        start.setX(qMin(start.x(), piece.baselineStart.x()));
    }
    // Pieces "Open " at x 24 and "file" at x 60 join to "Open file" and start at 24. An elided
    // "Open f…" differs from the full text and is refused.
    if (whole != text.text)
        return false;

    menuStyle()->drawControl(CE_MenuItem, &withoutText, painter, menu);
    painter->save();
    // drawMarkedLine() does not clip, so a long text is held to its entry here, within any clip
    // already set.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    // Text outside the marks takes the painter's pen, so the recorded one carries over the style's
    // colour for the entry's state, such as selected or disabled.
    painter->setPen(drawn.first().pen);
    VeskDraw::drawMarkedLine(painter, start, text, drawn.first().font);
    painter->restore();
    return true;
}

// Setting a style on a widget can polish it through that style, so the call must reach the menu's
// own.
void MenuMarks::polish(QWidget *widget)
{
    menuStyle()->polish(widget);
}

void MenuMarks::unpolish(QWidget *widget)
{
    menuStyle()->unpolish(widget);
}

void MenuMarks::polish(QPalette &palette)
{
    menuStyle()->polish(palette);
}

// QStyle has a working default for this and the next few calls, so a missing override would still
// compile but pass over the menu's own style.
QRect MenuMarks::itemTextRect(const QFontMetrics &metrics, const QRect &rect, int flags,
                              bool enabled, const QString &text) const
{
    return menuStyle()->itemTextRect(metrics, rect, flags, enabled, text);
}

QRect MenuMarks::itemPixmapRect(const QRect &rect, int flags, const QPixmap &pixmap) const
{
    return menuStyle()->itemPixmapRect(rect, flags, pixmap);
}

void MenuMarks::drawItemText(QPainter *painter, const QRect &rect, int flags,
                             const QPalette &palette, bool enabled, const QString &text,
                             QPalette::ColorRole textRole) const
{
    menuStyle()->drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void MenuMarks::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment,
                               const QPixmap &pixmap) const
{
    menuStyle()->drawItemPixmap(painter, rect, alignment, pixmap);
}

QPalette MenuMarks::standardPalette() const
{
    return menuStyle()->standardPalette();
}

// From here on the overrides are pure virtual in QStyle, so the class needs each of them to be
// created at all.
void MenuMarks::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    menuStyle()->drawPrimitive(element, option, painter, widget);
}

QRect MenuMarks::subElementRect(SubElement element, const QStyleOption *option,
                                const QWidget *widget) const
{
    return menuStyle()->subElementRect(element, option, widget);
}

void MenuMarks::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    menuStyle()->drawComplexControl(control, option, painter, widget);
}

QStyle::SubControl MenuMarks::hitTestComplexControl(ComplexControl control,
                                                    const QStyleOptionComplex *option,
                                                    const QPoint &position,
                                                    const QWidget *widget) const
{
    return menuStyle()->hitTestComplexControl(control, option, position, widget);
}

QRect MenuMarks::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl subControl, const QWidget *widget) const
{
    return menuStyle()->subControlRect(control, option, subControl, widget);
}

int MenuMarks::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    return menuStyle()->pixelMetric(metric, option, widget);
}

// The option still holds the plain text here, so the entry gets room for the text that
// drawMarkedItem() adds later.
QSize MenuMarks::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    return menuStyle()->sizeFromContents(type, option, size, widget);
}

// The own style fills in returnData, such as a mask, directly for the caller.
int MenuMarks::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    return menuStyle()->styleHint(hint, option, widget, returnData);
}

QPixmap MenuMarks::standardPixmap(StandardPixmap pixmap, const QStyleOption *option,
                                  const QWidget *widget) const
{
    return menuStyle()->standardPixmap(pixmap, option, widget);
}

QIcon MenuMarks::standardIcon(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    return menuStyle()->standardIcon(icon, option, widget);
}

QPixmap MenuMarks::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                       const QStyleOption *option) const
{
    return menuStyle()->generatedIconPixmap(mode, pixmap, option);
}

int MenuMarks::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                             Qt::Orientation orientation, const QStyleOption *option,
                             const QWidget *widget) const
{
    return menuStyle()->layoutSpacing(control1, control2, orientation, option, widget);
}
