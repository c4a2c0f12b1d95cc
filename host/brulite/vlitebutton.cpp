#include <brulite/vlitebutton.h>

#include "iconsizes.h"
#include "scaledint.h"
#include "themeprobe.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

namespace {

// Sizes at 100 %.
constexpr int IconSpacing = 4;
constexpr QMargins Margins{6, 3, 6, 3};
constexpr QMargins SmallMargins{4, 1, 4, 1};

QSize smallIconSize()
{
    return VLiteStyle::dpiScaledSize(brulite::SmallIconEdge, brulite::SmallIconEdge);
}

// A held key does not count: it would answer the question that its first press raised.
bool isReturnPress(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat();
}

// Rounded up, since a text that lacks a fraction of a pixel is elided.
int textWidth(const QString &text, const QFont &font)
{
    return text.isEmpty() ? 0 : qCeil(QFontMetricsF(font).size(Qt::TextShowMnemonic, text).width());
}

void drawFocusRing(QPainter *painter, const VStyleOptionLiteButton &option)
{
    static const QString ringKey = QStringLiteral("focus-ring");
    const auto hint = [&](const QString &key) {
        return brulite::scaledInt(VDrawHelper::getHintFromTheme(option.themeClass, key));
    };
    const QString themeClass = VDrawHelper::hasColor(option.themeClass, ringKey)
                                   ? option.themeClass
                                   : QStringLiteral("VLiteButton");
    const int inset = hint(QStringLiteral("focus-inset"));
    VDrawHelper::drawBorder(painter, option.rect.adjusted(inset, inset, -inset, -inset), themeClass,
                            nullptr, VDrawHelper::AllCorners,
                            qMax(0, hint(VDrawHelper::Prop_BorderRadius) - inset), -1.0, ringKey);
}

} // namespace

VLiteButton::VLiteButton(QWidget *parent, VLiteThemeSupports::SizeType sizeType)
    : QAbstractButton(parent)
    , m_spacing(brulite::scaledInt(IconSpacing))
    , m_arrowSize(smallIconSize())
{
    setAttribute(Qt::WA_Hover);
    // A click leaves the keyboard where the user was typing.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setIconSize(smallIconSize());
    setContentsMargins(sizeType == VLiteThemeSupports::Small
                           ? VLiteStyle::dpiScaledMargins(SmallMargins)
                           : VLiteStyle::dpiScaledMargins(Margins));
}

QString VLiteButton::themeClassName() const
{
    return VDrawHelper::getObjectThemeClassName(this);
}

void VLiteButton::applyThemeClass(const QString &themeClass)
{
    setProperty(VDrawHelper::ObjectThemeClassName, themeClass);
    relayOut();
}

void VLiteButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void VLiteButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    relayOut();
}

void VLiteButton::setArrowType(Qt::ArrowType type)
{
    m_arrowType = type;
    relayOut();
}

void VLiteButton::setArrowPosition(ArrowPosition position)
{
    m_arrowPosition = position;
    update();
}

void VLiteButton::setArrowSize(const QSize &size)
{
    m_arrowSize = size;
    relayOut();
}

void VLiteButton::setArrowSpacing(int spacing)
{
    m_arrowSpacing = spacing;
    relayOut();
}

void VLiteButton::setDefault(bool isDefault)
{
    if (isDefault) {
        const auto buttons = window()->findChildren<VLiteButton *>();
        for (VLiteButton *other : buttons) {
            if (other->m_default && other->window() == window())
                other->setDefault(false);
        }
    }
    m_default = isDefault;
    watchWindow();
}

void VLiteButton::setClickingStyle(bool on)
{
    m_clickingStyle = on;
    update();
}

QSize VLiteButton::sizeHint() const
{
    ensurePolished();
    VStyleOptionLiteButton option;
    initStyleOption(&option);
    const int height = std::max({text().isEmpty() ? 0 : QFontMetrics(option.font).height(),
                                 icon().isNull() ? 0 : iconSize().height(),
                                 m_arrowType == Qt::NoArrow ? 0 : m_arrowSize.height()});
    return QSize(iconExtent() + textWidth(text(), option.font) + arrowExtent(), height)
        .grownBy(contentsMargins());
}

QSize VLiteButton::minimumSizeHint() const
{
    return sizeHint();
}

void VLiteButton::initStyleOption(VStyleOptionLiteButton *option) const
{
    option->initFrom(this);
    option->state.setFlag(QStyle::State_Sunken, isDown() || m_clickingStyle);
    option->state.setFlag(QStyle::State_On, isChecked());
    option->themeClass = themeClassName();
    option->text = text();
    option->font =
        testAttribute(Qt::WA_SetFont)
            ? font()
            : VDrawHelper::getFontFromTheme(option->themeClass, VDrawHelper::Prop_Text, font());
    option->icon = icon();
    option->iconSize = iconSize();
    option->alignment = m_alignment;
}

