// How results reach their callers. Slots are called by name, so the type names given to Q_ARG are
// part of the dispatcher's interface.

#include "veskcloudproxy_p.h"

namespace {

// Returns false without a call when the receiver is null or the slot name is empty, so callers
// need not check either. Otherwise the result is that of invokeMethod. The byte array made by
// toUtf8() lives to the end of the whole expression, which keeps the name pointer valid during the
// call.
template <typename... Arguments>
bool invoke(const VeskCloudCallback &callback, Qt::ConnectionType type,
            const Arguments &...arguments)
{
    return callback.receiver && !callback.slotName.isEmpty()
           && QMetaObject::invokeMethod(callback.receiver, callback.slotName.toUtf8().constData(),
                                        type, arguments...);
}

// The success flag comes first in each slot reached through here. The connection is direct, so the
// slot has run by the time this returns, and it may call back into the proxy from there. Loops
// over shared lists must allow for that.
template <typename... Arguments>
void answer(const VeskCloudCallback &callback, bool ok, const Arguments &...arguments)
{
    invoke(callback, Qt::DirectConnection, Q_ARG(bool, ok), arguments...);
}

} // namespace

void VeskCloudProxy::onPublishResult(const VeskCloudFileItemPtr &item, bool ok, bool incremental)
{
    // Leaving early when nobody waits also leaves the flags below untouched: answerOwed keeps its
    // value and the children keep renameShown.
    if (!item || item->info.isFile || item->waiters.isEmpty())
        return;
    VeskCloudFileItemInfoList children;
    children.reserve(item->children.size());
    for (const VeskCloudFileItemPtr &child : std::as_const(item->children)) {
        // The list carries the names the tree holds now. If a rename from A to B is still
        // unanswered, this hands out A again, so the caller's own B no longer counts as shown.
        // Clearing renameShown makes applyRename() publish the folder once more when the reply
        // brings B.
        children.append(child->info);
        child->renameShown = false;
    }
    // A success settles the debt, including one set by onCreateFileFinished(); a failure leaves
    // the folder owing its waiters a listing.
    item->answerOwed = !ok;
    onPublishResult(item, children, ok, incremental);
}

// Takes the list as given and leaves answerOwed and renameShown alone; the overload without a list
// looks after those. A null item is allowed, and callers rely on it when a request's item has
// gone.
void VeskCloudProxy::onPublishResult(const VeskCloudFileItemPtr &item,
                                     const VeskCloudFileItemInfoList &list, bool ok,
                                     bool incremental)
{
    if (!item)
        return;
    for (const PendingCall &waiter : std::as_const(item->waiters)) {
        if (!waiter.receiver)
            continue;
        // Everything the slot needs is copied now: the key path and the folder's record by the
        // named captures, the rest by value. The item itself is not captured, so later changes to
        // the node do not alter this answer.
        callLater(waiter.receiver, [=, keyPath = item->requestedKeyPath, folder = item->info] {
            answer(waiter, ok, Q_ARG(QString, keyPath), Q_ARG(VeskCloudFileItemInfo, folder),
                   Q_ARG(VeskCloudFileItemInfoList, list), Q_ARG(bool, incremental));
        });
    }
}

// A listing that a newer one has overtaken still tells what the folder holds: the newer one's.
void VeskCloudProxy::publishRelisting(const QString &requestId, bool ok,
                                      const VeskCloudFileItemPtr &folder)
{
    // Declared first so that it is still alive when the answer below looks up the caller under the
    // same id.
    const PendingCallGuard guard(this, requestId);
    VeskCloudFileItemInfoList children;
    if (folder) {
        children.reserve(folder->children.size());
        // Unlike onPublishResult(), this leaves renameShown as it is, because the list goes to one
        // caller and not to the folder's waiters.
        for (const VeskCloudFileItemPtr &child : std::as_const(folder->children))
            children.append(child->info);
    }
    // Without a folder the caller gets false even if ok was true, with a default record and an
    // empty list.
    answer(pendingCall(requestId), ok && folder,
           Q_ARG(VeskCloudFileItemInfo, folder ? folder->info : VeskCloudFileItemInfo()),
           Q_ARG(VeskCloudFileItemInfoList, children));
}

// Fills the same five arguments as a folder listing, with the key in second place and false for
// incremental last. Being queued, the slot cannot run inside the caller's code. The return value
// tells whether the call could be posted, not what the slot did with it.
bool VeskCloudProxy::onPublishFailedResult(QObject *receiver, const QString &slotName,
                                           const QString &itemKey)
{
    return invoke({receiver, slotName}, Qt::QueuedConnection, Q_ARG(bool, false),
                  Q_ARG(QString, itemKey), Q_ARG(VeskCloudFileItemInfo, VeskCloudFileItemInfo()),
                  Q_ARG(VeskCloudFileItemInfoList, VeskCloudFileItemInfoList()),
                  Q_ARG(bool, false));
}

