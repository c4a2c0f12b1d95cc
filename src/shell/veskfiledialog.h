#pragma once

#include "dialoglocation.h"
#include "dialogresources.h"
#include "rules/savefacts.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/tasks/windowwaits.h"

#include <QModelIndexList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class IFileDialogHostEx;
class PendingSave;
class QEventLoop;
class QJsonObject;
class QStackedWidget;
class VLiteShadowBorder;
class VLiteStyle;
class VThirdCloudCtrl;
class VeskAreaSplitter;
class VeskBatchOpenFilesTask;
class VeskContentWidget;
class VeskDialogExProxy;
class VeskFileDialogContentWidget;
class VeskFilterWidget;
class VeskNavigationTree;
class vWNetAddConnectionHandler;
struct LocalPathFacts;
struct LocationMeta;

// The module's own open and save window: the navigation beside the content column, and what OK
// does with them. It takes its options from the parameter store and leaves its results there.
//
// An OK press either closes the window with its results, or leaves it open having told the user why
// or gone to another folder. A press that has to wait for the cloud is given up by the next one,
// so only the latest can close the window. Each concern has a source file of its own.
class VeskFileDialog final : public QWidget
{
    Q_OBJECT

public:
    enum Result : int { Rejected, Accepted };

    // The store must outlive the window. The type is a VeskFileListUtil::FileDialogType.
    VeskFileDialog(QWidget *parent, VeskDialogExProxy *params, int dialogType);
    ~VeskFileDialog() override;

    // Listing a long folder takes longer than making the window, so the folder that an open
    // window's caller names is listed meanwhile, from before the window is made. The list takes it
    // over when it shows that folder first; any other first location drops it.
    static void startNamedFolderListing(const VeskDialogExProxy &params);

    // Builds the window, once. The host may be null.
    void init(IFileDialogHostEx *host);

    // After init(): shows the window and returns when it has closed.
    int exec();
    int result() const { return m_result; }

    QSize sizeHint() const override;

public slots:
    // False when the location is refused. True does not say that the list is there already.
    bool onNavGoToLocation(const QString &path, const QString &id);

    // For the host to call by name.
    void onGetNseIdPath(bool ok, const QString &id, const QString &name, const QString &userId);

signals:
    void sigOpenFolder(const QModelIndex &index);
    void sigNewCloudFile(const QString &name);
    void sigUploadCloudFile(const QString &path);
    void sig_close();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Where a save goes.
    struct SaveTarget : ResolvedLocation
    {
        DialogLocation location;
    };

    // veskfiledialog.cpp
    VeskContentWidget *list() const;
    VeskFilterWidget *bottomRow() const;
    DialogLocation location() const;
    QString textOption(const char *key) const;
    bool boolOption(const char *key) const;
    void finish(Result result);
    void onOkBtnClicked();
    void abandonEarlierPress();
    void onCancelBtnClicked();
    void onCloseBtnClicked();
    void onMaxBtnClicked();
    void onPositionChanged(QPoint delta);
    void onOpenSaveOperationEnable(bool enabled) { m_okEnabled = enabled; }
    void _restoreGeometry();
    void _saveGeometry() const;
    void _dismissQuestions();
    void _showCallSourceToast();
    void onDelaySendShowCollectInfo();
    void sendClickInfo(const QString &operation, const QString &fileName = {});

    // veskfiledialog_ui.cpp
    static int themeLength(const QString &key, int fallback);
    void recordDialogFlags() const;
    void initUi();
    void initFrame();
    QWidget *createOtherCloudPages();
    void initBottomRow();
    void initStartLocation();
    void initConnections();
    void connectOtherCloud();
    QStringList _filterPatterns() const;

