#pragma once

#include <QModelIndex>
#include <QWidget>

class VeskCloudSpaceToolTipWidget;
class VeskContentWidget;
class VeskDialogExProxy;
class VeskFileDialogToolBar;
class VeskFilterWidget;
class VeskMenuBar;
class VeskRecentFilterToolBar;

// The window's right-hand column: title bar, tool bar, recent filters, cloud-space reminder, the
// list and the bottom row. It wires them to each other and tells the window what needs deciding.
class VeskFileDialogContentWidget final : public QWidget
{
    Q_OBJECT

public:
    VeskFileDialogContentWidget(QWidget *parent, VeskDialogExProxy *params);

    // The two children that the window sets up, and whose state its flows read. Never null.
    VeskContentWidget *list() const { return m_contentWidget; }
    VeskFilterWidget *bottomRow() const { return m_filterWidget; }

    // The user sees the list's current location, and not the recent files, search results or a page
    // that stands in for a folder.
    bool isFolderShown() const;

    // The list's current row if it is selected; Tab makes a row current that the user never chose.
    QModelIndex selectedCurrentIndex() const;
    QModelIndexList indexesForTypedNames() const;

    void requestLocationFiles(const QString &path, const QString &id);
    // Without a name box, the list gets the focus.
    void focusFileName(bool selectAll);
    void hideSearchBox();
    void triggerMaximize();
    void updateCloudSpaceTip();

    // Brings the statistics' record of the location up to date.
    void recordLocation() const;

public slots:
    // The navigation's requests.
    void onRequestLocationFiles(const QString &path, const QString &id);
    void onRequestRecentFiles();
    void onInitRecentFilter();

    void onSigNavGoToParentLocation();
    void onNewFolder();
    void slot_saveConfig();

signals:
    // The user accepts, by whichever road.
    void sigOpenFilePath();
    void sigCancelBtnClicked();
    void sigEncryptBtnClicked();
    void sigNewFolder();
    void sig_requestSysFileDialog();
    void sigOpenSaveOperationEnable(bool enabled);

    // A location that the window has to check, and perhaps connect to, before it is shown.
    void sigGoToLocation(const QString &path, const QString &id);
    // The location has changed without the navigation's doing.
    void sigCurrentLocationChanged(const QString &path, const QString &id);
    // Any request for a location, before it is carried out.
    void locationChanged(const QString &path, const QString &id);

    void sigPinFavoriteLocRequest(const QString &path, const QString &id, const QString &groupId,
                                  const QString &fileId, int kind);
    void sigCancelPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                        const QString &groupId, const QString &fileId);
    void sigCloudFileDownloaded();

    void maxBtnClicked();
    void closeBtnClicked();
    void positionChanged(QPoint delta);

    // From the window, for the list.
    void sigOpenFolder(const QModelIndex &index);
    void sigNewCloudFile(const QString &name);
    void sigUploadCloudFile(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // veskfiledialogcontentwidget.cpp
    void buildUi();
    void applyListOptions();
    void initConnections();
    void connectBars();
    void connectList();
    void connectBottomRow();
    void updateBusy();
    void slot_viewModeChanged(int mode);
    void onMenuOpenFile();
    void onCurrentSelectionFileChanged();
    void dropNameOfVanishedRows();
    void onOpenSaveBtnEnable(bool enabled);
    void onNewDirBtnEnable(bool enabled);
    void onCheckInputPath();
    void onUserLoginStatusChange(bool loggedIn);
    VeskCloudSpaceToolTipWidget *cloudSpaceTip();
    void onManageSpaceBtnClicked();
    void onCloseSpaceTipBtnClicked();

    // veskfiledialogcontentwidget_navigation.cpp
    static QString locationBarPrefix(const QString &path, const QString &id);
    void onLocationNavStatusChanged(const QString &path, const QString &id, bool canBack,
                                    bool canForward, bool canUp, bool enabled, bool browsable);
    void slot_updateToolBar(const QString &path, const QString &id);
    void onSigNavReturnToPrevLocation();
    void onSigNavForwardToNextLocation();
    void onSigNavGoToLocation(const QString &path, const QString &id);
    void onSigRefresh();
    void sendClickInfo(const QString &operation) const;

    VeskDialogExProxy *const m_params;
    VeskMenuBar *const m_menuBar;
    VeskFileDialogToolBar *const m_toolBar;
    VeskRecentFilterToolBar *const m_recentFilterBar;
    VeskContentWidget *const m_contentWidget;
    VeskFilterWidget *const m_filterWidget;
    VeskCloudSpaceToolTipWidget *m_cloudSpaceTip = nullptr;

    // The start of the cloud path that the location bar does not show, and its levels lack.
    QString m_omittedRoot;
};
