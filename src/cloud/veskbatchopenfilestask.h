#pragma once

#include "replydeadline.h"
#include "veskcloudfileiteminfo.h"

#include <cloudservice/records.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class VeskDialogExProxy;
struct MarkedText;
class VeskDownloadProgressDlg;

// Turns the local and cloud files that the user opens into the dialog's batch-open result, and
// first downloads the cloud files where the caller needs local copies. One task serves one open
// action: it deletes itself once it has finished, shown a failure or been cancelled.
class VeskBatchOpenFilesTask final : public QObject
{
    Q_OBJECT

public:
    VeskBatchOpenFilesTask(QObject *parent, const QString &groupId, VeskDialogExProxy *params);

    // While the other providers' browser lives, the result names its serverId().
    template <typename ThirdCloudCtrl>
    VeskBatchOpenFilesTask(QObject *parent, const QString &groupId, VeskDialogExProxy *params,
                           QPointer<ThirdCloudCtrl> thirdCloudCtrl)
        : VeskBatchOpenFilesTask(parent, groupId, params)
    {
        m_thirdCloudServerId = [thirdCloudCtrl]() -> std::optional<QString> {
            if (!thirdCloudCtrl)
                return std::nullopt;
            return thirdCloudCtrl->serverId();
        };
    }

    ~VeskBatchOpenFilesTask() override;

    // Answers with those of the paths that are files now, from a look on a worker; or, where the
    // look is given up on, calls givenUp, once the user has been told. It may also do neither, as
    // when the user leaves the dialog meanwhile.
    using FilesAnswer = std::function<void(const QStringList &files)>;
    using FileLook = std::function<void(const QStringList &paths, FilesAnswer answer,
                                        std::function<void()> givenUp)>;
    // How the copies in the cloud's cache are looked at, before they are opened. Without a look,
    // none counts as being there.
    void setFileLook(FileLook look) { m_look = std::move(look); }
    // Those of the paths that are files. Blocks for as long as the file system does; any thread.
    static QStringList filesAmong(const QStringList &paths);

    // True when the result has been emitted, from within this call, or the look at the cached
    // copies or the download is under way. The local files' link targets have been looked at on a
    // worker: a path to the end of its link, or to nothing where it is no link or its link leads
    // nowhere.
    bool start(const QModelIndexList &indexes, const QHash<QString, QString> &linkTargets = {});
    // Those of the paths whose links lead somewhere, to their ends. Blocks for as long as the file
    // system does; any thread.
    static QHash<QString, QString> linkTargetsOf(const QStringList &paths);

    // The local paths that the dialog hands back.
    const QStringList &openFileNameList() const { return m_openFileNames; }

    // One of the cloud files, by their ids, is among those that it opens.
    bool opensAnyOf(const QStringList &fileIds) const;

    // It still waits for the download of these files, and opens no others.
    bool isUnderWayFor(const QModelIndexList &indexes) const;
    // The service has not yet answered the request for the downloads, which has a deadline.
    bool isAwaitingReply() const { return !m_downloadRequestId.isEmpty(); }
    // From the request for the downloads, or from a wait for a rename of one of the files, until
    // the copies are handed back or the open has failed or been cancelled.
    bool isUnderWay() const { return isAwaitingReply() || m_isDownloading || m_isHandingBack; }
    // The cloud files by their ids, and the local files by their paths.
    QStringList filesOpened() const;
    // The name and the group that the cloud has for one of the cloud files now, as far as the open
    // has heard.
    QString cloudFileName(const QString &fileId) const;
    QString cloudGroupId(const QString &fileId) const;
    // The folder, as the cloud service names it, that one of the cloud files was moved into while
    // it was being opened; nothing where it is still in the folder that listed it.
    struct CloudFolder
    {
        QString path;
        QString ids;
    };
    std::optional<CloudFolder> newFolderOf(const QString &fileId) const;

signals:
    // At most once, and never after a failure or a cancel.
    void sig_finished(const QJsonObject &result);
    // isUnderWay() has changed, which may be after start() has returned.
    void underWayChanged();

private slots:
    void slot_batchOpenFiles(bool ok, const QString &requestId, const DownloadItemsResult &result);
    void slot_downloadFinished(const QStringList &localPaths, const QStringList &failedFileIds);
    void slot_downloadCanceled();
    void noteArrivedCopies(const QVector<tev::lumo::CloudItem> &items);
    void noteRename(const QString &itemKey, const QString &newName, bool isInDoubt);
    void onFolderAnswered(bool ok, const VeskCloudFileItemInfo &file, const QString &path,
                          const QString &ids);

private:
    struct Selection;

    Selection collect(const QModelIndexList &indexes, const QHash<QString, QString> &linkTargets);
    void addCloudItem(const QModelIndex &index, Selection &selection);
    void lookAtCopies(const QStringList &copies,
                      const std::function<void(const QStringList &)> &go);
    bool openWithCopies(Selection selection, const QStringList &copiesThere);
    void addLocalPath(const QString &path, const QString &linkTarget);
    bool callerTakesCloudInfo() const;
    bool callerNeedsLocalCopies() const;
    void requestDownload(const Selection &selection);
    void showProgress();
    void handBack();
    void handBackLater();
    bool awaitsRename() const;
    bool askForNewFolders();
    void noteFoldersUnknown();
    QStringList copiesToHandBack() const;
    void finish();
    QJsonObject buildResult() const;
    static QJsonObject cloudEntryJson(const tev::lumo::CloudItem &item);
    QJsonArray localEntriesJson() const;
    void failDownload(const QStringList &fileIds);
    void showDownloadFailure(const QString &fileName, int count);
    void showChangedFile(const QString &fileName);
    void showOnlineFormatTips();
    void endWithMessage(const MarkedText &text);
    QWidget *parentWidget() const;

    const QString m_groupId;
    QMap<QString, QString> m_localEntries;              // path to link target
    QMap<QString, tev::lumo::CloudItem> m_cloudItems;   // by file id
    QHash<QString, tev::lumo::CloudItem> m_listedItems; // by file id, as the user opened them
    QHash<QString, CloudFolder> m_newFolders;           // by file id
    std::function<std::optional<QString>()> m_thirdCloudServerId;
    FileLook m_look;
    QStringList m_openFileNames;
    VeskDialogExProxy *const m_params;
    QPointer<VeskDownloadProgressDlg> m_progressDialog;
    QStringList m_requestedFileIds;
    QString m_downloadRequestId; // while its reply is awaited
    bool m_isDownloading = false;
    // From the end of the downloads until the copies have been looked at, and what it waits for.
    bool m_isHandingBack = false;
    bool m_isLookingAtCopies = false;
    QStringList m_copyFileIds; // those handed back as copies
    QStringList m_foldersAsked;
    QString m_changedFileId; // of one that may have changed in a way that cannot be followed
    CloudReply::Deadlines m_deadline;
};
