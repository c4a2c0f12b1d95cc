#pragma once

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QIcon>
#include <QMargins>
#include <QPainterPath>
#include <QPalette>
#include <QString>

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

// Fonts come scaled to the screen, under either name.
QFont getFontFromTheme(const QString &themeClass, const QString &key, const QFont &fallback = {});
QFont getFontFromThemeWithDpi(const QString &themeClass, const QString &key,
                              const QFont &fallback = {});

// Hints and margins are design values: the caller scales them.
int getHintFromTheme(const QString &themeClass, const QString &key, int fallback = 0);
QMargins getMarginsFromTheme(const QString &themeClass, const QMargins &fallback = {});

// The theme's icon. "a;b;c;d" gives the images of the modes Normal, Active (hovered), Selected
// (pressed) and Disabled. Equal names share their data, and QIcon::name() is the name asked for.
// An unknown name gives a null icon and is logged.
QIcon loadIcon(const QString &names);
// The icon of a file or folder; never null.
QIcon loadIcon(const QFileInfo &file);
// Null for a suffix that the host has no icon of its own for.
QIcon loadFileIconBySuffix(const QString &suffix);

// The outline of a rectangle whose given corners are rounded.
QPainterPath getBoundPath(const QRectF &rect, qreal radius, int corners = AllCorners);

// Fills the rectangle with the class's "background" and, when the class has a "border", outlines
// it; both follow the option's state. A class that the theme lacks is logged.
void drawBackGround(QPainter *painter, const QRect &rect, const QString &themeClass,
                    const QStyleOption *option, const VDrawBackGroundExArgs &args = {});
// Outlines the rectangle on its inside, "borderWidth" (default 1) wide.
void drawBorder(QPainter *painter, const QRect &rect, const QString &themeClass,
                const QStyleOption *option, int corners = AllCorners, int radius = ThemeRadius,
                const QString &key = Prop_Border);
// Draws plain text in the given colour or, without one, in the key's colour for the option's
// state. Flags without a vertical alignment centre the text vertically.
void drawText(QPainter *painter, const QRect &rect, const QString &text, int flags,
              const QFont &font, const QString &themeClass, const QStyleOption *option,
              Qt::TextElideMode elideMode = Qt::ElideNone, const QString &key = Prop_Text,
              const QColor &color = {});
// Draws the icon centred, in the mode for the option's state (Normal without an option).
void drawIcon(QPainter *painter, const QRect &rect, const QIcon &icon,
              const QStyleOption *option = nullptr);

} // namespace VDrawHelper
