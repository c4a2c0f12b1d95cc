#pragma once

#include "cloud/veskcloudfileiteminfo.h"
#include "locationrules.h"
#include "veskfilelist/veskfileview/tasks/localquerytask.h"

#include <cloudservice/records.h>

#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>

class DiskQuestion;
class VeskDialogExProxy;
class VeskFileDialogContentWidget;
class VeskLocationListMenu;
class VeskLocationListSpecialModel;
class VeskLocationListView;
class VeskNavigationTreeBottomWidget;

// The dialog's left column: the title, the list of special locations and, when saving, the way back
// to the document's own folder. It shows no files: it asks for a location by signal, and is told
// which location is shown so that the highlight follows.
//
// It also chooses the dialog's first location. That happens from the event loop after init(), and
// may wait for the cloud; a choice that comes after the user has gone somewhere is dropped. When
// the cloud keeps it waiting too long it shows a stand-in, which the late answer replaces only as
// long as the user has not touched the window.
class VeskNavigationTree final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskNavigationTree(QWidget *parent = nullptr);
    ~VeskNavigationTree() override;

    // These two come before init(). The store is not owned and may be null.
    void setParamMap(VeskDialogExProxy *params) { m_params = params; }
    void setSaveAs(bool saveAs) { m_isSaveAs = saveAs; }
    // Reads VeskFileListUtil's dialog flags, so the window sets those first.
    void init();
    void setInitialDir(const QString &dir) { m_initialDir = dir; }
    // The folder that an open dialog starts in when its caller names one, as far as the
    // parameters tell before the window is made. Empty when the dialog may start elsewhere.
    static QString namedOpenFolder(const VeskDialogExProxy &params);

    // Highlights the entry that holds the location.
    void selectLocation(const QString &path, const QString &id, bool requestFiles);
    // Highlights the first entry with this identifier or local path.
    void selectLocationById(const QString &locationId, bool click);

    // The location that was chosen for want of another, or for a document in the cloud's cache.
    bool isCurrentLocation(const QString &path, const QString &id) const;
    bool isCompanyLocationPath(const QString &path) const;
    bool isLastSavePosition(const QString &path, const QString &id) const;

    QSize sizeHint() const override;

signals:
    void requestLocationFiles(const QString &path, const QString &id);
    void recentFilesRequested();
    void sigInitRecentFilter();
    // To be answered with onJumpToLastSavePosition().
    void signalJumpToLastSavePosition(const QString &path, const QString &id);
    void thirdCloudFilesRequested(const QString &id);
    void sigCustomLocationClicked(const QString &id);

public slots:
    void setCurContainWidget(VeskFileDialogContentWidget *widget);
    void informLocationChanged(const QString &path, const QString &id);
    // Every request that reaches the content, also those that leave the highlight where it is.
    void onContentLocationRequested(const QString &path, const QString &id);
    // Whether the location that comes next waits for a look at its folders, on a worker.
    bool isLookingAtFolders() const;
    void onJumpToLastSavePosition(const QString &path, const QString &id);
    void onPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                 const QString &groupId, const QString &fileId, int kind);
    void onCancelPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                       const QString &groupId, const QString &fileId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    // Replies, which the cloud calls by name.
    void onGetCloudItemInfoFinished(bool ok, const tev::lumo::CloudItemPathInfo &info);
    void slot_getOriginPositionInfo(bool ok, const tev::lumo::CloudItemPathInfo &info);
    void slot_getLastCloudFileInfo(bool ok, const QString &requestId,
                                   const GetCloudFileInfoResult &result);
    void slot_getLastCloudFileInfo(bool ok, const QString &requestId, const std::string &bytes);
    void slot_loadLastCloudDirFinished(bool ok, const QString &key,
                                       const VeskCloudFileItemInfo &folder,
                                       const VeskCloudFileItemInfoList &children, bool incremental);

