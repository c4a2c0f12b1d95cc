/*
 * Shows one shared tip, a text with an optional icon, in a bubble, and hides it once the pointer
 * is found outside. instance() makes the object on demand and release() deletes it. The guarded
 * pointer is then null again, so a later instance() makes a new one. showText() fills the labels,
 * places the bubble and starts the timer that ends in slot_delayHideTimeOut().
 */
#include "veskcustomtooltips.h"

#include "dpiscaling.h"
#include "veskpopupbubblewidget.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int HideCheckMs = 2000;
constexpr int DefaultIconSize = 16;
constexpr int TextHeight = 20;
constexpr int IconTextSpacing = 4;

QPointer<VeskCustomToolTips> theToolTips;

} // namespace

VeskCustomToolTips::VeskCustomToolTips()
    : m_bubble(new VeskPopupBubbleWidget(VeskPopupBubbleWidget::ArrowOnLeft, this))
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
{
    // The timer repeats: while the pointer rests on the bubble, the check comes back every two
    // seconds.
    m_hideTimer.setInterval(HideCheckMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &VeskCustomToolTips::slot_delayHideTimeOut);

    const QString themeClass = VDrawHelper::getObjectThemeClassName(this);
    const int iconEdge = VDrawHelper::getHintFromTheme(themeClass, "icon-size", DefaultIconSize);
    m_iconLabel->setFixedSize(VLiteStyle::dpiScaledSize(iconEdge, iconEdge));
    m_iconLabel->hide();

    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_textLabel->setFixedHeight(dpiScaledInt(TextHeight));
    m_textLabel->setFont(VDrawHelper::getFontFromThemeWithDpi(themeClass, VDrawHelper::Prop_Text));
    QPalette colors = m_textLabel->palette();
    colors.setColor(QPalette::WindowText,
                    VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Text, Qt::black));
    m_textLabel->setPalette(colors);

    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins({});
    row->setSpacing(dpiScaledInt(IconTextSpacing));
    // Adding the labels to this layout makes them children of the content widget, which is then
    // handed to the bubble as a whole.
    row->addWidget(m_iconLabel);
    row->addWidget(m_textLabel);
    m_bubble->setContentWidget(content);
}

QPointer<VeskCustomToolTips> VeskCustomToolTips::instance()
{
    if (!theToolTips)
        theToolTips = new VeskCustomToolTips;
    return theToolTips;
}

void VeskCustomToolTips::release()
{
    // Does nothing when there is no object.
    delete theToolTips;
}

void VeskCustomToolTips::showText(const QPoint &point, const QString &text, const QIcon &icon)
{
    m_textLabel->setText(text);
    m_iconLabel->setPixmap(icon.pixmap(m_iconLabel->size()));
    // A hidden label takes no room in the layout, so a text without an icon starts at the left
    // edge.
    m_iconLabel->setVisible(!icon.isNull());
    m_bubble->showAt(point);
    // Restarts a running timer, so a new text gets its full two seconds even if the previous one
    // was about to go.
    m_hideTimer.start();
}

void VeskCustomToolTips::slot_delayHideTimeOut()
{
    if (m_bubble->rect().contains(m_bubble->mapFromGlobal(QCursor::pos())))
        return;
    m_bubble->hide();
    m_hideTimer.stop();
}
