#pragma once

#include "fileinfo.h"
#include "recentfilter.h"
#include "veskviewconfigprovider.h"
#include "widgets/selectedindexes.h"

#include <QAbstractItemView>
#include <QItemSelection>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class ChoiceAcrossSearch;
class DiskQuestion;
class WindowWaits;
class QStackedWidget;
class RemovalPlan;
class ShownNamesModel;
class VeskAbstractFileModeDelegate;
class VeskAbstractListContentModel;
class VeskContentModelCloudLogic;
class VeskFileDirMenu;
class VeskFileListContentModel;
class VeskFileListRecentModel;
class VeskFileListSearchModel;
class VeskFileListView;
class VeskFileListViewWithHeader;
class VeskFileMenu;
class VeskKeyPredictor;
class VeskSortFilterProxyModel;
struct FileListViewParts;
struct LocalPathFacts;
struct LocalRename;
struct LocationMeta;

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
    enum ListingState { Loading, Listed, Failed };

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
    // A file that the list names has been found gone: the recent list looks at its records again.
    void recheckVanishedRecords();
    // What the window waits for; the pointer is busy while anything is.
    WindowWaits *waits() const { return m_waits; }

    // Ignores a value that is no provider::ViewMode.
    void setViewMode(int mode);
    provider::ViewMode viewMode() const;
    void saveViewMode() const;

    QModelIndex currentIndex() const;
    QModelIndexList selectedIndexes() const;
    SelectedIndexes selectionIndexes() const;
    QAbstractItemModel *viewModel() const;
    // The names of the shown rows, in their order, as one column; renewed once the rows settle.
    QAbstractItemModel *shownNamesModel() const;
    // The folder that was requested last, also while another list is shown.
    void currentLocation(QString &path, QString &id) const;
    // Declared with VeskFileListContentModel.
    LocationMeta currentLocationMeta() const;
    QString currentCloudPath() const;
    bool isRecentModelActive() const;
    bool isSearchModelActive() const;
    // No row of the folder has the name, shown or filtered out. False for an empty name.
    bool isNameFree(const QString &name) const;
    // The folder's rows, shown or filtered out. They are complete only once it is Listed.
    const FileInfoList &folderItems() const;
    ListingState listingState() const;

    void setNewFolderEnabled(bool enabled) { m_newFolderEnabled = enabled; }
    void setAllowSelectMyCloudRoot(bool allow) { m_allowMyCloudRoot = allow; }
    void setOpenDirDialog(bool on) { m_openDirDialog = on; }
    void setSelectionMode(QAbstractItemView::SelectionMode mode);
    void setTemplates(const QString &path) { m_templatesPath = path; }
    void setTemplatesJumpable(bool jumpable) { m_templatesJumpable = jumpable; }
    void setExcludeCloudFilesForRecentTab(bool exclude);

    using PathAnswer = std::function<void(const LocalPathFacts &)>;
    using PathsAnswer = std::function<void(const QVector<LocalPathFacts> &)>;
    // Looks at a local path on a worker, while the list shows that it is loading. The answer comes
    // on the GUI thread, unless another location or another check has been asked for first; a
    // file system that does not answer in time is left behind, and the user is told so.
    void checkLocalPath(const QString &path, const PathAnswer &answer);
    // The same for several, answered in their order.
    void checkLocalPaths(const QStringList &paths, const PathsAnswer &answer);
    bool isCheckingPath() const;
    // The one way for the window to ask the file system anything else: what an action needs to know
    // of the disk, or to change it. Busy while the question is out.
    DiskQuestion *diskQuestion() const { return m_diskQuestion; }
    // A local folder that has just been checked so, shown without a second look.
    void requestCheckedFolder(const QString &path) { showLocation(path, {}); }

    // A name being typed is dropped, as the window closes: the editor's loss of the focus would
    // otherwise rename a file that may just have been handed back.
    void abandonRenaming();
    // As the window closes: what the list spreads over turns of the event loop, so as to keep the
    // window responsive, would only hold up the host that the window returns to.
    void stopSteppedWork();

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
    void sigCurrentSelectionFileChanged(const SelectedIndexes &indexes);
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
    // The user has removed these cloud files, named by their ids.
    void sigCloudFilesRemoved(const QStringList &fileIds);
    // Before every request for a location, whether or not it is accepted.
    void sig_notifyDoRequestLocationFiles(const QString &path, const QString &id);
    void sig_requestSysFileDialog();
    // The folder's rows have come, or its listing has failed.
    void listingFinished(bool ok);
    // A network folder, which the window must connect to first.
    void sig_goToLocation(const QString &path, const QString &id);
    // A look at a local path has ended, answered or not, just before its answer is acted on; or
    // it has been given up on, the folder not answering in time.
    void pathCheckEnded(bool givenUp);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct RemovedItem;
    enum class PageBeforeSearch { None, Location, RecentList };

    // Construction and pages
    void setUpDelegates();
    void setUpListView();
    FileListViewParts viewParts() const;
    void connectListView();
    void connectDataSources();
    void watchRows();
    VeskAbstractListContentModel *shownModel() const;
    bool isFolderListShown() const;
    // Of the list that is shown; search results have none.
    VeskContentModelCloudLogic *currentCloudLogic() const;
    bool isListPageCurrent() const;
    void showBusyPointer();
    void showListPage();
    void showLoginPage();
    void showRowsOrEmptyContent();
    bool hasShownRow() const;
    void onRowsChanged(const QModelIndex &first, const QModelIndex &last,
                       const QVector<int> &roles);
    void revealRow(const QModelIndex &index);
    void requestThumbnails();

    // Locations
    void requestLocation(const QString &path, const QString &id,
                         const std::function<void()> &requested);
    void showLocation(const QString &path, const QString &id);
    bool loadLocation(const QString &path, const QString &id, bool selectAfterLoad);
    void loadLocalFolder(const QString &path);
    bool loadCloudFolder(const QString &path, const QString &id);
    void rememberSelection();
    void moveInHistory(bool forward);
    void openLocalFolder(const QModelIndex &index);
    void enterCheckedFolder(const QModelIndex &index, const LocalPathFacts &facts);
    void openCloudFolder(const QModelIndex &index);
    // The path and the identifier of a cloud row of the current folder.
    QPair<QString, QString> cloudLocationOf(const QModelIndex &index) const;
    void onRefreshView();
    void onContentModelItemsAdd(const VeskAbstractListContentModel *model);
    void onContentModelCloudDirLoadFailed();
    void showRowsWhileListing();
    void finishListing(ListingState state);
    void reportLoadFailure();
    void onCloudActionFailed();
    void onRecentListFailed();
    void slot_createFolderFinished();
    void slot_recentFileRecordsAdded();
    void updateButtonStates();
    void announceFolderStates();
    void notifyNavigationStatus();
    void notifyNavTreeActive();
    void notifyFileNameList();

    // Checks of local paths
    bool isCheckingPath(const QString &path) const;
    bool isShownListLoading() const;
    void cancelPathCheck();
    void endPathCheck(bool givenUp = false);

    // Selection, opening, menus, pins and keys
    void onCurrentSelectionChanged(const QItemSelection &selected);
    void requestCloudFileInfo(const QItemSelection &selected) const;
    void onItemDoubleClicked(const QModelIndex &index);
    void onItemOpenBtnclicked(const QModelIndexList &indexes);
    VeskFileMenu *itemMenu();
    VeskFileDirMenu *blankMenu();
    bool isMenuOpen() const;
    void onItemCustomContextMenuRequested(const QPoint &pos);
    void onItemMenuButtonClicked(const QModelIndex &index);
    void popupItemMenu(const QPoint &globalPos);
    void onBlankCustomContextMenuRequested();
    void onItemPinButtonClicked(const QModelIndex &index);
    void pin(const QModelIndex &index);
    void unpin(const QModelIndex &index);
    void onItemCancelUpDownButtonClicked(const QModelIndex &index);
    void onKeyPressed(int key, int modifiers);
    bool typeAhead(int key);
    QModelIndex typeAheadMatch(const QString &prefix) const;

    // Search and filters
    void createSearchModel();
    void showSearchResults(bool inCloud);
    void onSearchFinish();
    void onSearchTimeout();
    void onSearchUnavailable();
    void onCloudChangeInDoubt();
    void leaveSearch();
    void finishPendingLocalSearch();
    void applyFilters();
    void setNameFilter(const QString &filter);
    void setDocumentTypeFilter(EnumRecentFilter filter);

    // Removing
    void removeItems(const QModelIndexList &indexes);
    bool confirmRemove(const RemovalPlan &plan, bool *removeFiles);
    std::vector<RemovedItem> removeListRows(const RemovalPlan &plan);
    RemovedItem describeRow(int sourceRow) const;
    void forgetItem(const RemovedItem &item);
    void deleteItems(const std::vector<RemovedItem> &items);
    void trashLocalPaths(const QStringList &paths, bool inBackground);
    void trashInBackground(const QStringList &paths);
    // `shownAtStart` is the folder shown when the delete began, if a folder was.
    void onAsyncLocalRemoveActionComplete(bool ok, const QString &folder,
                                          const QString &shownAtStart);
    void reportTrashFailure();
    void putBackUntrashed();

    // Renaming
    void onItemRenameButtonClicked(const QModelIndex &index);
    void onViewSingleFocusPressed();
    void onItemRenamingRequested(const QModelIndex &index, const QString &newName, bool isNew);
    QString availableName(const FileInfo &item, const QString &typed) const;
    void renameLocalItem(const QModelIndex &row, const FileInfo &old, const FileInfo &renamed,
                         const QString &typed, bool isNew);
    void finishLocalRename(const QPersistentModelIndex &row, const FileInfo &old,
                           const FileInfo &renamed, bool isNew, const LocalRename &rename);
    void renameCloudItem(const QModelIndex &row, const FileInfo &renamed, bool isNew);
    void showRenamedRow(const QModelIndex &row, const FileInfo &renamed);
    void reportVanishedItem();
    void reportRenameFailure();
    void makeLocalFolder(const QString &parent, const QString &name);
    bool showsLocalFolder(const QString &folder) const;
    void lookAgainAt(const QString &folder);
    void showNewFolder(int kind, const QString &parent, const QString &name);
    void insertNewFolderRow(int kind, const QString &parent, const QString &name);
    void reportFolderFailure();

    provider::VeskViewConfigProvider *const m_viewConfig;
    VeskFileListContentModel *const m_contentModel;
    VeskFileListRecentModel *const m_recentModel;
    VeskSortFilterProxyModel *const m_proxy;
    ShownNamesModel *const m_shownNames;
    QStackedWidget *const m_stack;
    VeskFileListViewWithHeader *const m_viewWithHeader;
    VeskFileListView *const m_listView;
    VeskAbstractFileModeDelegate *const m_detailDelegate;
    VeskAbstractFileModeDelegate *const m_coverDelegate;
    VeskAbstractFileModeDelegate *const m_iconDelegate;
    VeskKeyPredictor *const m_keyPredictor;
    DiskQuestion *const m_diskQuestion;
    WindowWaits *const m_waits;
    QTimer m_searchTimer;
    QTimer m_nameListTimer;

    // Made on first use
    VeskFileListSearchModel *m_searchModel = nullptr;
    VeskFileMenu *m_itemMenu = nullptr;
    VeskFileDirMenu *m_blankMenu = nullptr;
    QWidget *m_loginPage = nullptr;

    // The caller's options
    QString m_templatesPath;
    bool m_templatesJumpable = true;
    bool m_allowMyCloudRoot = true;
    bool m_newFolderEnabled = true;
    bool m_multiSelectionRequested = false;
    bool m_openDirDialog = false;

    QString m_nameFilter;
    EnumRecentFilter m_recentFilter = RecentFilterNone;
    QString m_searchKeyword;
    bool m_searchFailed = false;
    bool m_searchUnavailable = false; // the host's search add-on
    bool m_recentFailed = false;      // the document centre's list, until one comes
    PageBeforeSearch m_pageBeforeSearch = PageBeforeSearch::None;
    ListingState m_listingState = Loading;
    bool m_selectAfterLoad = true;
    bool m_listedDuringRemoval = false; // the rows may hold files that have gone since
    // The look at a location's path, which the next location asked for takes the place of; kept
    // apart from the actions' question, which no location drops.
    DiskQuestion *const m_pathQuestion;
    QString m_checkedPath;
    // The folder's chosen rows while search results stand in its place.
    ChoiceAcrossSearch *const m_choiceAcrossSearch;
};
