// Questions about one item.

#include "veskcloudproxy_p.h"

#include "ipccall.h"

using tev::lumo::CloudItemPathInfo;
using tev::lumo::GetCloudFileInfoArg;

// A false return means that nothing was sent and the receiver will not be called; after true, the
// answer comes through onGetCloudItemInfo, as a failure if the deadline passes first.
bool VeskCloudProxy::getCloudItemInfoByCachePath(const QString &cachePath, QObject *receiver,
                                                 const QString &slotName)
{
    if (cachePath.isEmpty())
        return false;
    // The string copies the bytes here, while the temporary byte array still exists.
    const std::string path = cachePath.toUtf8().constData();
    const QString requestId =
        send("getCloudItemInfoByCachePath", Q_ARG(std::string, path), "onGetCloudItemInfo");
    // This check has to come before awaitReply, which would swap the empty id for an "unsent-" one
    // and report the failure later through the slot.
    if (requestId.isEmpty())
        return false;
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onGetCloudItemInfo), receiver,
                        slotName);
    return true;
}

void VeskCloudProxy::onGetCloudItemInfo(bool ok, const QString &requestId,
                                        const GetCloudFileInfoResult &result)
{
    // Keeps the caller registered until the slot returns, since both the check on m_pendingCalls
    // and the publishing come before that.
    const PendingCallGuard guard(this, requestId);
    CloudItemPathInfo info;
    info.itemInfo = result.itemInfo;
    info.path = result.path;
    info.ids = result.ids;

    ok = succeeded(ok, result);
    if (ok && m_pendingCalls.contains(requestId)) // an earlier user's folders stay out of the tree
        placeLookedUpItem(info);
    onPublishCloudPathItemResult(requestId, ok, info);
}

// Builds the chain of folders that leads to an item, unless the item is known already.
void VeskCloudProxy::placeLookedUpItem(const CloudItemPathInfo &info)
{
    const QString key = itemKeyOf(info.itemInfo.id, info.itemInfo.groupId);
    if (m_rootItem && !findCachedItem(key)) {
        // The two lists run in parallel from the top folder down. With three ids but only two
        // names, the third item gets an empty name, as value() tolerates an index past the end.
        const QStringList keys = QString::fromStdString(info.ids).split(CloudPathSeparator);
        const QStringList names = QString::fromStdString(info.path).split(CloudPathSeparator);
        VeskCloudFileItemPtr parent = m_rootItem;
        for (int i = 0; i < keys.size(); ++i) {
            // When no item comes back, the parent stays as it was and the next id is tried under
            // it.
            if (const VeskCloudFileItemPtr item = ensureItem(parent, keys.at(i), names.value(i)))
                parent = item;
        }
    }
    // Looked up afresh because the loop may just have created the item; if it is still unknown,
    // the record is dropped.
    if (const VeskCloudFileItemPtr item = findCachedItem(key))
        updateItem(*item, info.itemInfo);
}

void VeskCloudProxy::getCloudFileInfo(const QString &groupId, const QString &fileId,
                                      bool subFileInfo, QObject *receiver, const QString &slotName)
{
    // One id is enough to ask. With neither, the receiver is not registered and hears nothing.
    if (groupId.isEmpty() && fileId.isEmpty())
        return;
    GetCloudFileInfoArg arg;
    arg.groudId = groupId.toStdString();
    arg.fileId = fileId.toStdString();
    arg.subFileInfo = subFileInfo;
    const QString requestId =
        send("getCloudFileInfo", Q_ARG(GetCloudFileInfoArg, arg), "onGetFileInfo");
    // The caller goes under the id that awaitReply returns, which differs from requestId when
    // sending failed; the deferred failure arrives under that id.
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onGetFileInfo), receiver, slotName);
}

// Works on a local record only, so the cached tree stays untouched.
void VeskCloudProxy::onGetFileInfo(bool ok, const QString &requestId,
                                   const GetCloudFileInfoResult &result)
{
    const PendingCallGuard guard(this, requestId);
    VeskCloudFileItemInfo record;
    applyCloudItem(record, result.itemInfo);
    if (succeeded(ok, result)) {
        onPublishFileInfoResult(requestId, true, record, QString::fromStdString(result.path),
                                QString::fromStdString(result.ids));
    } else {
        // The record still goes out, holding whatever the failed result carried, while path and
        // ids are left empty.
        onPublishFileInfoResult(requestId, false, record, {}, {});
    }
}

void VeskCloudProxy::notifyCloudFolderBrowseMessage(const VeskCloudFileItemInfo &item,
                                                    QObject *receiver, const QString &slotName)
{
    if (item.groupId.isEmpty() && item.fileId.isEmpty())
        return;
    const QString requestId =
        sendIpcCall(VeskCloudSvrProxy::instance(), "notifyCloudFolderBrowseMessage",
                    {{"userId", m_userId}, {"groupId", item.groupId}, {"fileId", item.fileId}},
                    this, "onNotifyCloudFolderBrowseMessageFinished");
    registerPendingCall(
        awaitReply(requestId, &VeskCloudProxy::onNotifyCloudFolderBrowseMessageFinished), receiver,
        slotName);
}

void VeskCloudProxy::onNotifyCloudFolderBrowseMessageFinished(bool ok, const QString &requestId,
                                                              const LumoIpcResult &result)
{
    const PendingCallGuard guard(this, requestId);
    ok = succeeded(ok, result);
    // The path is read from the reply only on success; a failure passes an empty string.
    invokeCallback(requestId, ok, ok ? extensionValue(result.resultMap, "cachePath") : QString());
}
