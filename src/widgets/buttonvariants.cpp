/*
 * Keeps a button's look or its listeners in step with its state: selection drives the clicking
 * style, the checked state picks the icons, and the pointer's crossings become signals.
 */
#include "buttonvariants.h"

#include <brulite/vdrawhelper.h>

void VeskTitleToolButton::setSelected(bool selected)
{
    m_selected = selected;
    setClickingStyle(selected);
}

void VeskTitleToolButton::slotCancelSelect()
{
    setSelected(false);
}

VeskCheckBoxButton::VeskCheckBoxButton(QWidget *parent)
    : VeskIconButton(parent)
{
    setCheckable(true);
    // toggled() comes only when the state changes, so a new button, which starts unchecked, gets
    // its first icon from this direct call.
    onChecked(false);
    connect(this, &QAbstractButton::toggled, this, &VeskCheckBoxButton::onChecked);
}

void VeskCheckBoxButton::onChecked(bool checked)
{
    setIcon(VDrawHelper::loadIcon(checked ? "filelist_checkbox_checked;filelist_checkbox_checked-"
                                            "hover;filelist_checkbox_checked-down"
                                          : "filelist_checkbox_unchecked;filelist_checkbox_"
                                            "unchecked-hover;filelist_checkbox_unchecked-down"));
}

void VTransferIconButton::enterEvent(QEvent *event)
{
    // Directly connected receivers run before the base class handles the event.
    emit sigBtnEnter();
    VeskIconButton::enterEvent(event);
}

void VTransferIconButton::leaveEvent(QEvent *event)
{
    emit sigBtnLeave();
    VeskIconButton::leaveEvent(event);
}
