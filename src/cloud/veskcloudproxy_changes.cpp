// Creating, renaming and removing items. The caller may have changed its row already, so a request
// that cannot be sent must fail rather than vanish.

#include "veskcloudproxy_p.h"

#include "common/module.h"

#include <algorithm>
#include <utility>

using tev::lumo::CloudItem;
using tev::lumo::CreateFileArg;
using tev::lumo::CreateFolderArg;
using tev::lumo::RemoveArg;
using tev::lumo::RenameArg;

namespace {

// Gives a folder reply the form that placeItem() takes. The type is set here, and any field not
// copied keeps its default.
CloudItem createdFolder(const CreateFolderResult &result)
{
    CloudItem item;
    item.type = CloudKind::Folder;
    item.groupId = result.groupId;
    item.parentId = result.parentId;
    item.id = result.id;
    item.fileId = result.fileId;
    item.name = result.name;
    item.creator = result.creator;
    item.modifier = result.modifier;
    item.ctime = result.ctime;
    item.mtime = result.mtime;
    item.userAcl = result.userAcl;
    return item;
}

} // namespace

void VeskCloudProxy::createFile(const QString &groupId, const QString &parentId,
                                const QString &source, const QString &fileName, QObject *receiver,
                                const QString &slotName)
{
    QString requestId;
    // The source is not checked and may be empty. With any of the other three missing, requestId
    // stays empty, yet the caller is still registered below under the id that awaitReply()
    // returns.
    if (!groupId.isEmpty() && !parentId.isEmpty() && !fileName.isEmpty()) {
        CreateFileArg arg;
        arg.userId = m_userId.toStdString();
        arg.groupId = groupId.toStdString();
        arg.parentId = parentId.toStdString();
        arg.fileName = fileName.toStdString();
        arg.source = source.toStdString();
        // The handler is named twice, as text here and as a pointer for awaitReply(); both must
        // mean the same method.
        requestId = send("createFile", Q_ARG(CreateFileArg, arg), "onCreateFileFinished");
    }
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onCreateFileFinished), receiver,
                        slotName);
}

void VeskCloudProxy::onCreateFileFinished(bool ok, const QString &requestId,
                                          const CreateFileResult &result)
{
    // A late reply must not change the tree behind a change that the user was told had failed.
    if (!isAwaited(requestId))
        return;
    const PendingCallGuard guard(this, requestId);
    if (!succeeded(ok, result)) {
        onPublishFileItemResult(requestId, false, {});
        return;
    }

    const CloudItem &file = result.item;
    // May be null when the parent is not cached, which is why the flag is set conditionally. The
    // flag stays set until onPublishResult() succeeds for a parent that has waiters.
    const VeskCloudFileItemPtr parent = findCachedItem(parentKeyOf(file));
    // The row comes with the listing that the service's push asks for, which must not take the
    // node made here for a sign that nothing is new.
    if (parent)
        parent->answerOwed = true;
    // The record is empty on success as well, so the slot learns only that the file was made and
    // must take the row from the listing.
    if (placeItem(parent, itemKeyOf(file.id, file.groupId), file))
        onPublishFileItemResult(requestId, true, {});
}

void VeskCloudProxy::createFolder(const QString &groupId, const QString &parentId,
                                  const QString &folderName, QObject *receiver,
                                  const QString &slotName)
{
    QString requestId;
    // Stricter than createFile(): the parent must also be in the tree, since the reply is turned
    // into a node beneath it. Note the order of the key parts, item id before group id.
    if (!groupId.isEmpty() && !parentId.isEmpty() && !folderName.isEmpty()
        && findCachedItemByKeyParts(parentId, groupId)) {
        CreateFolderArg arg;
        arg.userId = m_userId.toStdString();
        arg.groupId = groupId.toStdString();
        arg.parentId = parentId.toStdString();
        arg.folderName = folderName.toStdString();
        requestId = send("createFolder", Q_ARG(CreateFolderArg, arg), "onCreateFolderFinished");
    }
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onCreateFolderFinished), receiver,
                        slotName);
}

void VeskCloudProxy::onCreateFolderFinished(bool ok, const QString &requestId,
                                            const CreateFolderResult &result)
{
    if (!isAwaited(requestId))
        return;
    const PendingCallGuard guard(this, requestId);
    if (!succeeded(ok, result)) {
        onPublishFileItemResult(requestId, false, {});
        return;
    }

    // A listing that came first has told more about the folder than this reply does.
    const QString key = itemKeyOf(result.id, result.groupId);
    VeskCloudFileItemPtr folder = findCachedItem(key);
    // A placeholder counts as absent and is filled from the reply. A real node is kept as it is,
    // and its record becomes the answer.
    if (!folder || folder->placeholder) {
        const CloudItem item = createdFolder(result);
        folder = placeItem(findCachedItem(parentKeyOf(item)), key, item);
    }
    if (!folder)
        return;
    // The caller's slot has run before the signal goes out, so listeners to the signal come
    // second. The signal is emitted on success alone.
    onPublishFileItemResult(requestId, true, folder->info);
    emit sigCreateFolderFinished();
}