void VeskCloudProxy::onPublishCompanyListResult(const VeskCloudFileItemPtr &item, bool ok,
                                                const VeskCloudCompanyItemInfoList &list)
{
    if (!item)
        return;
    // Whoever came through loadCloudFileItem() has a slot for folders.
    if (!item->requestedKeyPath.isEmpty()) {
        // The company list is not passed on here; the folder slot gets the item's children
        // instead.
        onPublishResult(item, ok);
        return;
    }
    const auto waiters = item->waiters; // a waiter may ask again from within its slot
    for (const PendingCall &waiter : waiters)
        answer(waiter, ok, Q_ARG(VeskCloudCompanyItemInfoList, list));
}

// This and the similar methods below find the caller by request id and run its slot before
// returning. A handler that holds a PendingCallGuard therefore still holds it while the slot runs.
void VeskCloudProxy::onPublishTeamItemResult(const QString &requestId, bool ok,
                                             const VeskCloudTeamItemInfo &team)
{
    answer(pendingCall(requestId), ok, Q_ARG(VeskCloudTeamItemInfo, team));
}

void VeskCloudProxy::onPublishBooleanResult(const QString &requestId, bool ok)
{
    answer(pendingCall(requestId), ok);
}

void VeskCloudProxy::onPublishMemberResult(const QString &requestId, bool ok,
                                           const VeskCloudMemberItemInfo &member)
{
    answer(pendingCall(requestId), ok, Q_ARG(VeskCloudMemberItemInfo, member));
}

void VeskCloudProxy::onPublishFileItemResult(const QString &requestId, bool ok,
                                             const VeskCloudFileItemInfo &record)
{
    answer(pendingCall(requestId), ok, Q_ARG(VeskCloudFileItemInfo, record));
}

void VeskCloudProxy::onPublishFileInfoResult(const QString &requestId, bool ok,
                                             const VeskCloudFileItemInfo &record,
                                             const QString &path, const QString &keyPath)
{
    // Path and key path are both strings, so swapping them would still match the slot and go
    // unnoticed.
    answer(pendingCall(requestId), ok, Q_ARG(VeskCloudFileItemInfo, record), Q_ARG(QString, path),
           Q_ARG(QString, keyPath));
}

void VeskCloudProxy::onPublishCloudPathItemResult(const QString &requestId, bool ok,
                                                  const tev::lumo::CloudItemPathInfo &info)
{
    using tev::lumo::CloudItemPathInfo;
    // Q_ARG turns the type's spelling into the name used to find the slot, so the unqualified name
    // made possible by the using line is part of the match.
    answer(pendingCall(requestId), ok, Q_ARG(CloudItemPathInfo, info));
}

void VeskCloudProxy::onPublishCompanyGroupSpecialResult(const QString &requestId, bool ok,
                                                        const GetCorpSpecialResult &result)
{
    answer(pendingCall(requestId), ok, Q_ARG(GetCorpSpecialResult, result));
}

void VeskCloudProxy::onPublishGetNseIdPath(const QString &requestId, bool ok, const QString &ids,
                                           const QString &path, const QString &userId)
{
    // Three strings in a row: only their order tells the slot which is which.
    answer(pendingCall(requestId), ok, Q_ARG(QString, ids), Q_ARG(QString, path),
           Q_ARG(QString, userId));
}

void VeskCloudProxy::onPublishFileDownloadResult(const QString &requestId, bool ok,
                                                 const DownloadCloudFileResult &result)
{
    answer(pendingCall(requestId), ok, Q_ARG(DownloadCloudFileResult, result));
}

void VeskCloudProxy::publishFileInfoList(const QString &requestId, bool ok,
                                         const FileInfoList &records)
{
    answer(pendingCall(requestId), ok, Q_ARG(FileInfoList, records));
}

void VeskCloudProxy::invokeCallback(const QString &requestId, bool ok, const QString &text)
{
    answer(pendingCall(requestId), ok, Q_ARG(QString, text));
}

void VeskCloudProxy::onPublishNotify(VeskCloudNotifyType type, const VeskCloudFileItemPtr &item)
{
    if (item)
        onPublishNotify(type, VeskCloudFileItemInfoList{item->info});
}

void VeskCloudProxy::onPublishNotify(VeskCloudNotifyType type,
                                     const VeskCloudFileItemInfoList &records)
{
    // Receivers are not called for an empty list, so a slot can count on at least one record.
    if (records.isEmpty())
        return;
    const auto receivers = m_notifyReceivers; // one may leave from within its slot
    for (const PendingCall &receiver : receivers) {
        // Goes to invoke() and not answer() because a notification has no success flag; its first
        // argument is the type. A receiver added from within a slot is not in the copy and hears
        // from the next notification on.
        invoke(receiver, Qt::DirectConnection, Q_ARG(VeskCloudNotifyType, type),
               Q_ARG(VeskCloudFileItemInfoList, records));
    }
}
