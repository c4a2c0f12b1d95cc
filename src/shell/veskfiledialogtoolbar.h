#pragma once

#include "veskfilelist/veskviewconfigprovider.h"

#include <QWidget>

class VLiteButton;
class VeskLocNavigationBar;
class VeskSearchLineEditWidget;
class VeskSwitchViewButton;

// The row below the title bar: the location bar, the new-folder and view-mode buttons and the
// search field. It decides nothing; it relays what its children say.
class VeskFileDialogToolBar final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskFileDialogToolBar(QWidget *parent = nullptr);

    void setLocation(const QString &path, const QString &id, bool canBack, bool canForward,
                     bool canUp);
    void showStaticText(const QString &text, bool canBack, bool canForward, bool canUp);
    void setPathPrefix(const QString &prefix);
    void setNewFolderEnabled(bool enabled);
    // While the window waits for the disk.
    void setBusy(bool busy);
    void setViewMode(int mode);

    // An empty text keeps the present one.
    void setSearchPlaceholderText(const QString &text);
    void setSearchEditVisible(bool visible);
    // Emits nothing.
    void clearSearchText();
    // For good: setSearchEditVisible() does not bring it back.
    void hideSearchEdit();

signals:
    void sigNavReturnToPrevLocation();
    void sigNavForwardToNextLocation();
    void sigNavGoToParentLocation();
    void sigNavGoToLocation(const QString &path, const QString &id);
    void sigRefresh();
    void sigNewFolder();
    void sigRequestSearchFile(const QString &keyword);
    void sigSearchKeyTextChanged(const QString &text);
    void sig_ViewModeChange(provider::ViewMode mode);

private:
    void initUi();
    void initNewFolderButton();
    void initConnections();
    void setNavigationEnabled(bool canBack, bool canForward, bool canUp);
    void onSearchReturnPressed();
    void slot_onNewDirBtnClicked();

    VeskLocNavigationBar *const m_locationBar;
    VLiteButton *const m_newFolderButton;
    bool m_newFolderEnabled = true;
    bool m_busy = false;
    VeskSwitchViewButton *const m_viewModeButton;
    VeskSearchLineEditWidget *const m_searchEdit;
    bool m_searchOffered = true;
};
