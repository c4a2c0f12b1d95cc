// Where the dialog starts, and where it goes after a change of login.

#include "vesknavigationtree.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudutil.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "common/paths.h"
#include "common/veskdialogexproxy.h"
#include "locations/vesklocationlistspecialmodel.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfilelistservice.h"

#include <vyn/product.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

using namespace VeskFileListUtil;

namespace {

// How long the dialog may stay empty for want of the list of companies, and of another answer.
constexpr int CompaniesDeadlineMs = 1000;
constexpr int ReplyDeadlineMs = 1500;

Location cloudRoot()
{
    return {myCloudDocumentName(), myCloudVirtualId()};
}

// A cloud location has been checked already, if it could be. The recent list is remembered by its
// name, which must not be taken for a folder of the working directory. Blocks.
QString stillThere(const QString &path)
{
    return isAbsolutePath(path) && isDirectory(path) ? path : QString();
}

QString orHome(const QString &folder)
{
    return folder.isEmpty() ? QDir::homePath() : folder;
}

} // namespace

void VeskNavigationTree::onResetLocation()
{
    m_companiesTimer.stop();
    if (std::exchange(m_choseWithoutCompanies, false) || m_userHasNavigated)
        return;

    if (m_returnLocation.id == LocationIdentifier::CloudCompany) {
        selectLocationById(LocationIdentifier::CloudCompany, true);
        return;
    }
    if (const Location location = m_returnLocation; !location.path.isEmpty()) {
        selectLocation(location.path, location.id, true);
    } else if (m_params) {
        writeLogInfo("onResetLocation", __LINE__, "start enterDefaultLocation");
        if (fileDialogType() == SaveDialog)
            enterDefaultSaveLocation();
        else
            enterDefaultOpenLocation();
    }
    emit sigInitRecentFilter();
}

void VeskNavigationTree::awaitCompanies()
{
    m_companiesTimer.start(CompaniesDeadlineMs);
}

// A cloud that is slow must not keep the user from their files. Only a company account needs its
// companies for the right choice, so there it is made again when they come.
void VeskNavigationTree::onCompaniesOverdue()
{
    enterStandIn(&VeskNavigationTree::onResetLocation);
    m_choseWithoutCompanies = !isCompanyAccount();
}

void VeskNavigationTree::awaitReply(Step standIn)
{
    m_standIn = standIn;
    m_replyTimer.start(ReplyDeadlineMs);
}

// A stand-in is no place for a repeated choice to return to.
void VeskNavigationTree::enterStandIn(Step choose)
{
    if (m_userHasNavigated)
        return;
    const Location returnLocation = m_returnLocation;
    (this->*choose)();
    m_returnLocation = returnLocation;
    QCoreApplication::instance()->installEventFilter(this);
}

