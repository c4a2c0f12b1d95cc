#pragma once

#include "fileinfo.h"
#include "recentfilter.h"
#include "veskviewconfigprovider.h"

#include <QAbstractItemView>
#include <QItemSelection>
#include <QListView>
#include <QWidget>

class QStackedWidget;
class QTimer;
class VeskAbstractFileModeDelegate;
class VeskAbstractListContentModel;
class VeskCloudLoginWidget;
class VeskContentModelCloudLogic;
class VeskContentModelRecentLogic;
class VeskFileDirMenu;
class VeskFileListContentModel;
class VeskFileListRecentModel;
class VeskFileListSearchModel;
class VeskFileListView;
class VeskFileListViewWithHeader;
class VeskFileMenu;
class VeskKeyPredictor;
class VeskSortFilterProxyModel;
struct LocationMeta;
struct RemovalPlan;

// The file list area of the dialog. It owns three lists (a folder's content, the recent files, the
// search results) and shows one of them through one proxy and one view. It turns what the user does
// there into navigation and changes to files, and tells the window by signals.
//
// A location is a path and an identifier, which is empty for a local one. Every index that comes in
// or goes out is the proxy's. Each concern has a source file of its own.
class VeskContentWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskContentWidget(QWidget *parent = nullptr);
    ~VeskContentWidget() override;

    // Without path and identifier, the computer page.
    void requestLocationFiles(const QString &path, const QString &id = {});
    void requestRecentFiles();
    void returnToPrevLocation();
    void forwardToNextLocation();
    void goToParentLocation();
    // The first two: select the remembered row once the rows are back; remember the selected one.
    void refresh(bool selectAfterLoad, bool keepSelection, bool roamingFlag);

    // Ignores a value that is no provider::ViewMode.
    void setViewMode(int mode);
    provider::ViewMode viewMode() const;
    void saveViewMode() const;

    QModelIndex currentIndex() const;
    QModelIndexList selectedIndexes() const;
    QAbstractItemModel *viewModel() const;
    // The folder that was requested last, also while another list is shown.
    void currentLocation(QString &path, QString &id) const;
    // Declared with VeskFileListContentModel.
    LocationMeta currentLocationMeta() const;
    QString currentCloudPath() const;
    bool isRecentModelActive() const;
    bool isSearchModelActive() const;
    // No row of the folder has the name, shown or filtered out. False for an empty name.
    bool isNameFree(const QString &name) const;

    void setNewFolderEnabled(bool enabled) { m_newFolderEnabled = enabled; }
    void setAllowSelectMyCloudRoot(bool allow) { m_allowMyCloudRoot = allow; }
    void setOpenDirDialog(bool on) { m_openDirDialog = on; }
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setTemplates(const QString &path) { m_templatesPath = path; }
    void setTemplatesJumpable(bool jumpable) { m_templatesJumpable = jumpable; }
    void setExcludeCloudFilesForRecentTab(bool exclude);

public slots:
    void slot_openFolder(const QModelIndex &index);
    void onFileNameComboBoxTextCompleted(const QString &text);

    void onShowFilesByNormalFilter(const QString &filter);
    void onShowFilesByRecentFilter(EnumRecentFilter filter);
    void onRequestSearchFile(const QString &keyword);
    // A blank text leaves the search.
    void onSearchKeyTextChanged(const QString &text);

    void onNewFolder();
    void onCreateNewCloudFile(const QString &name);
    // The host uploads what it saves, so the list has nothing to do.
    void onUploadCloudFile(const QString & /*path*/) {}

signals:
    // During a search the path is a title to show and isLocation is false. `enabled` is always
    // true.
    void locationNavStatusChanged(const QString &path, const QString &id, bool canBack,
                                  bool canForward, bool canUp, bool enabled, bool isLocation);
    // The history has reached an entry that the window must open.
    void externalLocationFilesRequest(const QString &path, const QString &id);
    void sigCurrentSelectionFileChanged(const QModelIndexList &indexes);
    // The user wants the selection opened, as by the OK button.
    void sigMenuOpenFile();
    void sigToolBarVisibal(bool visible);
    void sigRecentFilterVisible(bool visible);
    void sigOpenSaveBtnEnable(bool enabled);
    void sigNewDirBtnEnable(bool enabled);
    // The location has changed without the navigation's doing.
    void sigNavTreeActiveChanged(const QString &path, const QString &id);
    void sigPinFavoriteLocRequest(const QString &path, const QString &id, const QString &groupId,
                                  const QString &fileId, int kind);
    void sigCancelPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                        const QString &groupId, const QString &fileId);
    // With the button states of a folder, so also at each change of its selection.
    void sigRequestLocationFilesSuccess();
    void sigCloudFileDownloaded();
    // Before every request for a location, whether or not it is accepted.
    void sig_notifyDoRequestLocationFiles(const QString &path, const QString &id);
    void sig_requestSysFileDialog();
    // The names that are shown, in their order.
    void sig_fileNameListChanged(const QStringList &names);
    // A network folder, which the window must connect to first.
    void sig_goToLocation(const QString &path, const QString &id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
