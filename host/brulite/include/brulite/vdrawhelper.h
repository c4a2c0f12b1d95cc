#pragma once

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QIcon>
#include <QMargins>
#include <QPainterPath>
#include <QPalette>
#include <QString>

#include <functional>

class QFileInfo;
class QObject;
class QPainter;
class QStyleOption;
class QTextOption;

// Access to the theme: colours, fonts, metrics and icons by theme class and key, and painting with
// them. Every look-up is a hash hit, so all of this may be called while painting. Icons may be
// loaded on any thread; everything else belongs to the GUI thread.
namespace VDrawHelper {

// The dynamic property through which an object names a theme class other than its own class.
inline constexpr char ObjectThemeClassName[] = "themeClassName";

inline const QString Prop_Background = QStringLiteral("background");
inline const QString Prop_Border = QStringLiteral("border");
inline const QString Prop_BorderRadius = QStringLiteral("borderRadius");
inline const QString Prop_BorderWidth = QStringLiteral("borderWidth");
inline const QString Prop_Content = QStringLiteral("content");
inline const QString Prop_PlaceholderText = QStringLiteral("placeholder-text");
inline const QString Prop_Shadow = QStringLiteral("shadow");
inline const QString Prop_Spacing = QStringLiteral("spacing");
inline const QString Prop_Text = QStringLiteral("text");
inline const QString Prop_Title = QStringLiteral("title");

enum Corner {
    TopLeftCorner = 1,
    TopRightCorner = 2,
    BottomLeftCorner = 4,
    BottomRightCorner = 8,
    AllCorners = 15,
};

// As a radius: the theme class's own "borderRadius", scaled.
inline constexpr int ThemeRadius = -1;

struct VDrawBackGroundExArgs
{
    int corners = AllCorners;
    int radius = ThemeRadius;
    // Draws nothing unless the option is hovered or pressed: the background of a button that shows
    // only under the mouse. A bool, as its callers switch it on.
    bool hoverOnly = false;
};

// How a host may refine the text colour beyond the key and the option's state. The stand-in has no
// refinement, so a default-constructed value is all there is.
struct VDrawTextColorArgs
{
};

bool hasThemeClass(const QString &themeClass);
// The object's ObjectThemeClassName property, else the nearest of its classes that the theme has,
// else the fallback.
QString getObjectThemeClassName(const QObject *object, const QString &fallback = {});

// A missing colour is logged, so the theme holds every colour that is asked for.
QColor getColorFromTheme(const QString &themeClass, const QString &key,
                         const QColor &fallback = {});
// The variant of a colour for the option's state: "KEY-disable", "-down", "-selected-hover",
// "-selected", "-focus" or "-hover", or the nearest one that the theme has.
QColor getStateColorFromTheme(const QString &themeClass, const QString &key,
                              const QStyleOption *option, const QColor &fallback = {});
// Of type QGradient::NoGradient when neither the theme nor the caller gives one.
QGradient getGradientFromTheme(const QString &themeClass, const QString &key,
                               const QGradient &fallback = {});
QPalette getPaletteFromTheme(const QString &themeClass);

// Fonts come scaled to the screen, under either name. The three flags choose among the variants of
// a host's font (its callers pass false for each, so they are bools); the stand-in's theme has one
// font a key and ignores them.
QFont getFontFromTheme(const QString &themeClass, const QString &key, const QFont &fallback = {},
                       bool = false, bool = false, bool = false);
QFont getFontFromThemeWithDpi(const QString &themeClass, const QString &key,
                              const QFont &fallback = {});

// Hints and margins are design values: the caller scales them. The flag and the two texts of the
// margins choose among a host's variants of a class's margins (its callers pass true and two empty
// texts); the stand-in's theme has one set a class and ignores them.
int getHintFromTheme(const QString &themeClass, const QString &key, int fallback = 0);
QMargins getMarginsFromTheme(const QString &themeClass, const QMargins &fallback = {}, bool = true,
                             const QString & = {}, const QString & = {});

// The theme's icon. "a;b;c;d" gives the images of the modes Normal, Active (hovered), Selected
// (pressed) and Disabled. Equal names share their data, and QIcon::name() is the name asked for.
// An unknown name gives a null icon and is logged.
QIcon loadIcon(const QString &names);
// The icon of a file or folder; never null. The two flags choose among the variants of a host's
// icon set; the stand-in has one variant and ignores them.
QIcon loadIcon(const QFileInfo &file, bool = true, bool = false);
// Null for a suffix that the host has no icon of its own for. The flags are as above.
QIcon loadFileIconBySuffix(const QString &suffix, bool = false, bool = false);

// The outline of a rectangle whose given corners are rounded.
QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners = AllCorners);

// Fills the rectangle with the class's "background" and, when the class has a "border", outlines
// it; both follow the option's state. A class that the theme lacks is logged.
void drawBackGround(QPainter *painter, const QRect &rect, const QString &themeClass,
                    const QStyleOption *option, const VDrawBackGroundExArgs &args = {});
// The outline that a border takes in place of the rounded rectangle, for the rectangle it is given.
using BorderPath = std::function<QPainterPath(const QRect &)>;

// Outlines the rectangle on its inside, in the key's colour for the option's state or in the colour
// given. A negative width is the class's "borderWidth" (default 1); a path, when there is one, is
// the outline in place of the rounded corners; the rectangle is first moved in by the inset. The
// width is a real number and the inset a whole one, as their callers give them.
void drawBorder(QPainter *painter, const QRect &rect, const QString &themeClass,
                const QStyleOption *option, int corners = AllCorners, int radius = ThemeRadius,
                qreal width = -1.0, const QString &key = Prop_Border, const BorderPath &path = {},
                int inset = 0, const QColor &color = {});
// Draws plain text in the given colour or, without one, in the key's colour for the option's
// state. Flags without a vertical alignment centre the text vertically. The line spacing and the
// last value are for a host's wrapped text; the stand-in draws with the font's own spacing and
// ignores both.
void drawText(QPainter *painter, const QRect &rect, const QString &text, int flags,
              const QFont &font, const QString &themeClass, const QStyleOption *option,
              Qt::TextElideMode elideMode = Qt::ElideNone, const QString &key = Prop_Text,
              const VDrawTextColorArgs &colorArgs = {}, const QColor &color = {},
              qreal lineSpacing = 0.0, int = 0);
// Draws the icon centred: state-aware, in the mode for the option's state (Normal without an
// option), else in the Normal mode. The text is for a host whose icons carry a label; the
// stand-in's carry none, so it draws the icon alone.
void drawIcon(QPainter *painter, const QRect &rect, const QIcon &icon,
              const QStyleOption *option = nullptr, bool stateAware = true,
              const QString &text = {});

} // namespace VDrawHelper
