#include "veskbatchopenfilestask.h"

#include "cloudconversion.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/log.h"
#include "common/veskdialogexproxy.h"
#include "progress/veskdownloadprogressdlg.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"
#include "widgets/plaintext.h"
#include "widgets/veskmessagedlg.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace VeskFileListUtil;
using tev::lumo::CloudItem;
using tev::lumo::DownloadItemsArg;

namespace {

// A download that is over by then shows no progress box at all.
constexpr int ProgressDelayMs = 300;

// Stands for the id of a request that could not be sent.
const QString UnsentRequestId = QStringLiteral("unsent");

CloudItem cloudItemOf(const QModelIndex &index)
{
    const auto text = [&](int role) { return index.data(role).toString().toStdString(); };
    CloudItem item;
    item.groupId = text(GroupIdRole);
    item.fileId = text(FileIdRole);
    item.name = text(FileNameRole);
    item.cache = text(FilePathRole);
    item.size = index.data(SizeRole).toLongLong();
    item.parentId = text(ParentIdRole);
    item.id = text(ItemIdRole);
    return item;
}

// Where the row says that a current copy of the file lies, if anywhere; whether it does is for a
// look on a worker to say.
QString cachedCopyOf(const QModelIndex &index)
{
    const int state = index.data(FileStateRole).toInt();
    if (state != CloudState::Downloaded && state != CloudState::DownloadOK)
        return {};

    // A row that is being renamed has its new path already, where another file may still lie.
    const QString path = index.data(FilePathRole).toString();
    const VeskCloudFileItemPtr known = VeskCloudProxy::instance()->findCachedItemByKeyParts(
        index.data(ItemIdRole).toString(), index.data(GroupIdRole).toString());
    const bool isElsewhere =
        known && !known->info.cachePath.isEmpty() && known->info.cachePath != path;
    return isElsewhere ? QString() : path;
}

} // namespace

// The selected cloud files, by what it takes to have them on the disk.
struct VeskBatchOpenFilesTask::Selection
{
    // All but those of an online format, in the order of the selection; and for each, where its
    // row says that a current copy lies, or nothing.
    std::vector<CloudItem> files;
    QStringList copies;
    bool hasOnlineFormat = false;
};

VeskBatchOpenFilesTask::VeskBatchOpenFilesTask(QObject *parent, const QString &groupId,
                                               VeskDialogExProxy *params)
    : QObject(parent)
    , m_groupId(groupId)
    , m_params(params)
{
    const VeskCloudProxy *cloud = VeskCloudProxy::instance();
    connect(cloud, &VeskCloudProxy::renameAnswered, this, &VeskBatchOpenFilesTask::noteRename);
    connect(cloud, &VeskCloudProxy::loginStatusChanged, this, [this] {
        noteFoldersUnknown();
        handBackLater();
    });
}

VeskBatchOpenFilesTask::~VeskBatchOpenFilesTask()
{
    delete m_progressDialog;
}

bool VeskBatchOpenFilesTask::start(const QModelIndexList &indexes,
                                   const QHash<QString, QString> &linkTargets)
{
    if (indexes.isEmpty() || !m_params)
        return false;

    Selection selection = collect(indexes, linkTargets);
    if (callerTakesCloudInfo()) {
        finish();
        return true;
    }
    if (callerNeedsLocalCopies() && selection.hasOnlineFormat) {
        showOnlineFormatTips();
        return false;
    }
    QStringList copies = selection.copies;
    copies.removeAll(QString());
    if (copies.isEmpty() || !m_look)
        return openWithCopies(std::move(selection), {});
    lookAtCopies(copies, [this, selection](const QStringList &copiesThere) {
        openWithCopies(selection, copiesThere);
    });
    return true;
}

