#include <brulite/vlitedialog.h>

#include "scaledint.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitebutton.h>
#include <brulite/vlitelabel.h>
#include <brulite/vliteshadowborder.h>
#include <brulite/vlitestyle.h>

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Sizes at 100 %.
constexpr QMargins CloseButtonMargins{4, 4, 4, 4};
constexpr int BodySpacing = 12;

} // namespace

VLiteDialog::VLiteDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_titleLabel(new VLiteLabel(this))
    , m_bodyLayout(new QVBoxLayout(this))
{
    const QString themeClass = staticMetaObject.className();
    const auto hint = [&](const QString &key) {
        return brulite::scaledInt(VDrawHelper::getHintFromTheme(themeClass, key));
    };
    QPalette colors = palette();
    colors.setColor(QPalette::Window,
                    VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Background));
    setPalette(colors);
    auto *border = new VLiteShadowBorder(this, false, hint("shadowRadius"));
    border->setRadius(hint(VDrawHelper::Prop_BorderRadius));

    m_titleLabel->applyThemeClass("VLiteDialogTitle");
    auto *closeButton = new VLiteButton(this);
    closeButton->setObjectName("closeButton");
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setIcon(VDrawHelper::loadIcon("close;close_hover;close_click"));
    closeButton->setContentsMargins(VLiteStyle::dpiScaledMargins(CloseButtonMargins));
    closeButton->setFocusPolicy(Qt::NoFocus);
    connect(closeButton, &VLiteButton::clicked, this, &VLiteDialog::onCloseButtonClicked);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_titleLabel, 1);
    titleRow->addWidget(closeButton);
    m_bodyLayout->setContentsMargins(
        VLiteStyle::dpiScaledMargins(VDrawHelper::getMarginsFromTheme(themeClass)));
    m_bodyLayout->setSpacing(brulite::scaledInt(BodySpacing));
    m_bodyLayout->addLayout(titleRow);
}

void VLiteDialog::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

void VLiteDialog::setTitleHitTest(bool enabled)
{
    m_titleHitTest = enabled;
}

void VLiteDialog::onCloseButtonClicked()
{
    reject();
}

void VLiteDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragging = m_titleHitTest && event->button() == Qt::LeftButton
                 && event->y() <= m_titleLabel->geometry().bottom();
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void VLiteDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void VLiteDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
