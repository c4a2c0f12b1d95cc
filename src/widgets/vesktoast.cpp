/*
 * Builds a toast around one of three contents and keeps a band for its shadow free around the
 * body. The setters record a mode and its data, which initUi() turns into the default icon and
 * text or into a link widget; clicks there come back to the toast and run the stored callback with
 * it. The band's width, fixed at construction, enters the margins, the body rectangle and the
 * background alike, so they have to change together.
 */
#include "vesktoast.h"

#include "dpiscaling.h"
#include "markedlabel.h"
#include "toastlinkwidgets.h"
#include "translucency.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitelabel.h>
#include <brulite/vlitestyle.h>

#include <QGraphicsDropShadowEffect>

namespace {

constexpr int DefaultPhaseMs = 1000;

// Sizes at 100 %.
constexpr int ShadowWidth = 20;
constexpr int AnchorDrop = 120; // below the anchor
constexpr QMargins TextMargins{12, 8, 12, 8};
constexpr int IconSize = 16;
constexpr int IconTextSpacing = 5;

} // namespace

QIcon toastIcon(int type)
{
    if (type == ToastNormal || type == ToastNotice)
        return VDrawHelper::loadIcon("esk_toast_normal");
    return type == ToastError ? VDrawHelper::loadIcon("esk_toast_error") : QIcon();
}

VeskToast::VeskToast(QWidget *parent, const MarkedText &text, int type, Qt::WindowFlags flags)
    : VLiteToastWidget(parent, flags)
    , m_text(text)
    , m_type(type)
    , m_shadowWidth(dpiScaledInt(ShadowWidth))
{
    // Whoever keeps a toast needs a guarded pointer, since closing deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAnchorOffset(VLiteStyle::dpiScaledPoint(0, AnchorDrop));
    setShowUpDuration(DefaultPhaseMs);
    setStayDuration(DefaultPhaseMs);
    setShowOffDuration(DefaultPhaseMs);
    initShadow();
}

VeskToast::VeskToast(QWidget *parent, const QString &text, int type, Qt::WindowFlags flags)
    : VeskToast(parent, MarkedText{text, {}}, type, flags)
{}

void VeskToast::setLink(const QString &linkText, const ToastCallback &callback)
{
    // Of this setter and setLinkEntries(), the one called last decides what is shown.
    m_mode = ContentMode::OneLink;
    m_linkText = linkText;
    m_linkCallback = callback;
}

void VeskToast::setLinkEntries(const QList<ToastLinkEntry> &entries, bool stacked)
{
    m_mode = ContentMode::SeveralLinks;
    m_entries = entries;
    m_entriesStacked = stacked;
}

void VeskToast::onExtTextClick()
{
    if (m_linkCallback)
        m_linkCallback(this);
}

void VeskToast::onExtLinkClicked(int index)
{
    // An index out of range yields an entry without a callback. The copy stays valid even if the
    // callback replaces the entries.
    if (const ToastCallback callback = m_entries.value(index).callback)
        callback(this);
}

void VeskToast::initUi()
{
    switch (m_mode) {
    case ContentMode::Text:
        initTextContent();
        break;
    case ContentMode::OneLink: {
        // This widget takes the bare text, so marks do not show beside a link.
        auto *content = new VToastExtLinkWidget(toastIcon(m_type), m_text.text, m_linkText, this);
        connect(content, &VToastExtLinkWidget::sigExtTextClick, this, &VeskToast::onExtTextClick);
        setContentWidget(content);
        break;
    }
    case ContentMode::SeveralLinks: {
        auto *content = new VToastMultiExtLinkWidget(m_entries, m_entriesStacked, this);
        connect(content, &VToastMultiExtLinkWidget::sigLinkClicked, this,
                &VeskToast::onExtLinkClicked);
        setContentWidget(content);
        break;
    }
    }
}

void VeskToast::prepareContentAnchor()
{
    // The alignment may have changed since construction, so it is preset anew before the base
    // class prepares the anchor.
    presetShowAnchor(parentWidget(), m_anchorAlignment);
    VLiteToastWidget::prepareContentAnchor();
}

QWidget *VeskToast::relatedWidget() const
{
    return parentWidget();
}

QRect VeskToast::bodyRect() const
{
    // At 100 %, a widget of 300 by 80 has a body of 260 by 40, starting at (20, 20).
    return rect() - (QMargins() + m_shadowWidth);
}

void VeskToast::drawBackground(QPainter *painter, const QStyleOption *option, const QRect &rect)
{
    VLiteToastWidget::drawBackground(painter, option, rect - (QMargins() + m_shadowWidth));
}

void VeskToast::initShadow()
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(m_shadowWidth);
    shadow->setOffset(0, 0);
    shadow->setColor(VDrawHelper::getColorFromTheme(staticMetaObject.className(),
                                                    VDrawHelper::Prop_Shadow, QColor(0, 0, 0, 77)));
    shadow->setEnabled(canShowTranslucency());
    setGraphicsEffect(shadow);
    // At 100 % this makes 32 at the left and right and 28 above and below. The band stays even
    // where the shadow is disabled, as the body is cut by it regardless.
    setContentsMargins(VLiteStyle::dpiScaledMargins(TextMargins) + m_shadowWidth);
}

void VeskToast::initTextContent()
{
    setDefaultIcon(toastIcon(m_type));
    setDefaultIconSize(VLiteStyle::dpiScaledSize(IconSize, IconSize));
    setDefaultText(m_text.text);
    setIconTextSpacing(dpiScaledInt(IconTextSpacing));
    defaultTextLabel()->applyThemeClass(themeClassName());
    init();
    if (!m_text.marks.isEmpty())
        new LabelMarks(defaultTextLabel(), m_text);
}