// A file whose copy is not there, or not current, is downloaded where the caller needs copies.
bool VeskBatchOpenFilesTask::openWithCopies(Selection selection, const QStringList &copiesThere)
{
    QStringList localCopies;
    QStringList copyFileIds;
    bool needsDownload = false;
    // The host fetches its own kinds of document itself, but nothing else.
    bool hasForeignDownload = false;
    for (size_t i = 0; i < selection.files.size(); ++i) {
        const QString &copy = selection.copies[int(i)];
        if (!copy.isEmpty() && copiesThere.contains(copy)) {
            localCopies.append(copy);
            copyFileIds.append(QString::fromStdString(selection.files[i].fileId));
        } else {
            needsDownload = true;
            hasForeignDownload |=
                !isOfficeDocument(QString::fromStdString(selection.files[i].name));
        }
    }

    const bool needsCopies = hasForeignDownload || callerNeedsLocalCopies();
    if (needsCopies && selection.hasOnlineFormat) {
        showOnlineFormatTips();
        return false;
    }
    if (needsCopies && needsDownload) {
        requestDownload(selection);
    } else if (!localCopies.isEmpty() && awaitsRename()) {
        m_copyFileIds = copyFileIds;
        m_isHandingBack = true;
        emit underWayChanged();
    } else {
        m_openFileNames += localCopies;
        finish();
    }
    return true;
}

// The answer comes while this task lives, or never; one given up on ends the task, as the user
// has been told why.
void VeskBatchOpenFilesTask::lookAtCopies(const QStringList &copies,
                                          const std::function<void(const QStringList &)> &go)
{
    if (copies.isEmpty() || !m_look) {
        go({});
        return;
    }
    const QPointer<VeskBatchOpenFilesTask> self(this);
    m_look(
        copies,
        [self, go](const QStringList &files) {
            if (self)
                go(files);
        },
        [self] {
            if (self)
                self->deleteLater();
        });
}

QStringList VeskBatchOpenFilesTask::filesAmong(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (isFile(path))
            files.append(path);
    }
    return files;
}

bool VeskBatchOpenFilesTask::opensAnyOf(const QStringList &fileIds) const
{
    return std::any_of(fileIds.cbegin(), fileIds.cend(),
                       [this](const QString &fileId) { return m_cloudItems.contains(fileId); });
}

QStringList VeskBatchOpenFilesTask::filesOpened() const
{
    return m_cloudItems.keys() + m_localEntries.keys();
}

QString VeskBatchOpenFilesTask::cloudFileName(const QString &fileId) const
{
    return QString::fromStdString(m_cloudItems.value(fileId).name);
}

QString VeskBatchOpenFilesTask::cloudGroupId(const QString &fileId) const
{
    return QString::fromStdString(m_cloudItems.value(fileId).groupId);
}

std::optional<VeskBatchOpenFilesTask::CloudFolder>
VeskBatchOpenFilesTask::newFolderOf(const QString &fileId) const
{
    const auto folder = m_newFolders.find(fileId);
    return folder == m_newFolders.end() ? std::nullopt : std::optional(*folder);
}

// Until the download has ended, with its reply or with its progress box.
bool VeskBatchOpenFilesTask::isUnderWayFor(const QModelIndexList &indexes) const
{
    if (!isUnderWay())
        return false;
    QSet<QString> cloudFileIds;
    QSet<QString> localPaths;
    for (const QModelIndex &index : indexes) {
        const int kind = index.data(KindRole).toInt();
        if (kind == CloudFileKind)
            cloudFileIds.insert(index.data(FileIdRole).toString());
        else if (kind == LocalFileKind)
            localPaths.insert(index.data(FilePathRole).toString());
    }
    localPaths.remove(QString());
    return cloudFileIds == QSet<QString>(m_cloudItems.keyBegin(), m_cloudItems.keyEnd())
           && localPaths == QSet<QString>(m_localEntries.keyBegin(), m_localEntries.keyEnd());
}

