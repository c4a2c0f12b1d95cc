/*
 * Builds the login page from a header, a row of feature cards and a button, and paints its
 * background. The cards are made small, then fitCards() measures them together and may turn them
 * all into tall ones, so it has to run after the last card is added. The product version decides
 * the margins, the place of the button and whether the cards are tall regardless of their texts. A
 * click hands the login to VeskCloudProxy with the name of a slot here, which shows a toast on
 * failure.
 */
#include "veskcloudloginwidget.h"

#include "veskcloudintrowidget.h"
#include "veskcloudproxy.h"
#include "widgets/dpiscaling.h"
#include "widgets/veskcustompushbutton.h"
#include "widgets/vesktoastmanager.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// These sizes are design pixels, so each goes through a dpiScaled function before it reaches a
// widget.
constexpr QMargins OverseasMargins(24, 24, 24, 48);
constexpr QSize IconSize(40, 40);
constexpr int HeaderSpacing = 8;
constexpr int TitleHeight = 37;
constexpr int TitleTextSize = 28;
constexpr int CardsGap = 18;
constexpr int CardSpacing = 25;
constexpr QSize CardSize(140, 151);
constexpr QSize TallCardSize(180, 240);
constexpr int ButtonGap = 24;
constexpr QSize ButtonSize(124, 40);
constexpr QMargins ButtonPadding(16, 0, 16, 0);
constexpr int ButtonTextSize = 14;

QColor themeColor(const QString &key, const QColor &fallback)
{
    return VDrawHelper::getColorFromTheme(VeskCloudLoginWidget::staticMetaObject.className(), key,
                                          fallback);
}

void setPixelSize(QWidget *widget, int designPixels)
{
    QFont font = widget->font();
    font.setPixelSize(dpiScaledInt(designPixels));
    widget->setFont(font);
}

// The small cards suit a terse language. In any other, all of them wrap their texts and grow.
void fitCards(const QList<VeskCloudIntroWidget *> &cards)
{
    // An overseas version takes the tall cards even if every text would fit. Elsewhere a single
    // text that is too wide changes all the cards, which keeps the row uniform.
    const bool overseas = vyn::product::isOverseasVersion();
    if (!overseas
        && std::all_of(cards.begin(), cards.end(), std::mem_fn(&VeskCloudIntroWidget::textsFit))) {
        return;
    }

    int height = 0;
    for (VeskCloudIntroWidget *card : cards) {
        // The width comes first because useVerticalLayout() measures and wraps the labels against
        // it. The card's height stays as fixed at its creation until the second loop, when the
        // tallest need of all the cards is known.
        card->setFixedWidth(dpiScaledInt(TallCardSize.width()));
        card->useVerticalLayout();
        height = std::max(height, card->layout()->minimumSize().height());
    }

    // The blank foot of a tall card gives way in a low window.
    const int tallHeight = overseas ? dpiScaledInt(TallCardSize.height()) : 0;
    // At a scale of one, a needed height of 200 lets overseas cards range from 200 to 240, while a
    // need of 260 fixes them at 260. Elsewhere tallHeight is 0, so minimum and maximum are equal
    // and the cards get one fixed height.
    for (VeskCloudIntroWidget *card : cards) {
        card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        card->setMinimumHeight(height);
        card->setMaximumHeight(std::max(height, tallHeight));
    }
}

} // namespace

VeskCloudLoginWidget::VeskCloudLoginWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addLayout(createHeader());
    layout->addSpacing(dpiScaledInt(CardsGap));
    layout->addLayout(createCards());
    // Overseas, the stretch holds the button down at the bottom margin. Otherwise the button
    // follows the cards after a fixed gap, and header, cards and button stay together as one
    // centred block.
    if (vyn::product::isOverseasVersion()) {
        layout->setContentsMargins(VLiteStyle::dpiScaledMargins(OverseasMargins));
        layout->addStretch();
    } else {
        layout->addSpacing(dpiScaledInt(ButtonGap));
    }
    layout->addWidget(createLoginButton(), 0, Qt::AlignCenter);
}

