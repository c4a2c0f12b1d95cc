#include <brulite/vlitestyle.h>

#include "menulook.h"
#include "scaledint.h"
#include "theme/theme.h"
#include "translucency.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteskin.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

#include <atomic>

namespace menulook = brulite::menulook;

namespace {

constexpr double DesignDpi = 96;
// The scale goes up in quarters.
constexpr int ScaleSteps = 4;

// Sizes at 100 %.
constexpr int IndicatorEdge = 16; // of a check box
constexpr int CheckBoxLabelSpacing = 6;
constexpr int FrameMargin = 4; // of tool tips and menus

// 0 until the screen has been asked.
std::atomic<double> currentScale = 0;

const QString ToolTipClass = QStringLiteral("QToolTip");

void drawCheckIndicator(QPainter *painter, const QStyleOption *option)
{
    const bool partial = option->state & QStyle::State_NoChange;
    const bool marked = partial || (option->state & QStyle::State_On);
    VDrawHelper::drawBackGround(painter, option->rect,
                                marked ? QStringLiteral("VLiteCheckIndicator-Checked")
                                       : QStringLiteral("VLiteCheckIndicator"),
                                option);
    if (marked) {
        VDrawHelper::drawIcon(painter, option->rect,
                              VDrawHelper::loadIcon(partial ? QStringLiteral("checkbox_partial")
                                                            : QStringLiteral("checkbox_check")));
    }
}

void styleToolTips()
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase,
                     VDrawHelper::getColorFromTheme(ToolTipClass, VDrawHelper::Prop_Background));
    palette.setColor(QPalette::ToolTipText,
                     VDrawHelper::getColorFromTheme(ToolTipClass, VDrawHelper::Prop_Text));
    QToolTip::setPalette(palette);
    QToolTip::setFont(VDrawHelper::getFontFromTheme(ToolTipClass, VDrawHelper::Prop_Text));
}

} // namespace

VLiteStyle::VLiteStyle(QStyle *baseStyle)
    : QProxyStyle(baseStyle ? baseStyle : QStyleFactory::create("fusion"))
{}

void VLiteStyle::applyToApplication()
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setStyle(new VLiteStyle);
    QApplication::setPalette(VDrawHelper::getPaletteFromTheme("QApplication"));

    const theme::Theme &theme = theme::Theme::instance();
    QFont font(theme.fontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(brulite::scaledInt(theme.fontPixelSize()));
    QApplication::setFont(font);

    styleToolTips();
    new VLiteSkin(qApp);
}

double VLiteStyle::scaleFactor()
{
    if (currentScale == 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 1;
        currentScale = qMax(1.0, qRound(ScaleSteps * screen->logicalDotsPerInch() / DesignDpi)
                                     / double(ScaleSteps));
    }
    return currentScale;
}

void VLiteStyle::setScaleFactor(double factor)
{
    currentScale = factor;
}

double VLiteStyle::dpiScaled(double value)
{
    return value * scaleFactor();
}

QSize VLiteStyle::dpiScaledSize(const QSize &size)
{
    return dpiScaledSize(size.width(), size.height());
}

QSize VLiteStyle::dpiScaledSize(int width, int height)
{
    return {brulite::scaledInt(width), brulite::scaledInt(height)};
}

QPoint VLiteStyle::dpiScaledPoint(const QPoint &point)
{
    return dpiScaledPoint(point.x(), point.y());
}

QPoint VLiteStyle::dpiScaledPoint(int x, int y)
{
    return {brulite::scaledInt(x), brulite::scaledInt(y)};
}

QMargins VLiteStyle::dpiScaledMargins(const QMargins &margins)
{
    return dpiScaledMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QMargins VLiteStyle::dpiScaledMargins(int left, int top, int right, int bottom)
{
    return {brulite::scaledInt(left), brulite::scaledInt(top), brulite::scaledInt(right),
            brulite::scaledInt(bottom)};
}

void VLiteStyle::stylizePopup(QMenu *menu, bool dropShadow)
{
    menu->setProperty(menulook::NoShadowProperty, !dropShadow);
    if (!qobject_cast<VLiteStyle *>(menu->style())) {
        auto *style = new VLiteStyle;
        style->setParent(menu);
        menu->setStyle(style);
    }
    // Translucency must be settled before the menu gets its window.
    menu->style()->polish(menu);
}

void VLiteStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenu *>(widget) && !widget->testAttribute(Qt::WA_WState_Created)
        && translucency::isSupported()) {
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint
                               | Qt::NoDropShadowWindowHint);
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->installEventFilter(this);
    }
}

bool VLiteStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto *menu = qobject_cast<QMenu *>(watched))
            menulook::compensateShadow(menu);
    }
    return QProxyStyle::eventFilter(watched, event);
}

void VLiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    if (element == PE_PanelMenu && menu)
        menulook::drawPanel(painter, menu);
    else if (element == PE_IndicatorCheckBox)
        drawCheckIndicator(painter, option);
    else if (element == PE_PanelTipLabel)
        VDrawHelper::drawBackGround(painter, option->rect, ToolTipClass, nullptr);
    else if (element != PE_FrameMenu || !menu)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void VLiteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuItem && menu && item)
        menulook::drawItem(painter, *item, menu);
    else if (element != CE_MenuEmptyArea || !menu)
        QProxyStyle::drawControl(element, option, painter, widget);
}

QSize VLiteStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type == CT_MenuItem && item && qobject_cast<const QMenu *>(widget))
        return menulook::itemSize(*item, size);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int VLiteStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return brulite::scaledInt(IndicatorEdge);
    case PM_CheckBoxLabelSpacing:
        return brulite::scaledInt(CheckBoxLabelSpacing);
    case PM_ToolTipLabelFrameWidth:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return brulite::scaledInt(FrameMargin);
    case PM_MenuPanelWidth:
        if (const auto *menu = qobject_cast<const QMenu *>(widget))
            return menulook::shadowWidth(menu) + brulite::scaledInt(1);
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int VLiteStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_Menu_AllowActiveAndDisabled:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon VLiteStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                               const QWidget *widget) const
{
    switch (icon) {
    case SP_MessageBoxInformation:
        return VDrawHelper::loadIcon("message_information");
    case SP_MessageBoxWarning:
        return VDrawHelper::loadIcon("message_warning");
    case SP_MessageBoxCritical:
        return VDrawHelper::loadIcon("message_error");
    case SP_MessageBoxQuestion:
        return VDrawHelper::loadIcon("message_question");
    case SP_LineEditClearButton:
        return VDrawHelper::loadIcon("line_edit_clear");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