VeskBatchOpenFilesTask::Selection
VeskBatchOpenFilesTask::collect(const QModelIndexList &indexes,
                                const QHash<QString, QString> &linkTargets)
{
    m_localEntries.clear();
    m_cloudItems.clear();
    m_listedItems.clear();
    m_newFolders.clear();
    m_openFileNames.clear();
    m_requestedFileIds.clear();

    Selection selection;
    for (const QModelIndex &index : indexes) {
        const int kind = index.data(KindRole).toInt();
        if (kind == CloudFileKind)
            addCloudItem(index, selection);
        else if (kind == LocalFileKind)
            addLocalPath(index.data(FilePathRole).toString(),
                         linkTargets.value(index.data(FilePathRole).toString()));
    }
    return selection;
}

void VeskBatchOpenFilesTask::addCloudItem(const QModelIndex &index, Selection &selection)
{
    const CloudItem item = cloudItemOf(index);
    const QString fileId = index.data(FileIdRole).toString();
    const QString name = index.data(FileNameRole).toString();
    m_cloudItems.insert(fileId, item);
    m_listedItems.insert(fileId, item);

    if (isNoteOrReshFile(name) || isLinkFile(name)) {
        selection.hasOnlineFormat = true;
        return;
    }
    selection.files.push_back(item);
    selection.copies.append(cachedCopyOf(index));
}

QHash<QString, QString> VeskBatchOpenFilesTask::linkTargetsOf(const QStringList &paths)
{
    QHash<QString, QString> targets;
    for (const QString &path : paths) {
        if (pathExists(path) && isValidShortcut(path))
            targets.insert(path, shortcutTarget(path));
    }
    return targets;
}

void VeskBatchOpenFilesTask::addLocalPath(const QString &path, const QString &linkTarget)
{
    if (path.isEmpty())
        return;
    m_localEntries.insert(path, linkTarget);
    m_openFileNames.append(path);
}

// Such a caller opens cloud files by their ids.
bool VeskBatchOpenFilesTask::callerTakesCloudInfo() const
{
    return isOpenFileBusinessFrom(m_params->value(DialogKey::BusinessFrom).toString())
           || m_params->value(DialogKey::IsReturnCloudInfo).toBool();
}

// A dialog that is not titled "Open" inserts or imports, and that takes a file on the disk.
bool VeskBatchOpenFilesTask::callerNeedsLocalCopies() const
{
    const QString title = m_params->value(DialogKey::Title).toString();
    const bool opens =
        title.contains(QObject::tr("Open")) || title.contains("Open", Qt::CaseInsensitive);
    return !opens || m_params->value(DialogKey::ReturnFilePath).toBool();
}

// While the user waits for one file, the copies of the others may be renamed or removed, so all of
// them are asked for. The service, which knows whether each copy is current and under which name,
// answers at once for those that are.
void VeskBatchOpenFilesTask::requestDownload(const Selection &selection)
{
    DownloadItemsArg arg;
    arg.userId = VeskCloudProxy::currentUserId().toStdString();
    arg.groupId = m_groupId.toStdString();
    arg.subItems = selection.files;
    arg.extraParam["source"] = "eskBatchOpen";
    for (const CloudItem &item : selection.files)
        m_requestedFileIds.append(QString::fromStdString(item.fileId));
    // Each copy arrives under the name that the file has in the cloud at that moment.
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::recentFileStateChanged, this,
            &VeskBatchOpenFilesTask::noteArrivedCopies);

    // No push could ever name a file without an id, so its download would never be seen to end.
    if (!m_requestedFileIds.contains(QString())) {
        m_downloadRequestId = VeskCloudSvrProxy::instance()->asynCallEx(
            "downloadItems", Q_ARG(DownloadItemsArg, arg), this, "slot_batchOpenFiles");
    }
    if (m_downloadRequestId.isEmpty()) {
        m_downloadRequestId = UnsentRequestId;
        QMetaObject::invokeMethod(
            this, [this] { slot_batchOpenFiles(false, UnsentRequestId, {}); },
            Qt::QueuedConnection);
        return;
    }
    // Only the reply has a deadline: the transfers that it starts take as long as they take.
    m_deadline.arm(m_downloadRequestId, [this, requestId = m_downloadRequestId] {
        slot_batchOpenFiles(false, requestId, {});
    });
    emit underWayChanged();
}