private:
    using Step = void (VeskNavigationTree::*)();

    // vesknavigationtree.cpp
    void initModel();
    void initUi();
    void initListView();
    void initBottomWidget();
    void initConnections();
    QVariant param(const char *key) const;
    static bool isCompanyInMultiAccount();
    void makeCurrent(int row);
    void requestLocation(const Location &location);
    void noteUserNavigation();
    void onEntryClickedByUser(const QModelIndex &index);
    void onItemClicked(const QModelIndex &index);
    void openEntry(const QModelIndex &index, const FileInfo &entry);
    void restoreHighlight();
    void reportVanishedFolder();
    Location takeLastVisited(const QModelIndex &index);
    void setLastVisited(const QModelIndex &index, const Location &location);
    void rememberSubLocation();
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void onRefreshModelAndReSelected();

    // vesknavigationtree_content.cpp; these need a content widget
    Location contentLocation() const;
    bool contentShowsRecentList() const;
    void updateCloudSpaceTip();
    // These two work without one.
    DiskQuestion *folderQuestion();
    DiskQuestion *paneQuestion() const;

    // vesknavigationtree_favorites.cpp
    void pinLocalFolder(const QString &path);
    void removeFavoriteEntry(const QModelIndex &index);
    void onItemCustomContextMenuRequested(const QPoint &pos);
    void showFavoriteLimitToast();
    void showCompanyListFailure();
    void showCompanySpecialGroupFailure();

    // vesknavigationtree_firstlocation.cpp
    void onResetLocation();
    void awaitCompanies();
    void onCompaniesOverdue();
    void awaitReply(Step standIn);
    void enterStandIn(Step choose);
    void onResetCrtPathId();
    void enterDefaultOpenLocation();
    void enterDefaultSaveLocation();
    bool lookUpCachedDocument(const QString &path, const char *replySlot);
    bool deferForLastLocationCheck();
    bool deferForCachedDocument(const QString &path);
    using FolderStep = void (VeskNavigationTree::*)(const QString &folder);
    void deferForFolderCheck(LocalQueryTask::Query query, FolderStep enter);
    void askOfFolders(LocalQueryTask::Query query,
                      const std::function<void(const QVariant &)> &answer,
                      std::function<void()> givenUp = {});
    void dropFolderQuestion();
    void enterOpenLocation(const QString &folder);
    void enterSaveFolder(const QString &folder);
    void enterSaveLocation(const Location &start);
    void enterLastLocation();
    void enterFallbackLocation();
    void selectDefaultLocation();
    void enterCloud();
    void enterRecentOrComputer();
    void selectRecentVisitEntry();
    void enterUserFolder(const QString &entryPath);

    // vesknavigationtree_lastlocation.cpp
    Location lastLocation() const;
    void loadLastMemoryPathInfo();
    void applyOverseasLastLocationDefault();
    template <typename Result>
    void checkLastCloudFile(bool ok, const Result &result);
    void correctLastLocation(Location reported);
    void finishLastLocationCheck();
    void clearLastLocation();
    void slot_syncFolderFail(const QString &itemKey);
    void slot_onJumpToLastSavePosition();
    void slot_jumpToOriginPosition();
    void jumpToOriginPath(const Location &origin);
    void enterOriginFolder(const QString &folder);
    void askOfDisk(LocalQueryTask::Query query,
                   const std::function<void(const QVariant &)> &answer);

    VeskDialogExProxy *m_params = nullptr;
    bool m_isSaveAs = true;
    QString m_initialDir;
    QString m_originPath; // the caller's "InitialDir", which the window may empty after init()

    VeskLocationListSpecialModel *m_model = nullptr;
    VeskLocationListView *m_listView = nullptr;
    VeskNavigationTreeBottomWidget *m_bottomWidget = nullptr; // when saving
    VeskLocationListMenu *m_locationMenu = nullptr;           // from its first use on
    QPointer<QWidget> m_contentWidget;                        // a VeskFileDialogContentWidget

    // The highlight. Rows are removed and made anew, so it is remembered by the entry's contents.
    FileInfo m_selectedEntry;
    QPersistentModelIndex m_previousIndex; // the entry that the user is leaving
    bool m_removingRows = false;

    // The choice of a location at the start and after a change of login.
    Location m_shownLocation;   // as last requested or reported
    Location m_returnLocation;  // where a repeated choice leads; no path: choose afresh
    Location m_currentLocation; // see isCurrentLocation()
    QString m_userId;           // empty while nobody is logged in
    bool m_requesting = false;  // the content is carrying out a request from here
    bool m_userHasNavigated = false;
    bool m_choseWithoutCompanies = false;
    QTimer m_companiesTimer;
    QPointer<DiskQuestion> m_folderQuestion; // about the folders of the next location
    QTimer m_replyTimer;              // runs while the choice waits for another answer of the cloud
    Step m_standIn = nullptr;         // what to enter when that one is overdue
    bool m_originJumpPending = false; // the user waits to be taken to the document's cloud folder

    QMap<QString, QString> m_lastLocation; // by LastLocationKey
    bool m_lastLocationValid = true;
    bool m_lastLocationChecking = false;
    bool m_initialLocationPending = false; // the choice waits for that check
};
