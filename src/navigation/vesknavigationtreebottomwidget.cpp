#include "vesknavigationtreebottomwidget.h"

#include "widgets/vesklitebutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QHBoxLayout>

namespace {

void styleButton(VeskLiteButton *button)
{
    const QString themeClass = "VeskNavigationTreeBottomWidget_lastSaveBtn";
    button->applyThemeClass(themeClass);
    button->setElideMode(Qt::ElideRight);
    button->setFont(VDrawHelper::getFontFromTheme(themeClass, VDrawHelper::Prop_Text));
    button->setContentsMargins(
        VLiteStyle::dpiScaledMargins(VDrawHelper::getMarginsFromTheme(themeClass, {12, 7, 12, 7})));
    button->setIcon(VDrawHelper::loadIcon(
        "esk_tree_lastsave;esk_tree_lastsave_hover;esk_tree_lastsave_selected"));
    button->setIconSize(VLiteStyle::dpiScaledSize(16, 16));
    button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(VLiteStyle::dpiScaledInt(36));
    button->setSpacing(VLiteStyle::dpiScaledInt(
        VDrawHelper::getHintFromTheme(themeClass, VDrawHelper::Prop_Spacing, 8)));
}

} // namespace

VeskNavigationTreeBottomWidget::VeskNavigationTreeBottomWidget(QWidget *parent)
    : QWidget(parent)
    , m_lastSaveButton(createButton(tr("last saved position")))
    , m_originButton(createButton(tr("document original location")))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(0, 12, 16, 0));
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
    const int room = m_lastSaveButton->width() - VLiteStyle::dpiScaledInt(36);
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
