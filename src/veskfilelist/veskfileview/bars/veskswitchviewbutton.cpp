/*
 * Shows the icon of the current view mode and, when pressed, pops up a menu with the four modes.
 * Choosing an entry stores the mode through setViewMode() and then emits it, while a call to
 * setViewMode() from outside changes only the stored value and the icon. The menu is built anew
 * for each press, so its check mark comes straight from m_viewMode and needs no syncing.
 */
#include "veskswitchviewbutton.h"

#include "widgets/dpiscaling.h"
#include "widgets/iconsizes.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitemenu.h>
#include <brulite/vlitestyle.h>

namespace {

// Sizes at 100 %.
constexpr QSize ButtonSize{38, 24};
constexpr QMargins ButtonMargins{4, 4, 4, 4};
constexpr int MenuWidth = 180;
constexpr int MenuGap = 4; // below the button

// Older settings hold these.
constexpr int StoredDetailsMode = 0;
constexpr int StoredCoverMode = 1;

QIcon iconOf(int mode)
{
    switch (mode) {
    case provider::DetailsMode:
        return VDrawHelper::loadIcon("esk_list_view");
    case provider::CoverMode:
        return VDrawHelper::loadIcon("esk_medium_view");
    case provider::LargeIconsMode:
        return VDrawHelper::loadIcon("esk_large_view");
    case provider::ExtraLargeIconsMode:
        return VDrawHelper::loadIcon("esk_extralarge_view");
    default:
        return {};
    }
}

} // namespace

VeskSwitchViewButton::VeskSwitchViewButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{
    setProperty(VDrawHelper::ObjectThemeClassName, staticMetaObject.className());
    setObjectName("viewModeBtn");
    setToolTip(tr("Switch View Mode"));
    setAccessibleName(toolTip());
    setIconSize(smallIconSize());
    setFixedSize(VLiteStyle::dpiScaledSize(ButtonSize));
    setContentsMargins(VLiteStyle::dpiScaledMargins(ButtonMargins));
    setArrowType(Qt::DownArrow);
    setArrowPosition(ArrowAtRightEdge);
    setArrowSize(smallIconSize());
    setArrowSpacing(0);
    // Reacts to the press and not the click, so the menu opens while the mouse button is still
    // down.
    connect(this, &QAbstractButton::pressed, this, &VeskSwitchViewButton::slot_showMenu);
}

void VeskSwitchViewButton::setViewMode(int mode)
{
    // Stored values are translated before they are kept, because the menu compares m_viewMode with
    // the enum. Another unknown number is kept as it is, with an empty icon and no entry checked.
    if (mode == StoredDetailsMode)
        mode = provider::DetailsMode;
    else if (mode == StoredCoverMode)
        mode = provider::CoverMode;
    m_viewMode = mode;
    setIcon(iconOf(mode));
}

void VeskSwitchViewButton::drawDownArrowIcon(QPainter *painter,
                                             const VStyleOptionLiteButton *option,
                                             const QRect &rect, const QIcon &icon) const
{
    if (rect.isValid() && (!option->icon.isNull() || !icon.availableSizes().isEmpty()))
        VDrawHelper::drawIcon(painter, rect, icon, option, true, QString());
}

void VeskSwitchViewButton::slot_showMenu()
{
    auto *menu = new VLiteMenu(this, VLiteMenu::SoftDropShadow);
    // popup() returns at once, so the menu has to outlive this method. It deletes itself on
    // closing, and its entries go with it as children; otherwise each press would leave one more
    // menu under the button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFixedWidth(dpiScaledInt(MenuWidth));
    menu->setNoReplayFor(this);
    addModeAction(menu, provider::DetailsMode, tr("list"));
    addModeAction(menu, provider::CoverMode, tr("cover"));
    addModeAction(menu, provider::LargeIconsMode, tr("big icon"));
    addModeAction(menu, provider::ExtraLargeIconsMode, tr("oversized icon"));

    // The menu takes the release that would let the button come up, and the news that the
    // pointer has left it.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        setAttribute(Qt::WA_UnderMouse, rect().contains(mapFromGlobal(QCursor::pos())));
        setDown(false);
        update();
    });
    menu->popup(mapToGlobal(rect().bottomLeft()) + VLiteStyle::dpiScaledPoint(0, MenuGap));
}

void VeskSwitchViewButton::addModeAction(QMenu *menu, provider::ViewMode mode, const QString &text)
{
    auto *entry = new VLiteCompositeMenuAction(menu);
    entry->addSplitActions(new QAction(iconOf(mode), text, menu), {});
    entry->setCheckIcon(VDrawHelper::loadIcon("esk_menu_check"), smallIconSize());
    entry->setCheckable(true);
    // Done before the connection below, so that marking the current mode does not count as a
    // choice.
    entry->setChecked(mode == m_viewMode);
    entry->setData(int(mode));
    // The signal fires in both directions. Choosing the checked entry unchecks it, and that too is
    // taken as choosing its mode, so the new check state is ignored.
    connect(entry, &QAction::toggled, this, [this, mode] {
        setViewMode(mode);
        emit sig_ViewModeChange(mode);
    });
    menu->addAction(entry);
}
