// Asking the service for thumbnails, which come in its reply or later as pushes.

#include "veskcontentmodelcloudlogic.h"

#include "cloudconversion.h"
#include "cloudthumbnailloader.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

using tev::lumo::GetFileThumbnailArg;

namespace {

bool showsThumbnails(const VeskAbstractListContentModel *model)
{
    const auto provider = model->viewConfigProvider();
    return provider && provider->isIconMode();
}

bool isCloudImage(const FileInfo &row)
{
    return (row.kind & FileMask) && !row.details->groupId.isEmpty()
           && !row.details->fileId.isEmpty()
           && VeskFileListUtil::isImageSuffix(VeskFileListUtil::suffixOf(row.fileName));
}

} // namespace

void VeskContentModelCloudLogic::requestImageThumbnails()
{
    m_thumbnailRequestId = sendThumbnailRequest(m_model, this, "slot_getFileThumbnail");
}

QString VeskContentModelCloudLogic::sendThumbnailRequest(VeskAbstractListContentModel *model,
                                                         QObject *receiver, const QString &slotName)
{
    if (!showsThumbnails(model))
        return {};

    const QSize size = model->viewConfigProvider()->currentConfig().iconSize;
    GetFileThumbnailArg arg;
    for (const FileInfo &row : model->items()) {
        if (!isCloudImage(row))
            continue;
        tev::lumo::GetFileThumbnailArgEntry &entry = arg.fileItems.emplace_back();
        entry.groupId = row.details->groupId.toStdString();
        entry.fileId = row.details->fileId.toStdString();
        entry.width = size.width();
        entry.height = size.height();
    }
    if (arg.fileItems.empty())
        return {};

    arg.userId = VeskCloudProxy::currentUserId().toStdString();
    arg.extraParam["queryByCloudFileId"] = "true";
    return VeskCloudSvrProxy::instance()->asynCallEx(
        "getFileThumbnail", Q_ARG(GetFileThumbnailArg, arg), receiver, slotName);
}

void VeskContentModelCloudLogic::slot_getFileThumbnail(bool ok, const QString &requestId,
                                                       const GetFileThumbnailResult &result)
{
    if (succeeded(ok, result) && requestId == m_thumbnailRequestId)
        applyFileThumbnails(m_model, result.thumbnails);
}

void VeskContentModelCloudLogic::slot_notifyFileThumbnail(const NotifyFileThumbnailArg &arg)
{
    applyFileThumbnails(m_model, arg.thumbnails);
}

void VeskContentModelCloudLogic::applyFileThumbnails(VeskAbstractListContentModel *model,
                                                     const std::vector<FileThumbnailEntry> &entries)
{
    if (!showsThumbnails(model))
        return;
    CloudThumbnailLoader *loader = CloudThumbnailLoader::of(model);
    for (const FileThumbnailEntry &entry : entries)
        loader->load(QString::fromStdString(entry.fileId), QString::fromStdString(entry.localPath));
}
