/*
 * Looks up colours, fonts, hints and margins of theme classes and paints backgrounds, borders,
 * texts and icons with them. Table entries are found through lookUp(), where null stands for a
 * missing class as well as a missing key, and the caller's fallback then applies. Colours that
 * depend on a widget's state go through colorForState(). drawBackGround() resolves the radius,
 * fills the shape and then calls drawBorder(); both take rounded outlines from getBoundPath().
 */
#include <brulite/vdrawhelper.h>

#include "scaledint.h"
#include "theme/iconstore.h"
#include "theme/theme.h"
#include "themeprobe.h"

#include <brulite/vlitestyle.h>

#include <QFileInfo>
#include <QPainter>
#include <QStyleOption>

using theme::IconStore;
using theme::Theme;
using theme::ThemeClass;

namespace VDrawHelper {

namespace {

// The entry of one of a theme class's tables, or null.
template <typename T>
const T *lookUp(const QString &themeClass, QHash<QString, T> ThemeClass::*table, const QString &key)
{
    // The result points into the theme's own table, so it is for immediate use and must not be
    // kept across a change of that table.
    const ThemeClass *found = Theme::instance().find(themeClass);
    if (!found)
        return nullptr;
    const auto it = (found->*table).constFind(key);
    return it == (found->*table).cend() ? nullptr : &*it;
}

bool appliesTo(theme::State variant, QStyle::State state)
{
    // A disabled item ignores hover, press and selection, even if those flags are still set.
    if (!(state & QStyle::State_Enabled))
        return variant == theme::Disabled || variant == theme::Normal;

    const bool selected = state & (QStyle::State_Selected | QStyle::State_On);
    const bool hovered = state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    // Several variants can fit at once: a selected item under the mouse fits SelectedHover,
    // Selected, Hover and Normal. The caller takes the first that has a colour, so the order of
    // theme::State sets the priority.
    switch (variant) {
    case theme::Down:
        return state & QStyle::State_Sunken;
    case theme::SelectedHover:
        return selected && hovered;
    case theme::Selected:
        return selected;
    case theme::Focus:
        return state & QStyle::State_HasFocus;
    case theme::Hover:
        return hovered;
    default:
        return variant == theme::Normal;
    }
}

QColor colorForState(const theme::StateColors *colors, const QStyleOption *option)
{
    // No option counts as enabled and nothing more, which leaves the Normal variant. With no table
    // the loop does not run and the colour stays invalid.
    const QStyle::State state = option ? option->state : QStyle::State_Enabled;
    for (int variant = 0; colors && variant < theme::StateCount; ++variant) {
        if ((*colors)[variant].isValid() && appliesTo(theme::State(variant), state))
            return (*colors)[variant];
    }
    return {};
}

int effectiveRadius(const QString &themeClass, int radius)
{
    // The theme's radius is scaled here; a radius from the caller is taken as device pixels and
    // must already be scaled.
    return radius == ThemeRadius
               ? brulite::scaledInt(getHintFromTheme(themeClass, Prop_BorderRadius))
               : radius;
}

void fillPath(QPainter *painter, const QPainterPath &path, const QColor &color)
{
    const bool wasAntialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, color);
    painter->setRenderHint(QPainter::Antialiasing, wasAntialiased);
}

constexpr QStyle::State HoverStates = QStyle::State_MouseOver | QStyle::State_Sunken;

bool isVisible(const QColor &color)
{
    return color.isValid() && color.alpha() > 0;
}

QIcon::Mode iconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    // Pressed, switched on and selected share one mode, and it wins over hover.
    if (state & (QStyle::State_Sunken | QStyle::State_On | QStyle::State_Selected))
        return QIcon::Selected;
    return state & QStyle::State_MouseOver ? QIcon::Active : QIcon::Normal;
}

} // namespace

bool hasThemeClass(const QString &themeClass)
{
    return Theme::instance().find(themeClass);
}

