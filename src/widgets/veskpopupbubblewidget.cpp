/*
 * Shows a frameless balloon whose arrow tip sits on a remembered screen point. The layout fixes
 * the window's size to its content, so new content causes a resize, which puts the window back on
 * the anchor and renews the mask. Layout, mask and painting all take the body's place from the
 * same margins, so they agree. A mask that is set tells the painting that translucency is missing.
 */
#include "veskpopupbubblewidget.h"

#include "dpiscaling.h"
#include "translucency.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVariant>
#include <QtMath>

namespace {

const QString ThemeClass = QStringLiteral("VeskPopupBubbleWidget");

int scaledHint(const QString &key)
{
    return dpiScaledInt(VDrawHelper::getHintFromTheme(ThemeClass, key));
}

int arrowHeight()
{
    return scaledHint(QStringLiteral("arrowHeight"));
}

int shadowWidth()
{
    return scaledHint(QStringLiteral("shadowWidth"));
}

} // namespace

VeskPopupBubbleWidget::VeskPopupBubbleWidget(ArrowSide arrowSide, QWidget *parent)
    // A window manager would keep the balloon below the modal dialog that it explains.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::BypassWindowManagerHint)
    , m_arrowSide(arrowSide)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty(VDrawHelper::ObjectThemeClassName, ThemeClass);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(
        marginsAroundBody()
        + VLiteStyle::dpiScaledMargins(VDrawHelper::getMarginsFromTheme(ThemeClass)));
}

void VeskPopupBubbleWidget::setContentWidget(QWidget *content)
{
    // The old widget's deletion also takes it out of the layout, so only the new one is left
    // there. On the first call the old one is null and the delete does nothing.
    delete std::exchange(m_content, content);
    layout()->addWidget(content);
}

void VeskPopupBubbleWidget::showAt(const QPoint &anchor)
{
    m_anchor = anchor;
    // show() may still resize the window to fit its content; resizeEvent() then places it again
    // from m_anchor.
    place();
    show();
    raise();
}

void VeskPopupBubbleWidget::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}

void VeskPopupBubbleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
    if (!canShowTranslucency())
        setMask(outline(0, 0).toFillPolygon().toPolygon());
}

void VeskPopupBubbleWidget::paintEvent(QPaintEvent *)
{
    const QPainterPath outer = outline(0, 0);
    const QPainterPath inner = outline(scaledHint(VDrawHelper::Prop_BorderWidth),
                                       scaledHint(QStringLiteral("arrowBorderWidth")));
    QPainter painter(this);
    const QColor border = VDrawHelper::getColorFromTheme(ThemeClass, VDrawHelper::Prop_Border);
    if (mask().isEmpty())
        drawShadow(&painter);
    else
        painter.fillRect(rect(), border); // or the smoothed edge would blend with black
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outer, border);
    painter.fillPath(inner,
                     VDrawHelper::getColorFromTheme(ThemeClass, VDrawHelper::Prop_Background));
}

void VeskPopupBubbleWidget::place()
{
    // The tip is the middle of the arrow's edge. A 200 by 80 balloon for the anchor (500, 300)
    // moves to (500, 260) with the arrow on the left, and to (400, 300) with it on top.
    move(m_anchor
         - (m_arrowSide == ArrowOnLeft ? QPoint(0, height() / 2) : QPoint(width() / 2, 0)));
}

// The arrow's strip on its side; the shadow on the others, shifted away from the arrow.
QMargins VeskPopupBubbleWidget::marginsAroundBody() const
{
    const int arrow = arrowHeight();
    const int shadow = shadowWidth();
    // With an arrow of 8 and a shadow of 10, the left arrow gives 8, 10, 12 and 10: both
    // directions add up to twice the shadow.
    return m_arrowSide == ArrowOnLeft ? QMargins(arrow, shadow, 2 * shadow - arrow, shadow)
                                      : QMargins(shadow, arrow, shadow, 2 * shadow - arrow);
}

// A right angle with a rounded tip, whose base is the body's edge.
QPainterPath VeskPopupBubbleWidget::arrowShape() const
{
    const qreal half = arrowHeight() / 2.0;
    const qreal k = half / M_SQRT2; // where the sides touch the tip's circle
    const qreal halfBase = half + 2 * k;

    // Pointing up, around the strip's centre. The stem reaches under the body's border.
    QPainterPath wedge;
    // An arrow height of 8 gives half = 4, k = 2.83 and halfBase = 9.66. The sides run at 45
    // degrees from (-k, -k) to the base, so they touch the circle without a kink.
    wedge.addPolygon(QPolygonF({QPointF(0, 0), QPointF(-k, -k), QPointF(-halfBase, half),
                                QPointF(0, 2 * half), QPointF(halfBase, half), QPointF(k, -k)}));
    wedge.closeSubpath();
    QPainterPath tip;
    tip.addEllipse(QPointF(), half, half);

    QTransform toStrip;
    // The rotation acts on the points before the translation does, so the arrow turns to the left
    // about its own centre.
    if (m_arrowSide == ArrowOnLeft)
        toStrip.translate(half, height() / 2.0).rotate(-90);
    else
        toStrip.translate(width() / 2.0, half);
    return toStrip.map(wedge.united(tip));
}

QPainterPath VeskPopupBubbleWidget::outline(int bodyInset, int arrowInset) const
{
    const QRect body = rect() - (marginsAroundBody() + bodyInset);
    const int radius = scaledHint(VDrawHelper::Prop_BorderRadius) - bodyInset;
    // The arrow is moved towards the body, not shrunk, so a shift of 2 leaves a border of about
    // 1.4 along its slanted sides.
    const QPoint shift = m_arrowSide == ArrowOnLeft ? QPoint(arrowInset, 0) : QPoint(0, arrowInset);
    return VDrawHelper::getBoundPath(body, radius).united(arrowShape().translated(shift));
}

// Four trapezoids between the window's edges and an inner rectangle, each fading outwards.
void VeskPopupBubbleWidget::drawShadow(QPainter *painter) const
{
    const int shadow = shadowWidth();
    // The widest margin, so that the fade ends at or under the body's edge: 12 for a shadow of 10
    // and an arrow of 8.
    const int depth = qMax(2 * shadow - arrowHeight(), shadow);
    // A polygon made from a rectangle is closed with a fifth point, so side + 1 is valid for the
    // last side too.
    const QPolygonF outer = QRectF(rect());
    const QPolygonF inner = QRectF(rect() - (QMargins() + depth));
    const QColor color = VDrawHelper::getColorFromTheme(ThemeClass, VDrawHelper::Prop_Shadow,
                                                        QColor(13, 13, 13, 10));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setClipPath(VDrawHelper::getBoundPath(rect(), shadow));
    for (int side = 0; side < 4; ++side) {
        QLinearGradient fade((outer[side] + outer[side + 1]) / 2,
                             (inner[side] + inner[side + 1]) / 2);
        fade.setStops({{0, Qt::transparent}, {1, color}});
        painter->setBrush(fade);
        painter->drawPolygon(
            QPolygonF({outer[side], outer[side + 1], inner[side + 1], inner[side]}));
    }
    // What the body's rounded corners leave uncovered.
    painter->fillRect(inner.boundingRect(), color);
    painter->restore();
}
