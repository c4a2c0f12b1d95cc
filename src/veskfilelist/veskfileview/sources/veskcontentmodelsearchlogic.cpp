#include "veskcontentmodelsearchlogic.h"

#include "cloud/cloudrows.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudutil.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "localthumbnailloader.h"
#include "veskeverythingsearchwrapper.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <vyn/product.h>

#include <utility>

using namespace VeskFileListUtil;

namespace {

constexpr int MostCloudResults = 500;
constexpr int LocalPageSize = 100;

bool isFolderResult(const CloudDocSearchItem &item)
{
    static const QStringList folderTypes = {"folder", "group", "linkfolder", "delfolder"};
    return folderTypes.contains(fromStdString(item.type), Qt::CaseInsensitive);
}

void describeType(FileInfo &row)
{
    row.details.edit().appType = appTypeOfSuffix(suffixOf(row.fileName));
    if (isLinkFile(row.fileName)) {
        row.displayName = completeBaseNameOf(row.fileName);
        row.deriveBaseName();
    }
    row.icon = cloudFileIcon(appTypeOfSuffix(suffixOf(row.displayName)), row.displayName);
}

FileInfo rowOf(const CloudDocSearchItem &item)
{
    FileInfo row;
    FileDetails &details = row.details.edit();
    if (fromStdString(item.type).contains("file", Qt::CaseInsensitive))
        row.kind = CloudFileKind;
    row.fileName = row.displayName = fromStdString(item.name);
    details.fileId = fromStdString(item.id);
    details.groupId = fromStdString(item.groupId);
    row.path = details.locationPath = fromStdString(item.path);
    if (row.path.compare(QObject::tr("Auto Upload Document"), Qt::CaseInsensitive) == 0)
        row.path = QObject::tr("My Devices");
    row.modifyTime = QDateTime::fromSecsSinceEpoch(item.mtime, Qt::UTC);
    row.size = quint64(item.size);
    row.deriveSizeText();
    row.canRename = row.canDelete = false;

    if (const auto state = item.extraParam.find("fileState"); state != item.extraParam.end())
        row.details.edit().fileState = toFileState(fromStdString(state->second).toInt());
    if (const auto cache = item.extraParam.find("cache"); cache != item.extraParam.end())
        row.setFilePath(fromStdString(cache->second));
    describeType(row);
    return row;
}

// Makes the host put the files on its cloud drive.
void announceToDrive(const FileInfoList &rows)
{
    for (const FileInfo &row : rows) {
        VeskCloudFileItemInfo item;
        item.groupId = row.details->groupId;
        item.fileId = row.details->fileId;
        VeskCloudProxy::instance()->notifyCloudFolderBrowseMessage(item, nullptr, {});
    }
}

} // namespace

VeskContentModelSearchLogic::VeskContentModelSearchLogic(VeskAbstractListContentModel *model)
    : QObject(model)
    , m_model(model)
    , m_thumbnails(new LocalThumbnailLoader(model, this))
{
    using Self = VeskContentModelSearchLogic;
    using Wrapper = VeskEverythingSearchWrapper;
    Wrapper *wrapper = Wrapper::instance();
    wrapper->loadEngine();
    connect(wrapper, &Wrapper::sig_localSearchFinshed, this, &Self::slot_localSearchFinished);
    connect(wrapper, &Wrapper::sig_localSearchResult, this, &Self::slot_localSearchResult);
    connect(wrapper, &Wrapper::sig_localSearchInited, this, &Self::slot_localSearchInited);
    connect(VeskCloudUtil::instance(), &VeskCloudUtil::cloudDocSearchFinished, this,
            &Self::onCloudDocSearchFinished);
    connect(VeskCloudProxy::instance(), &VeskCloudProxy::sig_notifyFileThumbnail, this,
            &Self::slot_notifyCloudFileThumbnail);
}

bool VeskContentModelSearchLogic::isCloudSearchAvailable()
{
    return VeskCloudUtil::isLogined();
}

void VeskContentModelSearchLogic::startCloudSearch(const QString &keyword)
{
    dropPendingKeyword();
    m_localSearchWanted = false;
    m_cloudSearchRequest = VeskCloudUtil::instance()->cloudDocSearch(keyword, 0, MostCloudResults,
                                                                     {}, "mtime", "desc");
}