// Once: with the reply, or with a failure when it cannot come or comes too late.
void VeskBatchOpenFilesTask::slot_batchOpenFiles(bool ok, const QString &requestId,
                                                 const DownloadItemsResult &result)
{
    if (m_downloadRequestId.isEmpty() || requestId != m_downloadRequestId)
        return;
    m_deadline.settle(std::exchange(m_downloadRequestId, {}));
    const auto verdict = result.extraParam.find("downloadFileResult");
    const bool refused = verdict != result.extraParam.end() && verdict->second != "true";
    m_isDownloading = succeeded(ok, result) && !refused && !m_requestedFileIds.isEmpty();
    emit underWayChanged();

    if (!succeeded(ok, result)) {
        logInfo("downloadOpenCloudFiles fail");
        failDownload(m_requestedFileIds);
    } else if (refused) {
        failDownload(m_requestedFileIds);
    } else if (m_requestedFileIds.isEmpty()) {
        logInfo("downloadOpenCloudFiles downloadId is empty");
        failDownload({});
    } else {
        showProgress();
    }
}

void VeskBatchOpenFilesTask::noteArrivedCopies(const QVector<CloudItem> &items)
{
    for (const CloudItem &arrived : items) {
        const auto item = m_cloudItems.find(QString::fromStdString(arrived.fileId));
        if (item == m_cloudItems.end() || arrived.fileState != tev::lumo::FileState::DownloadOK
            || downloadedFilePath(arrived).isEmpty())
            continue;
        item->name = arrived.name;
        item->cache = downloadedFilePath(arrived).toStdString();
        if (!arrived.groupId.empty())
            item->groupId = arrived.groupId;
        if (!arrived.parentId.empty())
            item->parentId = arrived.parentId;
    }
}

// A rename sent before the open began may be carried out after the copy has come, and takes the
// copy with it. One whose answer did not come in time may still be.
void VeskBatchOpenFilesTask::noteRename(const QString &itemKey, const QString &newName,
                                        bool isInDoubt)
{
    for (auto item = m_cloudItems.begin(); item != m_cloudItems.end(); ++item) {
        if (itemKeyOf(item->id, item->groupId) != itemKey)
            continue;
        if (isInDoubt) {
            m_changedFileId = item.key();
        } else if (!newName.isEmpty()) {
            const QString copy = QString::fromStdString(item->cache);
            if (!copy.isEmpty())
                item->cache = childPath(QFileInfo(copy).path(), newName).toStdString();
            item->name = newName.toStdString();
        }
    }
    handBackLater();
}

bool VeskBatchOpenFilesTask::awaitsRename() const
{
    const VeskCloudProxy *cloud = VeskCloudProxy::instance();
    return std::any_of(m_cloudItems.cbegin(), m_cloudItems.cend(), [cloud](const CloudItem &item) {
        return cloud->isRenameAwaited(itemKeyOf(item.id, item.groupId));
    });
}

// The cloud names the folder that a file has been moved into, and the copy only its folder on the
// disk. A file whose place cannot be had, or that has changed again, is no longer the one opened.
bool VeskBatchOpenFilesTask::askForNewFolders()
{
    for (const QString &fileId : qAsConst(m_copyFileIds)) {
        const CloudItem item = m_cloudItems.value(fileId);
        const CloudItem listed = m_listedItems.value(fileId);
        if (m_newFolders.contains(fileId)
            || (item.parentId == listed.parentId && item.groupId == listed.groupId))
            continue;
        m_foldersAsked.append(fileId);
        VeskCloudProxy::instance()->getCloudFileInfo(QString::fromStdString(item.groupId), fileId,
                                                     false, this, "onFolderAnswered");
    }
    return !m_foldersAsked.isEmpty();
}

