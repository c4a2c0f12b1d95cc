// What a row shows while the service downloads or uploads its file.

#include "veskcontentmodelcloudlogic.h"

#include "cloudconversion.h"
#include "veskcloudproxy.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"
#include "widgets/vreferencedtimer.h"

#include <QMultiHash>

#include <algorithm>

using tev::lumo::CloudItem;
using tev::lumo::FileState;

namespace {

constexpr double EffectStep = 0.1F; // nine of these from the first reach the end
constexpr double EffectEnd = 1.0;
constexpr qint64 CancelableAfterMs = 5000;

bool isDownloadState(int state)
{
    return state == FileState::Downloaded || state == FileState::Downloading
           || state == FileState::DownloadFailed || state == FileState::DownloadOK
           || state == FileState::DownloadCanceled;
}

bool isUploadState(int state)
{
    return state == FileState::Uploading || state == FileState::UploadFailed
           || state == FileState::UploadOK || state == FileState::UploadCanceled
           || state == FileState::VersionConflict;
}

} // namespace

QModelIndex VeskContentModelCloudLogic::findRow(int role, const QString &value) const
{
    const FileInfoList &rows = m_model->items();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const FileInfo &row) {
        return roleValue(row, role).toString() == value;
    });
    return value.isEmpty() || found == rows.end() ? QModelIndex()
                                                  : m_model->index(int(found - rows.begin()));
}

void VeskContentModelCloudLogic::onFileDownloadStarted(const DownloadCloudFileResult &result)
{
    const QModelIndex index = findRow(FileIdRole, QString::fromStdString(result.fileId));
    if (!index.isValid())
        return;

    if (result.taskId.empty()) {
        if (result.fileState == FileState::UploadOK
            && extensionValue(result.extraParam, "openFile") == "true") {
            emit itemSwitchToBrowserOpenInform(index);
        }
    } else if (succeeded(true, result)) {
        m_model->setData(index, QString::fromStdString(result.taskId), TaskIdRole);
        m_model->setData(index, int(CloudState::Downloading), FileStateRole);
        m_model->setData(index, 0, ProgressRole);
        m_model->setData(index, EffectStep, DownloadProgressRole);
        m_model->setData(index, false, TransferCancelableRole);
        m_downloadEffectTimer->addReference();
        m_cancelStateTimer->addReference();
    }
}

void VeskContentModelCloudLogic::onFileCloudStateChanged(const QVector<CloudItem> &items)
{
    const auto rowsByItem = findRowsForCloudItems(items);
    for (int i = 0; i < items.size(); ++i) {
        for (const QPersistentModelIndex &index : rowsByItem.at(i)) {
            if (index.isValid())
                applyTransferState(index, items.at(i));
        }
    }
}

// The rows of each item, in one pass: a download's by the file id, an upload's by the task id.
QVector<QList<QPersistentModelIndex>>
VeskContentModelCloudLogic::findRowsForCloudItems(const QVector<CloudItem> &items) const
{
    QMultiHash<QString, int> byFileId;
    QMultiHash<QString, int> byTaskId;
    for (int i = 0; i < items.size(); ++i) {
        const CloudItem &item = items.at(i);
        if (isDownloadState(item.fileState))
            byFileId.insert(QString::fromStdString(item.fileId).toCaseFolded(), i);
        else if (isUploadState(item.fileState))
            byTaskId.insert(QString::fromStdString(item.taskId).toCaseFolded(), i);
    }

    QVector<QList<QPersistentModelIndex>> rowsByItem(items.size());
    const auto match = [&](const QMultiHash<QString, int> &wanted, const QString &id, int row) {
        if (id.isEmpty() || wanted.isEmpty())
            return;
        for (auto [item, end] = wanted.equal_range(id.toCaseFolded()); item != end; ++item)
            rowsByItem[*item].append(m_model->index(row));
    };
    const FileInfoList &rows = m_model->items();
    for (int row = 0; row < rows.size(); ++row) {
        match(byFileId, rows.at(row).details->fileId, row);
        match(byTaskId, rows.at(row).details->taskId, row);
    }
    return rowsByItem;
}

