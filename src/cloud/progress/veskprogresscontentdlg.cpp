/*
 * Turns on title hit testing for the content dialog and passes a check box's toggles to
 * setButtonEnable().
 */
#include "veskprogresscontentdlg.h"

VeskProgressContentDlg::VeskProgressContentDlg(QWidget *parent, IconType iconType)
    : VLiteContentDlg(parent, iconType)
{
    setTitleHitTest(true);
}

void VeskProgressContentDlg::slot_checkerToggled(bool checked, const QRect &)
{
    setButtonEnable(m_checkerButton, checked);
}
