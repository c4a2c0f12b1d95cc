#pragma once

#include <brulite/vlitecontentdlg.h>

// The host's content dialog, movable by its title, with a button that a check box can enable.
class VeskProgressContentDlg : public VLiteContentDlg
{
    Q_OBJECT

public:
    explicit VeskProgressContentDlg(QWidget *parent = nullptr, IconType iconType = NoIcon);

protected slots:
    void slot_checkerToggled(bool checked, const QRect &area);

private:
    ButtonType m_checkerButton = NoButton;
};
