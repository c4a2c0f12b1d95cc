#include <brulite/vlitecontentdlg.h>

#include "scaledint.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitebutton.h>
#include <brulite/vliteiconwidget.h>
#include <brulite/vlitelabel.h>
#include <brulite/vlitestyle.h>

#include <QVBoxLayout>

namespace {

// Sizes at 100 %.
constexpr int MinimumWidth = 420;
constexpr QMargins ButtonMargins{12, 0, 12, 0};
constexpr QSize MinimumButtonSize{72, 24};
constexpr int ButtonRowGap = 8; // above the buttons
constexpr int IconEdge = 20;
constexpr int IconSpacing = 8; // beside the icon

VLiteButton *createButton(QWidget *parent, const QString &text, const QString &themeClass)
{
    auto *button = new VLiteButton(parent);
    button->applyThemeClass(themeClass);
    button->setText(text);
    button->setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonMargins));
    button->setMinimumSize(VLiteStyle::dpiScaledSize(MinimumButtonSize));
    return button;
}

QString iconName(VLiteContentDlg::IconType type)
{
    switch (type) {
    case VLiteContentDlg::InformationIcon:
        return "message_information";
    case VLiteContentDlg::WarningIcon:
        return "message_warning";
    case VLiteContentDlg::ErrorIcon:
        return "message_error";
    case VLiteContentDlg::NoIcon:
        break;
    }
    return {};
}

} // namespace

VLiteContentDlg::VLiteContentDlg(QWidget *parent, IconType iconType)
    : VLiteDialog(parent)
    , m_iconType(iconType)
    , m_contentArea(new QWidget(this))
    , m_textLabel(new VLiteLabel(m_contentArea))
    , m_customLayout(new QVBoxLayout)
    , m_leftButton(createButton(this, tr("OK"), "VLitePrimaryButton"))
    , m_rightButton(createButton(this, tr("Cancel"), "VLitePushButton"))
{
    setMinimumWidth(brulite::scaledInt(MinimumWidth));
    m_textLabel->setWordWrap(true);
    m_leftButton->setDefault(true);
    connect(m_leftButton, &VLiteButton::clicked, this, &VLiteContentDlg::onLeftButtonClicked);
    connect(m_rightButton, &VLiteButton::clicked, this, &VLiteContentDlg::onRightButtonClicked);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(VLiteStyle::dpiScaledMargins(0, ButtonRowGap, 0, 0));
    buttonRow->addStretch();
    buttonRow->addWidget(m_leftButton);
    buttonRow->addWidget(m_rightButton);
    bodyLayout()->addWidget(m_contentArea);
    bodyLayout()->addLayout(m_customLayout, 1);
    bodyLayout()->addLayout(buttonRow);
}

void VLiteContentDlg::setContentText(const QString &text)
{
    m_textLabel->setText(text);
}

void VLiteContentDlg::setCustomContentWidget(QWidget *widget, int index, Qt::Alignment alignment)
{
    m_customLayout->insertWidget(index, widget, 0, alignment);
}

VLiteButton *VLiteContentDlg::button(ButtonType type) const
{
    if (type == NoButton)
        return nullptr;
    return type == LeftButton ? m_leftButton : m_rightButton;
}

void VLiteContentDlg::setOnlyButton(ButtonType type, const QString &text)
{
    m_leftButton->setVisible(type == LeftButton);
    m_rightButton->setVisible(type == RightButton);
    if (VLiteButton *only = button(type))
        only->setText(text);
}

void VLiteContentDlg::setButtonEnable(ButtonType type, bool enabled)
{
    if (VLiteButton *target = button(type))
        target->setEnabled(enabled);
}

void VLiteContentDlg::setVisible(bool visible)
{
    if (visible && !std::exchange(m_contentAreaReady, true)) {
        initContentArea();
        // Contents that build themselves on showing must do so before the dialog takes its size.
        for (int i = 0; i < m_customLayout->count(); ++i)
            m_customLayout->itemAt(i)->widget()->show();
        adjustSize();
    }
    VLiteDialog::setVisible(visible);
}

void VLiteContentDlg::onLeftButtonClicked()
{
    accept();
}

void VLiteContentDlg::onRightButtonClicked()
{
    reject();
}

void VLiteContentDlg::initContentArea()
{
    auto *row = new QHBoxLayout(m_contentArea);
    row->setContentsMargins({});
    row->setSpacing(brulite::scaledInt(IconSpacing));
    if (m_iconType != NoIcon) {
        auto *icon = new VLiteIconWidget(m_contentArea);
        icon->setIconSize(VLiteStyle::dpiScaledSize(IconEdge, IconEdge));
        icon->setIcon(VDrawHelper::loadIcon(iconName(m_iconType)));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addWidget(m_textLabel, 1);
}