// A failure cannot say which file it is for; it is taken for the first of those asked about.
void VeskBatchOpenFilesTask::onFolderAnswered(bool ok, const VeskCloudFileItemInfo &file,
                                              const QString &path, const QString &ids)
{
    const auto item = m_cloudItems.constFind(file.fileId);
    const bool isSame = ok && item != m_cloudItems.cend() && m_foldersAsked.contains(file.fileId)
                        && !path.isEmpty() && file.name == QString::fromStdString(item->name)
                        && file.parentId == QString::fromStdString(item->parentId);
    if (isSame) {
        m_foldersAsked.removeOne(file.fileId);
        m_newFolders.insert(file.fileId, {path, ids});
    } else {
        noteFoldersUnknown();
    }
    handBackLater();
}

// The service forgets what it has been asked when the user changes.
void VeskBatchOpenFilesTask::noteFoldersUnknown()
{
    if (m_foldersAsked.isEmpty())
        return;
    if (m_changedFileId.isEmpty())
        m_changedFileId = m_foldersAsked.first();
    m_foldersAsked.clear();
}

// The answers that it follows come from within the dispatcher, where no message may be shown.
void VeskBatchOpenFilesTask::handBackLater()
{
    QMetaObject::invokeMethod(this, &VeskBatchOpenFilesTask::handBack, Qt::QueuedConnection);
}

void VeskBatchOpenFilesTask::showProgress()
{
    delete m_progressDialog;
    m_progressDialog = new VeskDownloadProgressDlg(parentWidget());
    // Queued, so that the box has closed before a message takes its place.
    connect(m_progressDialog, &VeskDownloadProgressDlg::sig_downloadFinished, this,
            &VeskBatchOpenFilesTask::slot_downloadFinished, Qt::QueuedConnection);
    connect(m_progressDialog, &VeskDownloadProgressDlg::sig_canceled, this,
            &VeskBatchOpenFilesTask::slot_downloadCanceled, Qt::QueuedConnection);
    m_progressDialog->setDownloadFiles(m_requestedFileIds);
    m_progressDialog->showDelayed(ProgressDelayMs);
}

// The copies are where the pushes that the task has heard put them, which renames since then
// follow; the box's list of them would not.
void VeskBatchOpenFilesTask::slot_downloadFinished(const QStringList &,
                                                   const QStringList &failedFileIds)
{
    m_isDownloading = false;
    if (!failedFileIds.isEmpty()) {
        failDownload(failedFileIds);
        return;
    }
    m_copyFileIds = m_requestedFileIds;
    m_isHandingBack = true;
    handBack();
}

// The copies go under the names that the files have at that moment, once no rename of theirs is
// still out and the folders of those moved meanwhile are known; and each is there as it is handed
// back. A copy may have been renamed, moved or removed since it arrived. The open stays under way
// until then.
void VeskBatchOpenFilesTask::handBack()
{
    if (!m_isHandingBack || m_isLookingAtCopies || awaitsRename() || !m_foldersAsked.isEmpty())
        return;
    if (!m_changedFileId.isEmpty()) {
        m_isHandingBack = false;
        showChangedFile(QString::fromStdString(m_listedItems.value(m_changedFileId).name));
        return;
    }
    if (askForNewFolders())
        return;
    const QStringList copies = copiesToHandBack();
    m_isLookingAtCopies = true;
    lookAtCopies(copies, [this, copies](const QStringList &copiesThere) {
        m_isHandingBack = false;
        const auto isThere = [&](const QString &path) { return copiesThere.contains(path); };
        const auto gone = std::find_if_not(copies.cbegin(), copies.cend(), isThere);
        if (gone != copies.cend()) {
            showChangedFile(fileNameOf(*gone));
            return;
        }
        m_openFileNames += copies;
        finish();
    });
}