void VLiteButton::prepareTextArea(const VStyleOptionLiteButton *option, QRect &rect,
                                  int &flags) const
{
    // A line may be taller than the room between the margins; it is centred, never cut.
    const int lineHeight = QFontMetrics(option->font).height();
    if (lineHeight > rect.height())
        rect = vuiopt::calcVCenterRect(rect, lineHeight);
    if (option->alignment & Qt::AlignHorizontal_Mask)
        flags =
            (flags & ~Qt::AlignHorizontal_Mask) | (option->alignment & Qt::AlignHorizontal_Mask);
    flags |= Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
}

void VLiteButton::drawIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                           const QRect &rect) const
{
    VDrawHelper::drawIcon(painter, rect, option->icon, option);
}

void VLiteButton::drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                           const QRect &rect) const
{
    QRect area = rect;
    int flags = Qt::AlignHCenter;
    prepareTextArea(option, area, flags);
    VDrawHelper::drawText(painter, area, option->text, flags, option->font, option->themeClass,
                          option, Qt::ElideRight);
}

void VLiteButton::drawDownArrowIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                                    const QRect &rect, const QIcon &icon) const
{
    VDrawHelper::drawIcon(painter, rect, icon, option);
}

bool VLiteButton::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchWindow();
    return QAbstractButton::event(event);
}

bool VLiteButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::KeyPress
        && isReturnPress(static_cast<QKeyEvent *>(event)) && isVisible() && isEnabled()) {
        event->accept();
        click();
        return true;
    }
    return QAbstractButton::eventFilter(watched, event);
}

void VLiteButton::paintEvent(QPaintEvent *)
{
    VStyleOptionLiteButton option;
    initStyleOption(&option);
    const Parts parts = layOut(option);

    QPainter painter(this);
    VDrawHelper::drawBackGround(&painter, rect(), option.themeClass, &option);
    if (hasFocus() && (option.state & QStyle::State_KeyboardFocusChange))
        drawFocusRing(&painter, option);
    if (parts.icon.isValid())
        drawIcon(&painter, &option, parts.icon);
    if (parts.text.isValid())
        drawText(&painter, &option, parts.text);
    if (parts.arrow.isValid()) {
        drawDownArrowIcon(&painter, &option, parts.arrow,
                          VDrawHelper::loadIcon(QStringLiteral("chevron-down")));
    }
}

void VLiteButton::keyPressEvent(QKeyEvent *event)
{
    if (isReturnPress(event))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

VLiteButton::Parts VLiteButton::layOut(const VStyleOptionLiteButton &option) const
{
    const QRect contents = rect().marginsRemoved(contentsMargins());
    const int textRoom = qMax(0, contents.width() - iconExtent() - arrowExtent());
    const int shownText = qMin(textWidth(option.text, option.font), textRoom);

    QRect room = contents;
    const bool arrowAtEdge = m_arrowPosition == ArrowAtRightEdge;
    if (arrowAtEdge)
        room.setWidth(room.width() - arrowExtent());
    const int rowWidth = iconExtent() + shownText + (arrowAtEdge ? 0 : arrowExtent());
    const QRect row = vuiopt::calcSubRect(room, {rowWidth, room.height()}, m_alignment);
    const QRect label(row.topLeft(), QSize(iconExtent() + shownText, row.height()));

    Parts parts;
    parts.text = vuiopt::calcSubRect(label, {shownText, label.height()}, Qt::AlignRight);
    if (!option.icon.isNull())
        parts.icon = vuiopt::calcSubRect(label, option.iconSize, Qt::AlignLeft);
    if (m_arrowType != Qt::NoArrow)
        parts.arrow =
            vuiopt::calcSubRect(arrowAtEdge ? contents : row, m_arrowSize, Qt::AlignRight);
    return parts;
}

int VLiteButton::iconExtent() const
{
    return icon().isNull() ? 0 : iconSize().width() + (text().isEmpty() ? 0 : m_spacing);
}

int VLiteButton::arrowExtent() const
{
    return m_arrowType == Qt::NoArrow ? 0 : m_arrowSize.width() + m_arrowSpacing;
}

void VLiteButton::relayOut()
{
    updateGeometry();
    update();
}

// A key that no widget takes travels up to the window, where the default button waits for it.
void VLiteButton::watchWindow()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = m_default ? window() : nullptr;
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
}