// Whoever picks a file or types a name in a stand-in has taken it for their location.
bool VeskNavigationTree::eventFilter(QObject *watched, QEvent *event)
{
    const bool input =
        event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    if (input && !m_shownLocation.path.isEmpty() && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == window()) {
        m_userHasNavigated = true;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
}

void VeskNavigationTree::onResetCrtPathId()
{
    // The service also signals when it merely gets to know the user who was logged in all along.
    const QString userId = VeskCloudProxy::currentUserId();
    if (std::exchange(m_userId, userId) == userId)
        return;

    m_returnLocation = cloudRoot();
    if (isCompanyInMultiAccount())
        m_returnLocation.id = LocationIdentifier::CloudCompany;
    m_userHasNavigated = false;
    m_choseWithoutCompanies = false;
    m_initialLocationPending = false;
    m_originJumpPending = false;
    m_replyTimer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    awaitCompanies();
}

// As enterDefaultOpenLocation() chooses, without waiting for the cloud, which may still be asked
// to take the dialog elsewhere.
QString VeskNavigationTree::namedOpenFolder(const VeskDialogExProxy &params)
{
    const QString dir = params.value(DialogKey::InitialDir).toString();
    const QString caller = params.value(DialogKey::BusinessFrom).toString();
    if (params.value(DialogKey::CloudAsInitialDir).toBool() || caller.isEmpty()
        || isOpenFileBusinessFrom(caller) || !isAbsolutePath(dir) || isCloudCacheFile(dir)) {
        return {};
    }
    return QDir::cleanPath(dir);
}

void VeskNavigationTree::enterDefaultOpenLocation()
{
    const QString dir = param(DialogKey::InitialDir).toString();
    const QString caller = param(DialogKey::BusinessFrom).toString();
    if (dir.isEmpty() && param(DialogKey::DefaultInitialDir).toBool()) {
        selectLocationById(LocationIdentifier::LocalRootDir, true);
        return;
    }
    if (param(DialogKey::CloudAsInitialDir).toBool() && VeskCloudUtil::isLogined()) {
        enterCloud();
        return;
    }

    if (dir.isEmpty() || caller.isEmpty() || isOpenFileBusinessFrom(caller)) {
        if (deferForLastLocationCheck())
            return;
        const Location last = lastLocation();
        if (last.isCloud())
            selectLocation(last.path, last.id, true);
        else
            deferForFolderCheck([path = last.path] { return stillThere(path); },
                                &VeskNavigationTree::enterOpenLocation);
    } else if (!isCloudCacheFile(dir)) {
        deferForFolderCheck([dir] { return existingFolderOf(dir); },
                            &VeskNavigationTree::enterOpenLocation);
    } else if (!deferForCachedDocument(dir)) {
        enterRecentOrComputer();
    }
}

void VeskNavigationTree::enterOpenLocation(const QString &folder)
{
    if (folder.isEmpty())
        enterRecentOrComputer();
    else
        selectLocation(folder, {}, true);
}

void VeskNavigationTree::enterDefaultSaveLocation()
{
    const QString caller = param(DialogKey::BusinessFrom).toString();
    const bool savesDocument = isSaveFileBusinessFrom(caller);
    const bool callerNamesFolder =
        caller == CallSource::SaveStyleSet
        || (!caller.isEmpty() && !m_initialDir.isEmpty() && !savesDocument);

    if (!callerNamesFolder) {
        const bool firstSave =
            savesDocument && lastLocation().path.isEmpty() && m_lastLocationValid;
        if (param(DialogKey::CloudAsInitialDir).toBool()
            || (firstSave && forceEnterDefaultDialogPath())) {
            enterCloud();
            return;
        }
        if (deferForLastLocationCheck())
            return;
        if (const Location last = lastLocation(); last.isCloud())
            enterSaveLocation(last);
        else
            deferForFolderCheck([path = last.path] { return stillThere(path); },
                                &VeskNavigationTree::enterSaveFolder);
    } else if (!isCloudCacheFile(m_initialDir)) {
        deferForFolderCheck([dir = m_initialDir] { return existingFolderOf(dir); },
                            &VeskNavigationTree::enterSaveFolder);
    } else if (!deferForCachedDocument(m_initialDir)) {
        enterSaveFolder({});
    }
}

void VeskNavigationTree::enterSaveFolder(const QString &folder)
{
    enterSaveLocation({folder.isEmpty() ? orHome(desktopEntryPath()) : folder, {}});
}

void VeskNavigationTree::enterSaveLocation(const Location &start)
{
    if (start.isCloud() || !companyDocNoLandFlag())
        selectLocation(start.path, start.id, true);
    else if (isCompanyInMultiAccount())
        enterCloud();
}

// A folder on a disk that has stopped answering must not keep the window from the user, who may
// go elsewhere meanwhile. One that does not answer in time is passed over as one that has gone.
void VeskNavigationTree::deferForFolderCheck(LocalQueryTask::Query query, FolderStep enter)
{
    const auto enterFolder = [this, enter](const QString &folder) {
        if (!m_userHasNavigated)
            (this->*enter)(folder);
    };
    askOfFolders(
        std::move(query), [enterFolder](const QVariant &folder) { enterFolder(folder.toString()); },
        [enterFolder] { enterFolder({}); });
}

// Asks the cloud where a document of its cache belongs. False when no reply will come.
bool VeskNavigationTree::lookUpCachedDocument(const QString &path, const char *replySlot)
{
    return VeskCloudUtil::isLogined()
           && VeskCloudProxy::instance()->getCloudItemInfoByCachePath(path, this, replySlot);
}

bool VeskNavigationTree::deferForCachedDocument(const QString &path)
{
    if (!lookUpCachedDocument(path, "onGetCloudItemInfoFinished"))
        return false;
    awaitReply(&VeskNavigationTree::selectDefaultLocation);
    return true;
}

void VeskNavigationTree::onGetCloudItemInfoFinished(bool ok,
                                                    const tev::lumo::CloudItemPathInfo &info)
{
    m_replyTimer.stop();
    if (m_userHasNavigated)
        return;
    if (!ok || info.path.empty()) {
        selectDefaultLocation();
        return;
    }
    const Location location = toEntryLocation({fromStdString(info.path), fromStdString(info.ids)},
                                              isCompanyInMultiAccount());
    m_currentLocation = m_returnLocation = location;
    selectLocation(location.path, location.id, true);
    emit sigInitRecentFilter();
}

bool VeskNavigationTree::deferForLastLocationCheck()
{
    m_initialLocationPending = m_lastLocationChecking && lastLocation().isCloud();
    if (m_initialLocationPending)
        awaitReply(&VeskNavigationTree::enterFallbackLocation);
    return m_initialLocationPending;
}

void VeskNavigationTree::enterLastLocation()
{
    if (const Location last = lastLocation(); last.isCloud())
        selectLocation(last.path, last.id, true);
    else
        enterFallbackLocation();
}

// In place of a remembered cloud location.
void VeskNavigationTree::enterFallbackLocation()
{
    if (fileDialogType() == OpenDialog)
        enterRecentOrComputer();
    else if (companyDocNoLandFlag())
        enterCloud();
    else
        enterUserFolder(desktopEntryPath());
}

void VeskNavigationTree::selectDefaultLocation()
{
    if (fileDialogType() == OpenDialog) {
        const QString folder =
            supportLastRecordMemory() ? desktopEntryPath() : documentsEntryPath();
        enterUserFolder(folder);
        m_currentLocation = {orHome(folder), {}};
    } else if (vyn::product::isEnterprise()) {
        if (isPcdOnlyShowCloudTab())
            selectLocationById(LocationIdentifier::CloudCompany, true);
        else
            enterUserFolder(documentsEntryPath());
    } else if (VeskCloudUtil::isLogined() || forceEnterDefaultDialogPath()) {
        enterCloud();
        if (!isCompanyInMultiAccount())
            m_currentLocation = cloudRoot();
    } else {
        selectLocationById(LocationIdentifier::LocalRootDir, true);
        m_currentLocation = {};
    }
}

void VeskNavigationTree::enterCloud()
{
    selectLocationById(isCompanyInMultiAccount() ? LocationIdentifier::CloudCompany
                                                 : LocationIdentifier::CloudRoot,
                       true);
}

void VeskNavigationTree::enterRecentOrComputer()
{
    if (isShowRecentTab())
        selectRecentVisitEntry();
    else
        selectLocationById(LocationIdentifier::LocalRootDir, true);
}

void VeskNavigationTree::selectRecentVisitEntry()
{
    selectLocationById(LocationIdentifier::RecentVisit, true);
    emit sigInitRecentFilter();
}

// The home folder stands in for a folder that does not exist, unless local folders are hidden.
void VeskNavigationTree::enterUserFolder(const QString &entryPath)
{
    if (entryPath.isEmpty() && m_model->containsLocationId(LocationIdentifier::LocalRootDir))
        selectLocation(QDir::homePath(), {}, true);
    else
        selectLocationById(orHome(entryPath), true);
}
