/*
 * Sets up the buttons of the location bar, with margins given at 100 % and scaled in the
 * constructors. Only the level button has logic of its own: setNavItem() keeps the item and fits
 * its name into the maximum width, elideItemText() can fit it again into less, and drawText()
 * places the marks by the text that was fitted last.
 */
#include "locationbarbuttons.h"

#include "veskfilelist/util/userfolders.h"
#include "widgets/dpiscaling.h"
#include "widgets/iconsizes.h"
#include "widgets/namemarks.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

namespace {

constexpr int MinTextWidth = 50;
constexpr int MaxLevelWidth = 256;
constexpr int MaxOverseasLevelWidth = 350;
// Sizes at 100 %.
constexpr QMargins ButtonMargins{4, 4, 4, 4};
constexpr QMargins ConnectorMargins{1, 4, 1, 4};
constexpr QMargins EdgeButtonMargins{0, 4, 0, 4}; // of the buttons at either end
constexpr int SpaceIconEdge = 8;

} // namespace

VeskCleanHoverIconButton::VeskCleanHoverIconButton(QWidget *parent)
    : VeskIconButton(parent)
{
    setIconSize(smallIconSize());
    setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonMargins));
}

VeskLocNavButton::VeskLocNavButton(QWidget *parent)
    : VeskTextButton(parent)
{
    setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonMargins));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As high as the bar allows, not as the font would like.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    setMaximumWidth(
        dpiScaledInt(vyn::product::isOverseasVersion() ? MaxOverseasLevelWidth : MaxLevelWidth));
}

void VeskLocNavButton::setNavItem(const VeskLocNavItem &item)
{
    m_item = item;
    elideItemText(maximumWidth());
}

void VeskLocNavButton::elideItemText(int width)
{
    const QMargins margins = contentsMargins();
    // The width is that of the whole button, so the margins come off first. At 100 %, a width of
    // 120 leaves 112 for the text; a width of 40 leaves 32, which is raised to 50 below, so the
    // button can need more than it was offered.
    const int room = qMin(width, maximumWidth()) - margins.left() - margins.right();
    const MarkedText name =
        markedName(VeskFileListUtil::knownFolderDisplayName(m_item.name, m_item.path));
    m_shownName =
        name.elided(fontMetrics(), Qt::ElideRight, qMax(room, dpiScaledInt(MinTextWidth)));
    setText(plainButtonText(m_shownName.text));
    // The empty tip clears one left by a longer name, since a button is given other levels later.
    setToolTip(m_shownName.text == name.text ? QString() : plainToolTip(shownName(m_item.name)));
}

void VeskLocNavButton::drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                                const QRect &rect) const
{
    QRect area = rect;
    int flags = Qt::AlignHCenter;
    prepareTextArea(option, area, flags);
    // The button's text has its "&" doubled, but m_shownName has it single. Without the mnemonic
    // flag taken off, that "&" would count as a shortcut mark.
    VeskDraw::drawMarksOver(painter, area, m_shownName, flags & ~Qt::TextShowMnemonic, option->font,
                            [&] { VeskTextButton::drawText(painter, option, rect); });
}

VeskLocConnectorButton::VeskLocConnectorButton(QWidget *parent)
    : VeskIconButton(parent)
{
    setIcon(VDrawHelper::loadIcon("esk_toolbar_connect_16"));
    setIconSize(smallIconSize());
    setContentsMargins(VLiteStyle::dpiScaledMargins(ConnectorMargins));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

VeskLocToolButton::VeskLocToolButton(QWidget *parent)
    : VeskIconButton(parent)
{
    setIcon(VDrawHelper::loadIcon("esk_toolbar_leftextend"));
    setIconSize(smallIconSize());
    setContentsMargins(VLiteStyle::dpiScaledMargins(EdgeButtonMargins));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

VeskLocSpaceButton::VeskLocSpaceButton(QWidget *parent)
    : VeskIconButton(parent)
{
    applyThemeClass(staticMetaObject.className());
    setIconSize(VLiteStyle::dpiScaledSize(SpaceIconEdge, SpaceIconEdge));
    setContentsMargins(VLiteStyle::dpiScaledMargins(EdgeButtonMargins));
    // Takes the width that the levels leave.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    setCursor(Qt::IBeamCursor);
}