void VeskContentModelCloudLogic::applyTransferState(const QModelIndex &index, const CloudItem &item)
{
    switch (item.fileState) {
    case FileState::Downloaded:
        break;
    case FileState::Downloading:
    case FileState::Uploading:
        onCloudFileSyncing(index, item, item.fileState);
        break;
    case FileState::DownloadOK:
    case FileState::UploadOK:
        onCloudFileDownloaded(index, item);
        break;
    default:
        onCloudFileSyncCanceled(index, item.fileState);
    }
}

void VeskContentModelCloudLogic::onCloudFileSyncing(const QModelIndex &index, const CloudItem &item,
                                                    int state)
{
    if (!index.data(TransferStartTimeRole).toDateTime().isValid())
        m_model->setData(index, QDateTime::currentDateTimeUtc(), TransferStartTimeRole);
    if (index.data(FileStateRole).toInt() != state)
        m_model->setData(index, state, FileStateRole);
    m_model->setData(index, item.progress, ProgressRole);
}

void VeskContentModelCloudLogic::onCloudFileDownloaded(const QModelIndex &index,
                                                       const CloudItem &item)
{
    const QString path = downloadedFilePath(item);
    if (path.isEmpty() && item.fileState == FileState::DownloadOK) {
        onCloudFileSyncCanceled(index, FileState::DownloadFailed);
        return;
    }

    endDownloadEffect(index);
    endTransfer(index, item.fileState);
    if (!path.isEmpty())
        m_model->setData(index, path, FilePathRole);
    emit cloudFileDownloaded();
}

void VeskContentModelCloudLogic::onCloudFileSyncCanceled(const QModelIndex &index, int state)
{
    if (state == FileState::UploadCanceled) {
        endTransfer(index, CloudState::NotUploaded);
    } else if (state == FileState::UploadFailed || state == FileState::VersionConflict) {
        endTransfer(index, CloudState::UploadFailed);
    } else {
        endDownloadEffect(index);
        endTransfer(index, CloudState::NotDownloaded);
    }
    m_model->setData(index, QString(), TaskIdRole);
    emit itemSyncCanceled(index);
}

void VeskContentModelCloudLogic::endTransfer(const QModelIndex &index, int state)
{
    m_model->setData(index, state, FileStateRole);
    m_model->setData(index, false, TransferCancelableRole);
    m_model->setData(index, QDateTime(), TransferStartTimeRole);
    m_cancelStateTimer->releaseReference();
}

void VeskContentModelCloudLogic::endDownloadEffect(const QModelIndex &index)
{
    if (index.data(DownloadProgressRole).toDouble() < EffectEnd) {
        m_model->setData(index, EffectEnd, DownloadProgressRole);
        m_downloadEffectTimer->releaseReference();
    }
}

void VeskContentModelCloudLogic::onDownloadStartEffectUpdate()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const FileInfo &info = m_model->items().at(row);
        if (info.details->fileState != CloudState::Downloading)
            continue;
        const double next = info.details->downloadProgress + EffectStep;
        if (next < EffectEnd)
            m_model->setData(m_model->index(row), std::max(next, EffectStep), DownloadProgressRole);
        else
            endDownloadEffect(m_model->index(row));
    }
}

void VeskContentModelCloudLogic::onCheckUpDownCancelBtnUsableState()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const FileInfo &info = m_model->items().at(row);
        const QDateTime &start = info.details->transferStartTime;
        const bool running = info.details->fileState == CloudState::Downloading
                             || info.details->fileState == CloudState::Uploading;
        if (running && start.isValid() && start.msecsTo(now) >= CancelableAfterMs)
            m_model->setData(m_model->index(row), true, TransferCancelableRole);
    }
}

void VeskContentModelCloudLogic::cancelSyncTask(const QModelIndex &index)
{
    const QString taskId = index.data(TaskIdRole).toString();
    if (!taskId.isEmpty())
        m_model->setData(index, VeskCloudProxy::instance()->cancelTask(taskId), SyncTaskIdRole);
}

// The timers go on until the state push that ends the transfer.
void VeskContentModelCloudLogic::onCancelCloudSyncTaskFinished(const QString &requestId)
{
    const QModelIndex index = findRow(SyncTaskIdRole, requestId);
    if (!index.isValid())
        return;
    m_model->setData(index, int(CloudState::NotDownloaded), FileStateRole);
    m_model->setData(index, 0, ProgressRole);
}