void VeskContentModelSearchLogic::onCloudDocSearchFinished(const QString &requestId,
                                                           const CloudDocSearchResult &result)
{
    if (m_cloudSearchRequest.isEmpty()
        || requestId.compare(m_cloudSearchRequest, Qt::CaseInsensitive) != 0) {
        return;
    }
    if (result.state != tev::lumo::ResultState::Succeeded) {
        emit cloudSearchFailed();
        return;
    }

    FileInfoList rows;
    for (const CloudDocSearchItem &item : result.items) {
        if (!isFolderResult(item))
            rows.append(rowOf(item));
    }
    if (vyn::product::isWin10TevDriveModeOn())
        announceToDrive(rows);
    showResults(rows);
}

void VeskContentModelSearchLogic::startLocalSearch(const QString &keyword)
{
    if (keyword.trimmed().isEmpty())
        return;
    clearCloudSearchRequest();
    dropPendingKeyword();
    m_localSearchWanted = true;
    m_localResultOffset = 0;
    ++m_pendingLocalSearches;

    const QString text = keyword + " file:";
    VeskEverythingSearchWrapper *wrapper = VeskEverythingSearchWrapper::instance();
    if (wrapper->isInitializing())
        m_pendingKeyword = text;
    else
        wrapper->search(text);
}

// The engine has never seen it, and so owes no answer.
void VeskContentModelSearchLogic::dropPendingKeyword()
{
    if (!std::exchange(m_pendingKeyword, {}).isEmpty())
        --m_pendingLocalSearches;
}

void VeskContentModelSearchLogic::slot_localSearchInited(bool ok)
{
    const QString text = std::exchange(m_pendingKeyword, {});
    if (text.isEmpty())
        return;
    if (ok)
        VeskEverythingSearchWrapper::instance()->search(text);
    else
        endLocalSearchUnavailable();
}

void VeskContentModelSearchLogic::slot_localSearchFinished(bool ok)
{
    if (m_pendingLocalSearches == 0)
        return;
    if (ok)
        VeskEverythingSearchWrapper::instance()->requestResults(m_localResultOffset, LocalPageSize);
    else
        endLocalSearchUnavailable();
}

void VeskContentModelSearchLogic::slot_localSearchResult(int start, int count,
                                                         const FileInfoList &items)
{
    if (m_pendingLocalSearches == 0)
        return;
    if (m_pendingLocalSearches > 1 || !m_localSearchWanted) {
        endLocalSearchEmpty();
        return;
    }

    m_pendingLocalSearches = 0;
    if (start == m_localResultOffset) {
        m_localResultOffset += count;
        showResults(items);
    }
}

void VeskContentModelSearchLogic::endLocalSearchEmpty()
{
    --m_pendingLocalSearches;
    if (m_localSearchWanted)
        finishSearch();
}

// Only an engine that is missing or could not start fails a search.
void VeskContentModelSearchLogic::endLocalSearchUnavailable()
{
    --m_pendingLocalSearches;
    if (m_localSearchWanted)
        emit localSearchUnavailable();
}

void VeskContentModelSearchLogic::finishSearch()
{
    emit itemsAdded({});
}

void VeskContentModelSearchLogic::showResults(const FileInfoList &items)
{
    m_model->appendItems(items, true);
    emit itemsAdded(items);
    requestThumbnails();
}

void VeskContentModelSearchLogic::requestThumbnails()
{
    m_thumbnails->prefetch();
    m_cloudThumbnailRequest = VeskContentModelCloudLogic::sendThumbnailRequest(
        m_model, this, "slot_getCloudFileThumbnail");
}

void VeskContentModelSearchLogic::slot_getCloudFileThumbnail(bool ok, const QString &requestId,
                                                             const GetFileThumbnailResult &result)
{
    if (ok && result.state == tev::lumo::ResultState::Succeeded
        && requestId == m_cloudThumbnailRequest) {
        VeskContentModelCloudLogic::applyFileThumbnails(m_model, result.thumbnails);
    }
}

void VeskContentModelSearchLogic::slot_notifyCloudFileThumbnail(const NotifyFileThumbnailArg &arg)
{
    VeskContentModelCloudLogic::applyFileThumbnails(m_model, arg.thumbnails);
}
