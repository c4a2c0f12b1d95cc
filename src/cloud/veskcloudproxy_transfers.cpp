// Downloads and uploads run in the service. The module can only stop them and hear of them.

#include "veskcloudproxy_p.h"

#include "ipccall.h"

using tev::lumo::DelRoamingRecordArg;

// Sends commands about transfers to the service and passes on what comes back. cancelTransfers()
// notes the task ids in m_transferCancels under the request id. Both the reply and later changes
// to the transfers, which arrive through judgeTransferCancels(), are checked against that note,
// and either can lead to transfersNotCanceled(). cancelTask() has its own reply slot, while
// doTransFileActionByCacheItemId() leaves the reply to the caller's slot.
QString VeskCloudProxy::cancelTask(const QString &taskId)
{
    return VeskCloudSvrProxy::instance()->asyncCall("cancelTask", {taskId}, this,
                                                    "onCancelSyncTask");
}

void VeskCloudProxy::onCancelSyncTask(bool ok, const QString &requestId,
                                      const VRpcResponse &response)
{
    // Unlike a state, this code is 0 when nothing was done.
    if (ok && response.values.value("code").toInt() != 0)
        emit cancelSyncTaskFinished(requestId);
}

void VeskCloudProxy::doTransFileActionByCacheItemId(const QStringList &cacheItemIds, int action,
                                                    const QString &callFrom, QObject *receiver,
                                                    const QString &slotName)
{
    // The ids travel as one string, so "a" and "b" are sent as "a|b", and an id must not contain
    // the bar itself.
    sendIpcCall(VeskCloudSvrProxy::instance(), "doTransFileActionByCacheItemId",
                {{"userID", currentUserId()},
                 {"cacheItemIDs", cacheItemIds.join('|')},
                 {"action", QString::number(action)},
                 {"callFrom", callFrom}},
                receiver, slotName);
}

void VeskCloudProxy::cancelTransfers(const QStringList &taskIds, const QString &callFrom)
{
    constexpr int CancelAction = 2;
    const QString requestId =
        sendIpcCall(VeskCloudSvrProxy::instance(), "doTransFileActionByCacheItemId",
                    {{"userID", currentUserId()},
                     {"cacheItemIDs", taskIds.join('|')},
                     {"action", QString::number(CancelAction)},
                     {"callFrom", callFrom}},
                    this, "onCancelTransfersFinished");
    // Filed under the request id, because onCancelTransfersFinished() has nothing but that id to
    // tell which tasks an answer is about.
    m_transferCancels.sent(requestId, taskIds);
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onCancelTransfersFinished), nullptr,
                        {});
}

void VeskCloudProxy::onCancelTransfersFinished(bool ok, const QString &requestId,
                                               const LumoIpcResult &result)
{
    // An answer to a request that is no longer awaited is dropped before it can reach
    // m_transferCancels.
    if (!isAwaited(requestId))
        return;
    const PendingCallGuard guard(this, requestId);
    if (m_transferCancels.answered(requestId, succeeded(ok, result), m_answeringDeadline))
        emit transfersNotCanceled();
}

void VeskCloudProxy::judgeTransferCancels(const QVector<tev::lumo::CloudItem> &items)
{
    if (m_transferCancels.transfersChanged(items))
        emit transfersNotCanceled();
}

// No reply slot is named, so nothing here learns how the deletion went.
void VeskCloudProxy::delRoamingFileRecord(const QString &fileId, bool isDeleteFile)
{
    DelRoamingRecordArg arg;
    arg.fileId = fileId.toStdString();
    arg.isDeleteFile = isDeleteFile;
    VeskCloudSvrProxy::instance()->asynCallEx("delRoamingFileRecord",
                                              Q_ARG(DelRoamingRecordArg, arg));
}

void VeskCloudProxy::onDownloadFileFromCloud(bool ok, const QString &requestId,
                                             const DownloadCloudFileResult &result)
{
    const PendingCallGuard guard(this, requestId);
    // Emitted whatever ok says, and before the result is published, so a receiver has to look at
    // the result itself.
    emit downloadFileFromCloudStarted(result);
    onPublishFileDownloadResult(requestId, ok, result);
}

void VeskCloudProxy::onUploadFileFinished(bool ok, const QString &requestId,
                                          const LumoIpcResult &result)
{
    publishFailureOf(ok, requestId, result);
}