    // veskfiledialog_paths.cpp
    void _acceptTypedText();
    void _acceptTypedTextLater();
    std::function<void()> _typedNameReset(const QString &name);
    void _dispatchOkAction(const QString &typedText);
    QString _absolutePath(const QString &typed) const;
    void _openTypedPath(const QString &typed);
    void _openLocalPath(const QString &path, bool isFile);
    void _openTypedPaths(const QStringList &typed, const QString &text);
    bool _openCheckedFiles(const QVector<LocalPathFacts> &facts);
    void _enterTypedFolder(const QString &path);
    bool _connectShare(const QString &path, const std::function<void(const QString &)> &onConnected,
                       const std::function<void()> &onFailed);
    void _connectTypedUncPath(const QString &typedPath);
    void _openConnectedUncPath(const QString &path);
    void _goToLocalFolder(const QString &path, const std::function<void()> &entered = {});
    void _enterCheckedFolder(const LocalPathFacts &facts, const std::function<void()> &entered);
    void _showLocation(const QString &path, const QString &id);

    // veskfiledialog_open.cpp
    QModelIndexList _openSelection() const;
    void onOpenClickedAction();
    void _openUnlistedName();
    void _showNameNotFound();
    void _openRow(const QModelIndex &index);
    void _enterFolderRow(const QModelIndex &index);
    void _openLocalFile(const QString &rowPath);
    void _openCheckedLocalFile(const QString &rowPath, const LocalPathFacts &facts);
    void _openCloudFile(const QModelIndex &index);
    bool _openCloudFileByTask(const QModelIndex &index);
    void _writeCloudFileName(const QString &name, const QString &displayPath);
    void _writeOpenedCloudFile(const QString &fileId);
    void _showOpenUnderWay();
    void _handleOpenAction(const QModelIndexList &selection);
    bool _startBatchOpen(const QModelIndexList &files, const QString &groupId,
                         void (VeskFileDialog::*answer)(const QJsonObject &),
                         const QHash<QString, QString> &linkTargets = {});
    void slot_batchOpenFiles(const QJsonObject &result);
    void slot_openSingleCloudFile(const QJsonObject &result);
    void _finishBatchOpen(const QJsonObject &result);
    void _abandonOpenOfRemoved(const QStringList &fileIds);

    // veskfiledialog_folders.cpp
    bool _isTevDriveSelectDialog() const;
    void _openDirClickedAction(const QModelIndex &current);
    void _lookAtLocalFolders(const QStringList &paths,
                             const std::function<void(const QStringList &)> &then);
    void _pickFolders(const QModelIndex &current, const QStringList &localFolders);
    void _pickShownFolder(const QStringList &localFolders);
    void _pickLocalFolders(const QStringList &paths);
    void _pickCloudFolder(const VeskCloudFileItemInfo &folder, const QString &displayPath);
    void _driveSelectClickedAction(const QModelIndex &current);
    void _driveSelect(const QModelIndex &current, const QStringList &localFolders);
    void _driveSelectShownFolder(const QStringList &localFolders);
    void _driveSelectPrivateSpace();
    void _driveSelectCloudFolder(const LocationMeta &folder, const DialogLocation &parent);
    void _writeDriveSelectedResults(const QString &metaPath, const QString &metaIdPath = {},
                                    const QString &metaIds = {});
    void _writeDriveSelectedFlags(const QString &locationPath, const QString &id);
    bool _checkSelectableLocation(const DialogLocation &location);
    bool _checkSelectableRow(const QModelIndex &index, const QStringList &localFolders);
    bool _checkShownFolder(const QStringList &localFolders);