QString getObjectThemeClassName(const QObject *object, const QString &fallback)
{
    if (!object)
        return fallback;
    // An explicit name wins even if the theme has no such class, so a wrong name is not replaced
    // by the fallback.
    const QString named = object->property(ObjectThemeClassName).toString();
    if (!named.isEmpty())
        return named;
    // Goes from the object's own class towards QObject, so a subclass without a theme class takes
    // the one of its nearest base that has one.
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        const QString name = QLatin1String(type->className());
        if (hasThemeClass(name))
            return name;
    }
    return fallback;
}

QColor getColorFromTheme(const QString &themeClass, const QString &key, const QColor &fallback)
{
    // An entry that exists but holds no valid colour yields the fallback without being reported.
    if (const QColor *color = lookUp(themeClass, &ThemeClass::colors, key))
        return color->isValid() ? *color : fallback;
    // A key that names a gradient is not reported as missing, though the caller still gets only
    // the fallback colour.
    if (!lookUp(themeClass, &ThemeClass::gradients, key))
        theme::reportMissing("colour", themeClass + '/' + key);
    return fallback;
}

bool hasColor(const QString &themeClass, const QString &key)
{
    const QColor *color = lookUp(themeClass, &ThemeClass::colors, key);
    return color && color->isValid();
}

QColor getStateColorFromTheme(const QString &themeClass, const QString &key,
                              const QStyleOption *option, const QColor &fallback)
{
    const QColor color = colorForState(lookUp(themeClass, &ThemeClass::stateColors, key), option);
    // The order is state colour, plain colour, fallback. The last two steps may report a missing
    // key.
    return color.isValid() ? color : getColorFromTheme(themeClass, key, fallback);
}

QGradient getGradientFromTheme(const QString &themeClass, const QString &key,
                               const QGradient &fallback)
{
    const auto *ends = lookUp(themeClass, &ThemeClass::gradients, key);
    if (!ends)
        return fallback;
    QLinearGradient gradient(0, 0, 0, 1);
    // Object mode measures the gradient in fractions of the painted shape, so 0 to 1 runs from its
    // top to its bottom whatever its height.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, ends->first}, {1, ends->second}});
    return QGradient(gradient);
}

QPalette getPaletteFromTheme(const QString &themeClass)
{
    const auto color = [&](const QString &key) { return getColorFromTheme(themeClass, key); };

    // QPalette derives a full set of colours from the background; the calls below replace those
    // that the theme names.
    QPalette palette(color(Prop_Background));
    palette.setColor(QPalette::Base, color("base"));
    palette.setColor(QPalette::AlternateBase, color("alternate-base"));
    palette.setColor(QPalette::Highlight, color("highlight"));
    palette.setColor(QPalette::Link, color("highlight"));
    palette.setColor(QPalette::HighlightedText, color("highlighted-text"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, color(Prop_Text));
        // Must follow the line above, which sets the role in all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, color("text-disable"));
    }
    palette.setColor(QPalette::PlaceholderText, color(Prop_PlaceholderText));
    return palette;
}

QFont getFontFromTheme(const QString &themeClass, const QString &key, const QFont &fallback, bool,
                       bool, bool)
{
    const theme::Font *entry = lookUp(themeClass, &ThemeClass::fonts, key);
    if (!entry)
        return fallback;
    // Starts from the application's default font: once the theme has an entry, nothing of the
    // fallback is used.
    QFont font;
    // Qt rejects a pixel size of 0, which scaling down to whole pixels could produce.
    font.setPixelSize(qMax(1, brulite::scaledInt(entry->pixelSize)));
    font.setWeight(entry->weight);
    return font;
}

QFont getFontFromThemeWithDpi(const QString &themeClass, const QString &key, const QFont &fallback)
{
    return getFontFromTheme(themeClass, key, fallback);
}