// Each file's copy where it was last heard of, in the order of the selection.
QStringList VeskBatchOpenFilesTask::copiesToHandBack() const
{
    QStringList copies;
    for (const QString &fileId : m_copyFileIds)
        copies.append(QString::fromStdString(m_cloudItems.value(fileId).cache));
    return copies;
}

void VeskBatchOpenFilesTask::slot_downloadCanceled()
{
    m_isDownloading = false;
    deleteLater();
}

void VeskBatchOpenFilesTask::finish()
{
    emit sig_finished(buildResult());
    deleteLater();
}

QJsonObject VeskBatchOpenFilesTask::buildResult() const
{
    QJsonArray cloudEntries;
    for (const CloudItem &item : m_cloudItems)
        cloudEntries.append(cloudEntryJson(item));

    QJsonObject result{{"cloud", cloudEntries}, {"local", localEntriesJson()}};
    if (const auto serverId = m_thirdCloudServerId ? m_thirdCloudServerId() : std::nullopt)
        result.insert("cloudSvrId", *serverId);
    return result;
}

QJsonObject VeskBatchOpenFilesTask::cloudEntryJson(const CloudItem &item)
{
    return {{"groupId", QString::fromStdString(item.groupId)},
            {"fileId", QString::fromStdString(item.fileId)},
            {"fileName", QString::fromStdString(item.name)},
            {"cachePath", QString::fromStdString(item.cache)},
            {"fileSize", QString::number(item.size)}};
}

QJsonArray VeskBatchOpenFilesTask::localEntriesJson() const
{
    const bool dereference = m_params->value(DialogKey::DereferenceLinks).toBool();
    QJsonArray entries;
    for (auto entry = m_localEntries.begin(); entry != m_localEntries.end(); ++entry) {
        const bool useTarget = dereference && !entry.value().isEmpty();
        entries.append(QJsonObject{{"path", useTarget ? entry.value() : entry.key()}});
    }
    return entries;
}

void VeskBatchOpenFilesTask::failDownload(const QStringList &fileIds)
{
    const QString name = fileIds.isEmpty()
                             ? QString()
                             : QString::fromStdString(m_cloudItems.value(fileIds.first()).name);
    showDownloadFailure(name, fileIds.size());
}

void VeskBatchOpenFilesTask::showDownloadFailure(const QString &fileName, int count)
{
    MarkedText text{m_params->value(DialogKey::Title).toString() + tr(" occurs exception, "), {}};
    // The file that is named is not one of the others.
    int others = count;
    if (!fileName.isEmpty()) {
        text.append("\"").append(markedName(fileName)).append("\"");
        --others;
    }
    if (others > 0 && count > 1)
        text.append(tr("and other %1 files ").arg(others));
    endWithMessage(text.append(tr("failed to download. ")));
}

void VeskBatchOpenFilesTask::showChangedFile(const QString &fileName)
{
    endWithMessage(markedArg(tr("\"%1\" changed while it was being opened. Please open it again."),
                             markedName(fileName)));
}

void VeskBatchOpenFilesTask::showOnlineFormatTips()
{
    endWithMessage({tr("Online format files are not currently supported, you can try:") + '\n'
                        + tr("1. Copy file's share link to paste and view") + '\n'
                        + tr("2. Choose other format files and continue this action"),
                    {}});
}

void VeskBatchOpenFilesTask::endWithMessage(const MarkedText &text)
{
    // The window, and this task with it, may be destroyed while the message is up.
    const QPointer<VeskBatchOpenFilesTask> self(this);
    const QPointer<VeskMessageDlg> box =
        new VeskMessageDlg(QMessageBox::NoIcon, tr("Tips"), {}, parentWidget());
    box->setWrappedContent(text);
    box->addButton(QMessageBox::Ok, true);
    box->exec();
    delete box;
    if (self)
        deleteLater();
}

QWidget *VeskBatchOpenFilesTask::parentWidget() const
{
    return qobject_cast<QWidget *>(parent());
}