void VeskCloudProxy::rename(const QString &groupId, const QString &id, const QString &fileId,
                            const QString &newName, QObject *receiver, const QString &slotName)
{
    QString requestId;
    // All four values are needed. If one is missing, nothing is sent, no node is marked and no
    // entry is made in m_renamesAwaited, but the caller is still registered.
    if (!groupId.isEmpty() && !id.isEmpty() && !fileId.isEmpty() && !newName.isEmpty()) {
        RenameArg arg;
        arg.userId = m_userId.toStdString();
        arg.groupId = groupId.toStdString();
        arg.id = id.toStdString();
        arg.newName = newName.toStdString();
        arg.fileId = fileId.toStdString();
        requestId = send("rename", Q_ARG(RenameArg, arg), "onFileRenameFinished");
        // Records that the caller is taken to show the new name already, while the node keeps the
        // old one until the reply. applyRename() reads this mark to decide whether the parent must
        // be published again.
        if (const VeskCloudFileItemPtr item = findCachedItemByKeyParts(id, groupId))
            item->renameShown = true;
    }
    const QString awaitedId = awaitReply(requestId, &VeskCloudProxy::onFileRenameFinished);
    registerPendingCall(awaitedId, receiver, slotName);
    // Stored under the id that the handler will be given. A rename that was never sent gets no
    // entry, so its failure reaches the caller but emits no renameAnswered.
    if (!requestId.isEmpty())
        m_renamesAwaited.insert(awaitedId, makeItemKey(id, groupId));
}

// The map runs from request id to item key, so the values have to be searched. With two renames of
// one item under way, this stays true until both have been taken out.
bool VeskCloudProxy::isRenameAwaited(const QString &itemKey) const
{
    return std::find(m_renamesAwaited.cbegin(), m_renamesAwaited.cend(), itemKey)
           != m_renamesAwaited.cend();
}

void VeskCloudProxy::onFileRenameFinished(bool ok, const QString &requestId,
                                          const RenameResult &result)
{
    if (!isAwaited(requestId))
        return;
    // Taken out before applyRename() runs slots, so isRenameAwaited() no longer counts this
    // request when such a slot asks.
    const QString itemKey = m_renamesAwaited.take(requestId);
    // Copied first because applyRename() may run callers' slots, and these can enter the proxy
    // again before the signal is emitted.
    const bool isInDoubt = m_answeringDeadline;
    const QString newName = applyRename(ok, requestId, result);
    // Emitted for a failure too, then with an empty name, and after the caller's slot has been
    // called.
    if (!itemKey.isEmpty())
        emit renameAnswered(itemKey, newName, isInDoubt);
}

// The item's new name, or nothing when the rename failed.
QString VeskCloudProxy::applyRename(bool ok, const QString &requestId, const RenameResult &result)
{
    const PendingCallGuard guard(this, requestId);
    // Only a failure is passed to the caller's slot here. A success shows in the returned name,
    // which goes out with renameAnswered, and in the parent's listing.
    if (!succeeded(ok, result)) {
        onPublishBooleanResult(requestId, false);
        return {};
    }

    const QString newName = QString::fromStdString(result.item.name);
    const VeskCloudFileItemPtr item =
        findCachedItem(itemKeyOf(result.item.id, result.item.groupId));
    // An item that is not cached was still renamed, so the name is returned and the signal reports
    // a success.
    if (!item)
        return newName;
    updateItem(*item, result.item);
    // With the node up to date, no later listing would be news to a list that shows the old name.
    const VeskCloudFileItemPtr parent = item->parent.toStrongRef();
    // The exchange stands first so that the mark is cleared even when there is no parent. If it
    // was set, the list already shows the new name and nothing is published. If it was clear, as
    // after a listing in between, the waiters still show the old name and get the parent again,
    // provided that it has been loaded.
    if (!std::exchange(item->renameShown, false) && parent && parent->loaded)
        onPublishResult(parent);
    return newName;
}

void VeskCloudProxy::remove(const QString &groupId, const QString &id, const QString &fileId,
                            QObject *receiver, const QString &slotName)
{
    QString requestId;
    // Either id is enough to send the request, and the group id is passed on unchecked.
    if (!id.isEmpty() || !fileId.isEmpty()) {
        RemoveArg arg;
        arg.userId = m_userId.toStdString();
        arg.groupId = groupId.toStdString();
        arg.id = id.toStdString();
        arg.fileId = fileId.toStdString();
        arg.extraParam["call_from"] = ModuleName;
        requestId = send("remove", Q_ARG(RemoveArg, arg), "onRemoveFinished");
    }
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onRemoveFinished), receiver,
                        slotName);
}

// A removed item leaves the tree with the listing that the service's push asks for.
void VeskCloudProxy::onRemoveFinished(bool ok, const QString &requestId, const RemoveResult &result)
{
    // Nothing in the tree is touched, so unlike the handlers above this one needs no isAwaited()
    // check.
    publishFailureOf(ok, requestId, result);
}