    // veskfiledialog_save.cpp
    void onSaveClickedAction(const QModelIndex &index);
    PendingSave *_awaitAnswer(const std::function<void(bool, const QString &)> &resume,
                              WindowWaits::Kind wait = WindowWaits::CloudAnswer);
    void _dropPendingSave();
    bool _loadParentFolder(const DialogLocation &location);
    void onGetParentCacheFinished(bool ok);
    void slot_notifyCloudFolderBrowseMessageFinished(bool ok, const QString &cachePath);
    void doSave(bool allowBrowseNotice);
    bool _checkSaveLocation(const SaveTarget &target);
    bool _applyDriveCachePath(SaveTarget &target, bool allowBrowseNotice);
    bool _hasCloudListing();
    bool _hasSecurityTeamAnswer();
    bool _hasCompanyAccessAnswer();
    void _saveAs(const SaveTarget &target, const QString &fileName);
    void _saveNamed(const SaveTarget &target, SaveQuestion question, const SaveNameFacts &facts);
    void _saveChecked(const SaveTarget &target, const SaveQuestion &question,
                      const SaveFolderFacts &facts);
    // The answer, of the query's own type, resumes the flow; see _askDiskFor().
    template <typename Facts>
    void _askDisk(std::function<Facts(const platform::CancelTest &)> query,
                  std::function<void(const Facts &)> resume, bool onSelection = false)
    {
        _askDiskFor(
            DiskQuestion::answeringInVariant<Facts>(std::move(query)),
            [resume = std::move(resume)](const QVariant &answer) { resume(answer.value<Facts>()); },
            onSelection);
    }
    void _askDiskFor(DiskQuestion::Query query, const std::function<void(const QVariant &)> &resume,
                     bool onSelection);
    bool _checkWriteTarget(const QString &fileName, WriteTarget target);
    bool _enterCloudFolderNamed(const SaveTarget &target, const QString &name);
    NameTest _takenNameTest(const SaveTarget &target) const;
    bool _resolveSameName(QString &fileName, const SaveNameFacts &facts);
    void _finishSave(const SaveTarget &target, const QString &fileName);
    void _rememberSaveLocation(const DialogLocation &location) const;
    void _enableCloudSyncIfAsked();

    // veskfiledialog_checks.cpp
    bool _checkFileNameValid(const QString &fileName);
    void _showFileNameError(const QString &fileName);
    bool _refuseUnreadableFile(const LocalPathFacts &facts);
    bool _checkPathLength(const QString &folder, const QString &name);
    bool _checkSaveFolder(const QString &folder, const SaveFolderFacts &facts);
    bool _checkWritePermission(const QString &folder, const QString &name, bool isWriteDenied);
    int _showSameNameDialog(const QString &names);
    void _showServiceError();
    void _showCompanyAccessFailure();
    void _showNoLandingMessage();
    void _showFileNotFoundMessage(const QString &text);
    void _showPathErrorMessage();
    void _showNetworkAccessMessage(const QString &path, const QString &title);
    void _showSelectionTips();

    // veskfiledialog_results.cpp
    void _writeLocalPathResults(const QStringList &paths);
    QString _localBatchOpenData() const;
    void _writeCloudGroupResults(const QString &groupId, const DialogLocation &location);
    void _writeDocCenterCloudResults(const QString &fileId, const QString &groupId,
                                     const QString &idPath);
    void _dropOpenResults();
    void _dropButtonRequests();
    void _saveLastOpenInfo() const;
    void _logLastLocation(const char *function, const QString &path) const;

    // veskfiledialog_exits.cpp
    void onSwitchContainWidget();
    void onSwitchThirdWidget(const QString &source);
    void onDownloadThirdCloudFile(const QVariantMap &selection);
    void onUploadThirdCloudFile(const QVariantMap &selection);
    void onCustomLocClicked(const QString &id);
    void onJumpToLastSavePosition(const QString &path, const QString &id);
    void onEncryptBtnClicked();
    void onNewFolder();
    void slot_requestSysFileDialog();

    VeskDialogExProxy *const m_params;
    const bool m_isSave;

    std::optional<DialogResources> m_resources;
    std::unique_ptr<VLiteStyle> m_style;
    VLiteShadowBorder *m_shadowBorder = nullptr;
    VeskAreaSplitter *m_splitter = nullptr;
    VeskNavigationTree *m_tree = nullptr;
    VeskFileDialogContentWidget *m_column = nullptr;
    QStackedWidget *m_pages = nullptr;       // in the international edition only
    VThirdCloudCtrl *m_otherCloud = nullptr; // likewise
    QEventLoop *m_eventLoop = nullptr;

    Result m_result = Rejected;
    bool m_isClosed = false;
    bool m_okEnabled = false;
    bool m_serviceErrorShowing = false;
    QString m_driveCachePath;

    // What the latest OK press or typed location waits for.
    QPointer<PendingSave> m_pendingSave;
    WindowWaits::Kind m_pendingSaveWait = WindowWaits::CloudAnswer;
    QPointer<VeskBatchOpenFilesTask> m_batchOpen;
    QPointer<vWNetAddConnectionHandler> m_connection;
    QMetaObject::Connection m_afterPathCheck; // a confirmation that waits for a typed path
};
