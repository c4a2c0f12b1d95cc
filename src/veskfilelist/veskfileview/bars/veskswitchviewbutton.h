#pragma once

#include "veskfilelist/veskviewconfigprovider.h"

#include <brulite/vlitebutton.h>

class QMenu;

// Shows the file list's view mode, and offers the four modes in a menu.
class VeskSwitchViewButton final : public VLiteButton
{
    Q_OBJECT

public:
    explicit VeskSwitchViewButton(QWidget *parent = nullptr);

    // A provider::ViewMode, or 0 or 1 as older settings hold them. Emits nothing.
    void setViewMode(int mode);
    int viewMode() const { return m_viewMode; }

signals:
    // Also when the user chooses the mode that is set.
    void sig_ViewModeChange(provider::ViewMode mode);

protected:
    void drawDownArrowIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                           const QRect &rect, const QIcon &icon) const override;

private slots:
    void slot_showMenu();

private:
    void addModeAction(QMenu *menu, provider::ViewMode mode, const QString &text);

    int m_viewMode = provider::DetailsMode;
};