int getHintFromTheme(const QString &themeClass, const QString &key, int fallback)
{
    const int *hint = lookUp(themeClass, &ThemeClass::hints, key);
    // Returned as the theme states it; the callers scale it where it is a length.
    return hint ? *hint : fallback;
}

QMargins getMarginsFromTheme(const QString &themeClass, const QMargins &fallback, bool,
                             const QString &, const QString &)
{
    const ThemeClass *found = Theme::instance().find(themeClass);
    // A class that exists but sets no margins gives the fallback too.
    return found ? found->margins.value_or(fallback) : fallback;
}

QIcon loadIcon(const QString &names)
{
    return IconStore::instance().icon(names);
}

QIcon loadIcon(const QFileInfo &file, bool, bool)
{
    // A bare name, as of a cloud file, says nothing about the disk.
    if (file.isAbsolute() && file.isDir())
        return loadIcon(QStringLiteral("format_fill_folder"));
    // The suffix is what follows the last dot, so "a.tar.gz" is looked up as "gz".
    const QIcon icon = loadFileIconBySuffix(file.suffix());
    return icon.isNull() ? loadIcon(QStringLiteral("file_generic")) : icon;
}

QIcon loadFileIconBySuffix(const QString &suffix, bool, bool)
{
    return loadIcon(IconStore::instance().nameForSuffix(suffix.toLower()));
}

QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners)
{
    // Two rounded corners on one edge share that edge; a single one may take all of it.
    const auto both = [&](int first, int second) {
        return (corners & first) && (corners & second);
    };
    const bool sharesWidth =
        both(TopLeftCorner, TopRightCorner) || both(BottomLeftCorner, BottomRightCorner);
    const bool sharesHeight =
        both(TopLeftCorner, BottomLeftCorner) || both(TopRightCorner, BottomRightCorner);
    // In a rectangle of 100 by 20, a radius of 16 on all four corners is cut to min(16, 50, 10) =
    // 10; on the top left corner alone it stays min(16, 100, 20) = 16. A negative radius becomes
    // 0.
    const qreal r = qMax(0.0, std::min({radius, rect.width() / (sharesWidth ? 2 : 1),
                                        rect.height() / (sharesHeight ? 2 : 1)}));

    QPainterPath path;
    const auto addCorner = [&](Corner corner, const QPointF &tip, const QPointF &inward,
                               int angle) {
        const qreal cornerRadius = corners & corner ? r : 0;
        // The inward direction leads from the corner's tip to the circle's centre, so the circle
        // touches both edges. The arc then turns 90 degrees clockwise, and arcTo() draws the
        // straight edge leading up to it.
        const QRectF circle = QRectF(tip, tip + 2 * cornerRadius * inward).normalized();
        if (cornerRadius > 0)
            path.arcTo(circle, angle, -90);
        else
            path.lineTo(tip);
    };
    // Starts on the left edge where the first arc begins, at 180 degrees on its circle. The
    // corners must then follow clockwise for the edges to join.
    path.moveTo(rect.left(), rect.top() + (corners & TopLeftCorner ? r : 0));
    addCorner(TopLeftCorner, rect.topLeft(), {1, 1}, 180);
    addCorner(TopRightCorner, rect.topRight(), {-1, 1}, 90);
    addCorner(BottomRightCorner, rect.bottomRight(), {-1, -1}, 0);
    addCorner(BottomLeftCorner, rect.bottomLeft(), {1, -1}, 270);
    path.closeSubpath();
    return path;
}

