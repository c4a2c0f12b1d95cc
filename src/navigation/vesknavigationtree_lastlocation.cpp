// The remembered places: where the user last took a file, and where the document came from.

#include "vesknavigationtree.h"

#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudsvrproxy.h"
#include "common/dialogkeys.h"
#include "common/log.h"
#include "common/pickersettings.h"
#include "common/storedsettings.h"
#include "locations/vesklocationlistview.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "widgets/vesktoastmanager.h"

#include <messages/codec.h>

#include <QDir>

using namespace VeskFileListUtil;
using tev::lumo::GetCloudFileInfoArg;

namespace {

QString lastElement(const QString &cloudPath)
{
    return cloudPath.section(displayPathSeparator(), -1);
}

// Bytes that cannot be read name no item.
pmx::GetCloudFileInfoResult decodeGetCloudFileInfoResult(const std::string &bytes)
{
    using Result = pmx::GetCloudFileInfoResult;
    return messages::decode<Result>(bytes).value_or(Result());
}

} // namespace

bool VeskNavigationTree::isLastSavePosition(const QString &path, const QString &id) const
{
    if (!m_bottomWidget)
        return false;
    const Location last = lastLocation();
    if (!id.isEmpty())
        return last.isCloud() && lastElement(id) == lastElement(last.id);
    return QDir(path).path() == QDir(last.path).path();
}

Location VeskNavigationTree::lastLocation() const
{
    return {m_lastLocation.value(LastLocationKey::Path), m_lastLocation.value(LastLocationKey::Id)};
}

// What was remembered in the cloud may have been moved or deleted since, so the cloud is asked.
void VeskNavigationTree::loadLastMemoryPathInfo()
{
    m_lastLocation = loadLastLocation(param(DialogKey::BusinessFrom).toString());
    const QString groupId = m_lastLocation.value(LastLocationKey::GroupId);
    const QString fileId = m_lastLocation.value(LastLocationKey::FileId);

    if (!groupId.isEmpty() && !fileId.isEmpty()) {
        GetCloudFileInfoArg arg;
        arg.groudId = groupId.toStdString();
        arg.fileId = fileId.toStdString();
        arg.__set_cacheOnly(false);
        arg.__set_subFileInfo(false);
        const QString requestId = VeskCloudSvrProxy::instance()->asynCallEx(
            "getCloudFileInfo", Q_ARG(GetCloudFileInfoArg, arg), this, "slot_getLastCloudFileInfo");
        m_lastLocationChecking = !requestId.isEmpty();
        if (!m_lastLocationChecking) {
            logInfo("VeskNavigationTree::loadLastMemoryPathInfo"
                    "asynCallEx getCloudFileInfo request error");
        }
    } else if (const Location last = lastLocation(); last.isCloud()) {
        m_lastLocationChecking = VeskCloudProxy::isLogined()
                                 && VeskCloudProxy::instance()->loadCloudFileItem(
                                     lastElement(last.path), lastElement(last.id), this,
                                     "slot_loadLastCloudDirFinished");
        if (!m_lastLocationChecking) {
            logInfo("VeskNavigationTree::loadLastMemoryPathInfo"
                    "loadding lastPath loadCloudFileItem request error");
        }
    }
}

// The very first dialog of a user who is logged in starts in their cloud documents.
void VeskNavigationTree::applyOverseasLastLocationDefault()
{
    if (VeskCloudProxy::isLogined() && !hasStoredGroup(SettingsFile::Common, PickerSettingsGroup)) {
        m_lastLocation = {{LastLocationKey::Path, myCloudDocumentName()},
                          {LastLocationKey::Id, myCloudVirtualId()}};
    }
}

template <typename Result>
void VeskNavigationTree::checkLastCloudFile(bool ok, const Result &result)
{
    const auto &item = result.itemInfo;
    if (!ok) {
        clearLastLocation();
        logInfo("VeskNavigationTree::slot_getLastCloudFileInfolastsavePath load fail");
    } else if (item.groupId.empty() || result.ids.empty()
               || (item.id.empty() && item.fileId.empty())) {
        clearLastLocation();
        logInfo("VeskNavigationTree::slot_getLastCloudFileInfolastsavePath load invalid item");
    } else {
        correctLastLocation({fromStdString(result.path), fromStdString(result.ids)});
    }
    finishLastLocationCheck();
}

void VeskNavigationTree::slot_getLastCloudFileInfo(bool ok, const QString &,
                                                   const GetCloudFileInfoResult &result)
{
    checkLastCloudFile(ok, result);
}

// The same reply from the document centre.
void VeskNavigationTree::slot_getLastCloudFileInfo(bool ok, const QString &,
                                                   const std::string &bytes)
{
    checkLastCloudFile(ok, decodeGetCloudFileInfoResult(bytes));
}

