// Creating, renaming and removing. The dialog learns of a success mainly through the push.

#include "handlers.h"

#include "../router.h"

#include <cloudservice/vlumoeventobject.h>

namespace lumo = tev::lumo;
using platform::FileStatus;

namespace cloudservice {

namespace {

std::optional<Item> findWritable(const Context &context, const std::string &groupId,
                                 const std::string &id)
{
    const auto item = context.find(groupId, id);
    return item && context.isWritable(item->group) ? item : std::nullopt;
}

// A request may name its item by either id.
template <typename Arg>
std::optional<Item> findTarget(const Context &context, const Arg &arg)
{
    return findWritable(context, arg.groupId, arg.id.empty() ? arg.fileId : arg.id);
}

void pushAction(Context &context, lumo::FileActionType::type action, const Item &item)
{
    lumo::FileActionArgEntry entry;
    entry.action = action;
    entry.id = entry.fileId = item.id.toStdString();
    entry.groupId = entry.oldGroupId = item.group.id.toStdString();
    entry.parentId = entry.oldParentId = item.parentId.toStdString();
    entry.fileName = item.name().toStdString();
    context.push(&VLumoEventObject::signal_notifyFileAction,
                 {action, entry.id, entry.groupId, {entry}});
}

template <typename Arg>
std::optional<lumo::CloudItem> create(Context &context, const Arg &arg, const std::string &name,
                                      FileStatus::Kind kind)
{
    const auto folder = findWritable(context, arg.groupId, arg.parentId);
    if (!folder)
        return std::nullopt;
    // A save that still waits in the cache has taken its name.
    context.pickUp(folder->group, folder->path);
    const auto item = context.store().create(*folder, toText(name), kind);
    if (!item)
        return std::nullopt;

    NotifyFileCreationArg push;
    push.item = context.record(*item);
    context.push(&VLumoEventObject::signal_notifyFileCreation, push);
    return push.item;
}

CreateFileResult createFile(Context &context, const lumo::CreateFileArg &arg)
{
    const auto file = create(context, arg, arg.fileName, FileStatus::File);
    if (!file)
        return refused<CreateFileResult>();
    CreateFileResult result;
    result.item = *file;
    return result;
}

CreateFolderResult createFolder(Context &context, const lumo::CreateFolderArg &arg)
{
    const auto folder = create(context, arg, arg.folderName, FileStatus::Folder);
    if (!folder)
        return refused<CreateFolderResult>();
    CreateFolderResult result;
    result.groupId = folder->groupId;
    result.parentId = folder->parentId;
    result.id = folder->id;
    result.fileId = folder->fileId;
    result.name = folder->name;
    result.creator = folder->creator;
    result.modifier = folder->modifier;
    result.ctime = folder->ctime;
    result.mtime = folder->mtime;
    result.userAcl = folder->userAcl;
    return result;
}

RenameResult renameItem(Context &context, const lumo::RenameArg &arg)
{
    const auto item = findTarget(context, arg);
    if (!item)
        return refused<RenameResult>();
    context.pickUp(item->group, item->parentPath());
    const auto renamed = context.store().rename(*item, toText(arg.newName));
    if (!renamed)
        return refused<RenameResult>();

    pushAction(context, lumo::FileActionType::FileRename, *renamed);
    RenameResult result;
    result.item = context.record(*renamed);
    return result;
}

RemoveResult removeItem(Context &context, const lumo::RemoveArg &arg)
{
    const auto item = findTarget(context, arg);
    if (!item || !context.store().remove(*item))
        return refused<RemoveResult>();
    pushAction(context, lumo::FileActionType::FileDelete, *item);
    return {};
}

} // namespace

void addChangeHandlers(Router &router)
{
    router.add("createFile", "CreateFileArg", createFile);
    router.add("createFolder", "CreateFolderArg", createFolder);
    router.add("rename", "RenameArg", renameItem);
    router.add("remove", "RemoveArg", removeItem);
}

} // namespace cloudservice