void drawBackGround(QPainter *painter, const QRect &rect, const QString &themeClass,
                    const QStyleOption *option, const VDrawBackGroundExArgs &args)
{
    if (!hasThemeClass(themeClass)) {
        theme::reportMissing("class", themeClass);
        return;
    }
    // Without an option there is no hover, so nothing is painted.
    if (args.hoverOnly && !(option && (option->state & HoverStates)))
        return;
    const int radius = effectiveRadius(themeClass, args.radius);
    // Looked up directly, not by getStateColorFromTheme(), so a class without a background for
    // this state paints none and is not reported.
    const QColor color =
        colorForState(lookUp(themeClass, &ThemeClass::stateColors, Prop_Background), option);
    if (isVisible(color) && radius > 0)
        fillPath(painter, getBoundPath(rect, radius, args.corners), color);
    else if (isVisible(color))
        painter->fillRect(rect, color);

    // Likewise a border needs a colour for this very state; drawBorder() alone would fall back to
    // the plain colour. The radius passed on is already resolved.
    if (colorForState(lookUp(themeClass, &ThemeClass::stateColors, Prop_Border), option).isValid())
        drawBorder(painter, rect, themeClass, option, args.corners, radius);
}

void drawBorder(QPainter *painter, const QRect &rect, const QString &themeClass,
                const QStyleOption *option, int corners, int radius, qreal width,
                const QString &key, const BorderPath &path, int inset, const QColor &color)
{
    const QColor shown = color.isValid() ? color : getStateColorFromTheme(themeClass, key, option);
    if (!isVisible(shown))
        return;
    const QRect outer = rect.adjusted(inset, inset, -inset, -inset);
    // A negative width asks for the theme's, or 1 if it has none, scaled; other widths are device
    // pixels.
    const qreal lineWidth =
        width < 0 ? brulite::scaledInt(getHintFromTheme(themeClass, Prop_BorderWidth, 1)) : width;
    if (path) {
        const bool wasAntialiased = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the path, so half of the line lies outside it. The radius and the
        // corners do not matter here.
        painter->strokePath(path(outer), QPen(shown, lineWidth));
        painter->setRenderHint(QPainter::Antialiasing, wasAntialiased);
        return;
    }
    const int inner = qRound(lineWidth);
    radius = effectiveRadius(themeClass, radius);
    // Two outlines in one path leave a hole under its odd-even fill rule, so only the ring between
    // them is painted. With a width of 1 and a radius of 8, the inner outline is 1 smaller on each
    // side with a radius of 7, which keeps the ring evenly thick. A width that rounds to 0 makes
    // the outlines coincide and shows nothing.
    QPainterPath ring = getBoundPath(outer, radius, corners);
    ring.addPath(
        getBoundPath(outer.adjusted(inner, inner, -inner, -inner), radius - inner, corners));
    fillPath(painter, ring, shown);
}

void drawText(QPainter *painter, const QRect &rect, const QString &text, int flags,
              const QFont &font, const QString &themeClass, const QStyleOption *option,
              Qt::TextElideMode elideMode, const QString &key, const VDrawTextColorArgs &,
              const QColor &color, qreal, int)
{
    // Text without a top or bottom alignment is centred vertically, so callers need to give only
    // the horizontal one.
    if (!(flags & (Qt::AlignTop | Qt::AlignBottom)))
        flags |= Qt::AlignVCenter;

    painter->save();
    // Set before the text is elided, because fontMetrics() measures with the painter's current
    // font.
    painter->setFont(font);
    painter->setPen(color.isValid() ? color : getStateColorFromTheme(themeClass, key, option));
    const QString shown = elideMode == Qt::ElideNone
                              ? text
                              : painter->fontMetrics().elidedText(text, elideMode, rect.width(),
                                                                  flags & Qt::TextShowMnemonic);
    painter->drawText(rect, flags, shown);
    painter->restore();
}

void drawIcon(QPainter *painter, const QRect &rect, const QIcon &icon, const QStyleOption *option,
              bool stateAware, const QString &)
{
    // Without an option, or when the caller wants no state, the icon looks normal even on a
    // disabled widget.
    const QIcon::Mode mode = option && stateAware ? iconMode(option->state) : QIcon::Normal;
    icon.paint(painter, rect, Qt::AlignCenter, mode);
}

} // namespace VDrawHelper
