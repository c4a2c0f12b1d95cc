#pragma once

#include <QMargins>
#include <QProxyStyle>

class QMenu;

// The host's widget style, which gives menus, check boxes, tool tips and message icons the theme's
// look, and the scaling of design values to the screen.
class VLiteStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit VLiteStyle(QStyle *baseStyle = nullptr);

    // Gives the application this style, the theme's font and palette, and its skin.
    static void applyToApplication();

    // What a design pixel measures in widget coordinates: the screen's logical DPI over 96, in
    // quarter steps. That is 1 where Qt does the scaling itself.
    static double scaleFactor();
    // Overrides the screen's factor for what is built from now on.
    static void setScaleFactor(double factor);

    static double dpiScaled(double value);
    static QSize dpiScaledSize(const QSize &size);
    static QSize dpiScaledSize(int width, int height);
    static QPoint dpiScaledPoint(const QPoint &point);
    static QPoint dpiScaledPoint(int x, int y);
    static QMargins dpiScaledMargins(const QMargins &margins);
    static QMargins dpiScaledMargins(int left, int top, int right, int bottom);

    // Makes a menu paint itself from the theme class "VLiteMenu", whatever style its parent has.
    // Its dynamic property "item-text-offset" shifts the items' texts by that many pixels.
    static void stylizePopup(QMenu *menu, bool dropShadow = true);

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