void VeskNavigationTree::slot_loadLastCloudDirFinished(bool ok, const QString &,
                                                       const VeskCloudFileItemInfo &folder,
                                                       const VeskCloudFileItemInfoList &, bool)
{
    if (!ok) {
        clearLastLocation();
        logInfo("VeskNavigationTree::slot_loadLastCloudDirFinishedlastsavePath load fail");
    } else if (folder.groupId.isEmpty() || (folder.itemKey.isEmpty() && folder.fileId.isEmpty())) {
        clearLastLocation();
        logInfo("VeskNavigationTree::slot_loadLastCloudDirFinishedlastsavePath load invalid item");
    }
    finishLastLocationCheck();
}

void VeskNavigationTree::correctLastLocation(Location reported)
{
    virtualPathToDisplayPath(reported.path, reported.id);
    const Location last = lastLocation();
    if (reported.path.isEmpty() || (reported.path == last.path && reported.id == last.id))
        return;

    const QString caller = param(DialogKey::BusinessFrom).toString();
    m_lastLocation[LastLocationKey::Path] = reported.path;
    m_lastLocation[LastLocationKey::Id] = reported.id;
    saveLastLocation(m_lastLocation, caller);
    logInfo(QString("VeskNavigationTree::slot_getLastCloudFileInfo write last memory path reg,"
                    "businessSource:[%1], path:[%2],dialogtype:[%3]")
                .arg(caller, reported.path, QString::number(fileDialogType())));
}

void VeskNavigationTree::finishLastLocationCheck()
{
    m_lastLocationChecking = false;
    if (!std::exchange(m_initialLocationPending, false))
        return;
    m_replyTimer.stop();
    if (!m_userHasNavigated)
        enterLastLocation();
}

// For this dialog only: the settings keep the location until the next one is accepted.
void VeskNavigationTree::clearLastLocation()
{
    m_lastLocation.clear();
    m_lastLocationValid = false;
}

void VeskNavigationTree::slot_syncFolderFail(const QString &itemKey)
{
    if (!m_contentWidget || itemKey.isEmpty() || contentShowsRecentList()
        || lastElement(contentLocation().id) != itemKey) {
        return;
    }
    showErrorToast(tr("The original path has changed, please select again"), m_contentWidget);

    const QPersistentModelIndex left = m_listView->currentIndex();
    clearLastLocation();
    m_returnLocation = {};
    enterLastLocation();
    if (left.isValid())
        setLastVisited(left, {});
}

void VeskNavigationTree::slot_onJumpToLastSavePosition()
{
    const Location last = lastLocation();
    emit signalJumpToLastSavePosition(last.path, last.id);
}

void VeskNavigationTree::slot_jumpToOriginPosition()
{
    if (!isCloudCacheFile(m_originPath))
        askOfDisk([path = m_originPath] { return existingFolderOf(path); },
                  [this](const QVariant &folder) { enterOriginFolder(folder.toString()); });
    else if (lookUpCachedDocument(m_originPath, "slot_getOriginPositionInfo"))
        m_originJumpPending = true;
    else
        jumpToOriginPath({});
}

void VeskNavigationTree::slot_getOriginPositionInfo(bool ok,
                                                    const tev::lumo::CloudItemPathInfo &info)
{
    if (!ok)
        logInfo("VeskNavigationTree::slot_getOriginPositionInfopath query fail");
    if (!std::exchange(m_originJumpPending, false))
        return;
    Location origin{fromStdString(info.path), fromStdString(info.ids)};
    virtualPathToDisplayPath(origin.path, origin.id);
    jumpToOriginPath(origin);
}

// A local folder is looked at on a worker first.
void VeskNavigationTree::jumpToOriginPath(const Location &origin)
{
    if (origin.isCloud()) {
        emit signalJumpToLastSavePosition(origin.path, origin.id);
        return;
    }
    askOfDisk([path = origin.path] { return isDirectory(path) ? path : QString(); },
              [this](const QVariant &folder) { enterOriginFolder(folder.toString()); });
}

void VeskNavigationTree::enterOriginFolder(const QString &folder)
{
    if (!folder.isEmpty())
        emit signalJumpToLastSavePosition(folder, {});
    else if (m_contentWidget)
        showErrorToast(tr("can not find current document original path"), m_contentWidget);
}

// Through the content pane's one question where there is a pane, so that the window shows that it
// waits and tells the user when the folder does not answer.
void VeskNavigationTree::askOfDisk(LocalQueryTask::Query query,
                                   const std::function<void(const QVariant &)> &answer)
{
    DiskQuestion *question = paneQuestion();
    if (!question) {
        askOfFolders(std::move(query), answer);
        return;
    }
    question->ask([query](const platform::CancelTest &) { return query(); }, answer);
}
