#include "vesknavigationtreebottomwidget.h"

#include "widgets/dpiscaling.h"
#include "widgets/iconsizes.h"
#include "widgets/vesklitebutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QHBoxLayout>

namespace {

// Sizes at 100 %; the theme may set the button's margins and spacing.
constexpr QMargins DefaultButtonMargins{12, 7, 12, 7};
constexpr int DefaultIconSpacing = 8;
constexpr int ButtonHeight = 36;
constexpr QMargins RowMargins{0, 12, 16, 0};
// What a button's text leaves for the margin, the icon and the gap beside it.
constexpr int IconShare = 36;

void styleButton(VeskLiteButton *button)
{
    const QString themeClass = "VeskNavigationTreeBottomWidget_lastSaveBtn";
    button->applyThemeClass(themeClass);
    button->setElideMode(Qt::ElideRight);
    button->setFont(VDrawHelper::getFontFromTheme(themeClass, VDrawHelper::Prop_Text));
    button->setContentsMargins(VLiteStyle::dpiScaledMargins(
        VDrawHelper::getMarginsFromTheme(themeClass, DefaultButtonMargins)));
    button->setIcon(VDrawHelper::loadIcon(
        "esk_tree_lastsave;esk_tree_lastsave_hover;esk_tree_lastsave_selected"));
    button->setIconSize(smallIconSize());
    button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(dpiScaledInt(ButtonHeight));
    button->setSpacing(dpiScaledInt(
        VDrawHelper::getHintFromTheme(themeClass, VDrawHelper::Prop_Spacing, DefaultIconSpacing)));
}

} // namespace

VeskNavigationTreeBottomWidget::VeskNavigationTreeBottomWidget(QWidget *parent)
    : QWidget(parent)
    , m_lastSaveButton(createButton(tr("last saved position")))
    , m_originButton(createButton(tr("document original location")))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(RowMargins));
    layout->addWidget(m_lastSaveButton);
    layout->addWidget(m_originButton);
    m_lastSaveButton->hide();

    connect(m_lastSaveButton, &QAbstractButton::clicked, this,
            &VeskNavigationTreeBottomWidget::signalJumpToLastSavePosition);
    connect(m_originButton, &QAbstractButton::clicked, this,
            &VeskNavigationTreeBottomWidget::signalJumpToOriginPosition);
}

void VeskNavigationTreeBottomWidget::setOriginVisible(bool visible)
{
    m_originButton->setVisible(visible);
    setVisible(visible);
}

void VeskNavigationTreeBottomWidget::resizeEvent(QResizeEvent *)
{
    if (!vyn::product::isOverseasVersion())
        return;
    const int room = m_lastSaveButton->width() - dpiScaledInt(IconShare);
    m_lastSaveButton->setText(m_lastSaveButton->fontMetrics().elidedText(tr("last saved position"),
                                                                         Qt::ElideRight, room));
}

VeskLiteButton *VeskNavigationTreeBottomWidget::createButton(const QString &text)
{
    auto *button = new VeskLiteButton(this);
    styleButton(button);
    button->setText(text);
    button->setToolTip(text);
    return button;
}
