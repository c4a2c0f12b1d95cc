#include <brulite/vlitetoastwidget.h>

#include "iconsizes.h"
#include "scaledint.h"
#include "translucency.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteiconwidget.h>
#include <brulite/vlitelabel.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QStyleOption>
#include <QVariantAnimation>

namespace {

constexpr int MaxTextWidth = 560;
constexpr QMargins Margins{12, 8, 12, 8}; // at 100 %

// Lies over a window and thins out all that is painted beneath it. Unlike the window's own opacity,
// this does not depend on what the window manager and the compositor make of it.
class Veil final : public QWidget
{
public:
    explicit Veil(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        setVisible(translucency::isSupported());
    }

    QVariantAnimation *createFade(qreal from, qreal to, int duration, QEasingCurve::Type curve)
    {
        auto *fade = new QVariantAnimation;
        fade->setStartValue(from);
        fade->setEndValue(to);
        fade->setDuration(duration);
        fade->setEasingCurve(curve);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_opacity = qBound(0.0, value.toReal(), 1.0);
            update();
        });
        return fade;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, m_opacity));
    }

private:
    qreal m_opacity = 0;
};

} // namespace

VLiteToastWidget::VLiteToastWidget(QWidget *parent, Qt::WindowFlags flags)
    // Like a tool tip it bypasses the window manager, which might keep it below a modal dialog.
    : VLiteUiDelayInit(parent, (flags & ~Qt::WindowType_Mask) | Qt::Tool | Qt::FramelessWindowHint
                                   | Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint)
    , m_layout(new QHBoxLayout(this))
    , m_textLabel(new VLiteLabel(this))
    , m_defaultIconSize(VLiteStyle::dpiScaledSize(brulite::SmallIconEdge, brulite::SmallIconEdge))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setContentsMargins(VLiteStyle::dpiScaledMargins(Margins));
    m_layout->setContentsMargins({});
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString VLiteToastWidget::themeClassName() const
{
    return VDrawHelper::getObjectThemeClassName(this);
}

void VLiteToastWidget::show(QWidget *anchor, Qt::Alignment alignment)
{
    presetShowAnchor(anchor, alignment);
    ensureUi();
    prepareContentAnchor();
    startFading();
    QWidget::show();
}

void VLiteToastWidget::presetShowAnchor(QWidget *anchor, Qt::Alignment alignment)
{
    m_anchor = anchor;
    m_alignment = alignment;
}

void VLiteToastWidget::moveWithAnchor(QWidget *anchor, Qt::Alignment alignment)
{
    if (!anchor)
        return;
    const QRect area(anchor->mapToGlobal({}), anchor->size());
    const QPoint wanted = vuiopt::calcSubRect(area, size(), alignment).topLeft() + m_anchorOffset;
    const QWidget *related = relatedWidget();
    const QRect screen = (related ? related : anchor)->screen()->availableGeometry();
    move(qMax(screen.left(), qMin(wanted.x(), screen.right() + 1 - width())),
         qMax(screen.top(), qMin(wanted.y(), screen.bottom() + 1 - height())));
}

void VLiteToastWidget::initUi()
{
    init();
}

void VLiteToastWidget::init()
{
    if (!m_defaultIcon.isNull()) {
        auto *icon = new VLiteIconWidget(this);
        icon->setIcon(m_defaultIcon);
        icon->setIconSize(m_defaultIconSize);
        m_layout->addWidget(icon);
    }
    const int maxWidth = brulite::scaledInt(MaxTextWidth);
    if (m_textLabel->sizeHint().width() > maxWidth) {
        m_textLabel->setWordWrap(true);
        m_textLabel->setFixedSize(maxWidth, m_textLabel->heightForWidth(maxWidth));
    }
    m_layout->addWidget(m_textLabel);
    // There is nothing to click, so clicks reach what lies beneath.
    setWindowFlag(Qt::WindowTransparentForInput);
}

void VLiteToastWidget::setDefaultText(const QString &text)
{
    m_textLabel->setText(text);
}

void VLiteToastWidget::setIconTextSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void VLiteToastWidget::setContentWidget(QWidget *widget)
{
    m_textLabel->hide();
    m_layout->addWidget(widget);
}

void VLiteToastWidget::prepareContentAnchor()
{
    adjustSize();
    moveWithAnchor(m_anchor, m_alignment);
}

QWidget *VLiteToastWidget::relatedWidget() const
{
    return m_anchor;
}

QRect VLiteToastWidget::bodyRect() const
{
    return rect();
}

void VLiteToastWidget::drawBackground(QPainter *painter, const QStyleOption *option,
                                      const QRect &rect)
{
    VDrawHelper::drawBackGround(
        painter, rect, themeClassName(), option,
        {VDrawHelper::AllCorners, mask().isEmpty() ? VDrawHelper::ThemeRadius : 0});
}

void VLiteToastWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    drawBackground(&painter, &option, rect());
}

void VLiteToastWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!translucency::isSupported())
        setMask(bodyRect());
}

void VLiteToastWidget::startFading()
{
    auto *veil = new Veil(this);
    // The steep curves keep the text readable through most of a long fade.
    auto *phases = new QSequentialAnimationGroup(this);
    phases->addAnimation(veil->createFade(0, 1, m_showUpDuration, QEasingCurve::OutExpo));
    phases->addPause(m_stayDuration);
    phases->addAnimation(veil->createFade(1, 0, m_showOffDuration, QEasingCurve::InQuart));
    connect(phases, &QAbstractAnimation::finished, this, &QWidget::close, Qt::QueuedConnection);
    phases->start(QAbstractAnimation::DeleteWhenStopped);
}
