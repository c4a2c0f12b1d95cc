// Starting and cancelling downloads.

#include "handlers.h"

#include "../service.h"

namespace lumo = tev::lumo;

namespace cloudservice {

namespace {

const QLatin1String CancelAction("2");

Transfers &transfers()
{
    return Service::instance()->backend().transfers();
}

DownloadItemsResult downloadItems(Context &context, const lumo::DownloadItemsArg &arg)
{
    if (arg.subItems.empty())
        return refused<DownloadItemsResult>();

    // The caller starts to listen in its reply slot, and would miss any earlier push.
    context.afterReply(
        [files = arg.subItems](Backend &backend) { backend.transfers().download(files); });
    DownloadItemsResult result;
    result.extraParam["downloadFileResult"] = "true";
    return result;
}

// Unlike a state, this "code" is 0 for a failure.
VRpcResponse cancelTask(Context &, const QStringList &arguments)
{
    VRpcResponse response;
    response.values["code"] = transfers().cancel(arguments.value(0)) ? "1" : "0";
    return response;
}

// The "cache item ids" are task ids.
LumoIpcResult doTransFileAction(Context &, const Router::IpcArguments &arguments)
{
    if (ipcArgument(arguments, "action") != CancelAction)
        return refused<LumoIpcResult>();
    for (const QString &taskId : ipcArgument(arguments, "cacheItemIDs").split('|'))
        transfers().cancel(taskId);
    return {};
}

} // namespace

void addDownloadHandlers(Router &router)
{
    router.add("downloadItems", "DownloadItemsArg", downloadItems);
    router.addStrings("cancelTask", cancelTask, {}, Lane::Immediate);
    router.addIpc("doTransFileActionByCacheItemId", doTransFileAction, {}, Lane::Immediate);
}

} // namespace cloudservice
