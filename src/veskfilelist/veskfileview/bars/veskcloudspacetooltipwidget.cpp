/*
 * Lays out one row of warning icon, message, manage button and close button, and paints a themed
 * band behind it. The label and the manage button are kept as members because callers change them
 * later; the icon and the close button need no further access. Both buttons merely pass their
 * clicks on as signals, and the owner acts on them.
 */
#include "veskcloudspacetooltipwidget.h"

#include "widgets/dpiscaling.h"
#include "widgets/iconsizes.h"
#include "widgets/veskiconbutton.h"
#include "widgets/vesktextbutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteiconwidget.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// Sizes at 100 %.
constexpr int RowSpacing = 8;
constexpr QMargins RowMargins{16, 4, 12, 4};
constexpr int ButtonRightMargin = 16;
constexpr QSize ButtonSize{88, 22};

const QString ThemeClass = QStringLiteral("VeskCloudSpaceToolTipWidget");

QFont textFont()
{
    return VDrawHelper::getFontFromTheme(ThemeClass, VDrawHelper::Prop_Text);
}

} // namespace

VeskCloudSpaceToolTipWidget::VeskCloudSpaceToolTipWidget(QWidget *parent)
    : QWidget(parent)
    , m_messageLabel(createMessageLabel())
    , m_manageButton(createManageButton())
{
    auto *icon = new VLiteIconWidget(this);
    icon->setIcon(VDrawHelper::loadIcon("esk_reminder_surface_warning"));

    auto *row = new QHBoxLayout(this);
    row->setSpacing(dpiScaledInt(RowSpacing));
    row->setContentsMargins(VLiteStyle::dpiScaledMargins(RowMargins));
    row->addWidget(icon);
    // The stretch gives the message all spare width, which keeps the buttons at the end of the
    // row.
    row->addWidget(m_messageLabel, 1);
    row->addWidget(m_manageButton);
    row->addWidget(createCloseButton());
}

void VeskCloudSpaceToolTipWidget::setTipText(const QString &text)
{
    m_messageLabel->setText(text);
}

void VeskCloudSpaceToolTipWidget::setManageSpaceButtonVisible(bool visible)
{
    m_manageButton->setVisible(visible);
}

void VeskCloudSpaceToolTipWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    // The band leaves out the layout's top and bottom margins. At 100 % a widget 30 pixels high
    // gets a band of 30 - 4 - 4 = 22, the height of the manage button.
    const QMargins margins = layout()->contentsMargins();
    QPainter painter(this);
    VDrawHelper::drawBackGround(&painter, rect().adjusted(0, margins.top(), 0, -margins.bottom()),
                                ThemeClass, &option);
}

QLabel *VeskCloudSpaceToolTipWidget::createMessageLabel()
{
    auto *label = new QLabel(this);
    // Markup in the message is shown as typed instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setFont(textFont());
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText,
                    VDrawHelper::getColorFromTheme(ThemeClass, VDrawHelper::Prop_Text));
    label->setPalette(colors);
    return label;
}

VeskTextButton *VeskCloudSpaceToolTipWidget::createManageButton()
{
    auto *button = new VeskTextButton(this);
    button->setProperty(VDrawHelper::ObjectThemeClassName, ThemeClass + "_textBtn");
    button->setFont(textFont());
    button->setContentsMargins(VLiteStyle::dpiScaledMargins(0, 0, ButtonRightMargin, 0));
    button->setAlignment(Qt::AlignCenter);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(tr("Managing Storage Space"));
    // Wider where the text needs it.
    const QSize size = VLiteStyle::dpiScaledSize(ButtonSize);
    // Must follow the font, margins and text, since the size hint depends on them. At 100 % a hint
    // of 70 gives a width of 88 and a hint of 120 gives 120; the height is 22 in both cases.
    button->setFixedSize(qMax(size.width(), button->sizeHint().width()), size.height());
    connect(button, &QAbstractButton::clicked, this,
            &VeskCloudSpaceToolTipWidget::sigManageSpaceBtnClicked);
    return button;
}

QWidget *VeskCloudSpaceToolTipWidget::createCloseButton()
{
    auto *button = new VeskIconButton(this);
    button->setProperty(VDrawHelper::ObjectThemeClassName, ThemeClass + "_iconBtn");
    button->setIcon(VDrawHelper::loadIcon(
        "dialogbox_close_s_16;dialogbox_close_s_16_hover;dialogbox_close_s_16_click"));
    button->setIconSize(smallIconSize());
    // The button is exactly as large as its icon, so the contents margins are cleared below.
    button->setFixedSize(button->iconSize());
    button->setContentsMargins({});
    connect(button, &QAbstractButton::clicked, this,
            &VeskCloudSpaceToolTipWidget::sigCloseBtnClicked);
    return button;
}