QLayout *VeskCloudLoginWidget::createHeader()
{
    auto *icon = new QLabel(this);
    icon->setFixedSize(VLiteStyle::dpiScaledSize(IconSize));
    icon->setPixmap(VDrawHelper::loadIcon("esk_cloud_loginIcon").pixmap(icon->size()));

    auto *title = new QLabel(tr("Login to TEV and save to cloud document"), this);
    title->setFixedHeight(dpiScaledInt(TitleHeight));
    setPixelSize(title, TitleTextSize);
    QPalette colors = title->palette();
    colors.setColor(QPalette::WindowText, themeColor(VDrawHelper::Prop_Text, Qt::black));
    title->setPalette(colors);

    auto *row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(dpiScaledInt(HeaderSpacing));
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(icon, 0, Qt::AlignCenter);
    // This adds to the row's own spacing, so icon and title stand 16 design pixels apart, not 8.
    row->addSpacing(dpiScaledInt(HeaderSpacing));
    row->addWidget(title, 0, Qt::AlignCenter);
    return row;
}

QLayout *VeskCloudLoginWidget::createCards()
{
    const QString product = vyn::product::isOverseasVersion()
                                ? tr("TEV Cloud")
                                : vyn::product::getTEVDriveDisplayName();

    auto *row = new QHBoxLayout;
    row->setSpacing(dpiScaledInt(CardSpacing));
    const auto addCard = [&](const QString &icon, const QString &title, const QString &text) {
        row->addWidget(createIntroWidget(this, VDrawHelper::loadIcon(icon), title, text));
    };
    addCard("esk_cloud_cooperation", tr("Document collaboration"),
            tr("Upload to %1\nQuickly share with your friends").arg(product));
    addCard("esk_cloud_security", tr("Document security"),
            tr("Historical version, file recycle bin\nEscort document security"));
    addCard("esk_cloud_backup", tr("Cloud backup"),
            tr("One-click backup to the cloud\nComputer multi-terminal can be synchronized "
               "management"));

    // The search finds the cards because createIntroWidget() made them children of this page.
    // Their fixed width is already set, so they can be measured before any layout has run.
    fitCards(findChildren<VeskCloudIntroWidget *>());
    return row;
}

VeskCloudIntroWidget *VeskCloudLoginWidget::createIntroWidget(QWidget *parent, const QIcon &icon,
                                                              const QString &title,
                                                              const QString &text)
{
    auto *card = new VeskCloudIntroWidget(parent);
    card->setContent(icon, title, text);
    card->setFixedSize(VLiteStyle::dpiScaledSize(CardSize));
    return card;
}

QWidget *VeskCloudLoginWidget::createLoginButton()
{
    auto *button = new VeskCustomPushButton(this);
    button->setHighlight(true);
    button->setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonPadding));
    button->setText(tr("login with tev account"));
    setPixelSize(button, ButtonTextSize);
    const QSize size = VLiteStyle::dpiScaledSize(ButtonSize);
    // The hint depends on the text and font set above, so it is read last. A caption that needs
    // 150 pixels widens the button to 150, while one that needs 100 leaves it at 124, at a scale
    // of one.
    button->setFixedSize(std::max(size.width(), button->sizeHint().width()), size.height());
    connect(button, &QAbstractButton::clicked, this, &VeskCloudLoginWidget::onLoginBtnClicked);
    return button;
}

void VeskCloudLoginWidget::onLoginBtnClicked()
{
    // The slot is passed as text, so renaming onLoginFinished() without changing this string would
    // still compile.
    VeskCloudProxy::instance()->login(this, "onLoginFinished");
}

void VeskCloudLoginWidget::onLoginFinished(bool ok)
{
    if (!ok)
        showErrorToast(tr("The login failed, please try again."), this);
}

void VeskCloudLoginWidget::paintEvent(QPaintEvent *)
{
    // The colour is looked up at each paint instead of being stored. The temporary painter ends
    // with this statement, before the event returns.
    QPainter(this).fillRect(rect(), themeColor(VDrawHelper::Prop_Background, Qt::white));
}
