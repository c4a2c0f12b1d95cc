/*
 * Builds the statistics events of the file dialogs and hands them to postEvent. Each send method
 * starts from the fields of its own event; the show and click events then pass through
 * fillCommonFields, which adds the account, the caller and the route. The route is worked out from
 * the selected navigation entry, and where that does not settle it, from the path, id and flags
 * last set on the shared record. The setters must therefore run before the send. Code that reads
 * the navigation relies on hasNavigationEntry having been checked first.
 */
#include "veskcollectinfo.h"

#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudsvrproxy.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/module.h"
#include "common/veskdialogexproxy.h"
#include "veskfilelist/fileitemroles.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskfilelistservice.h"

#include <vyn/product.h>

#include <QModelIndex>

using namespace VeskFileListUtil;

namespace {

// The value of a field that does not apply.
constexpr char None[] = "0";

QString yesOrNo(bool yes)
{
    return yes ? "Y" : "N";
}

// Uses the service unchecked, so callers make sure of hasNavigationEntry first. A role without
// data gives an empty string.
QString navigationEntry(int role)
{
    return VeskFileListService::instance()->currentLocationIndex().data(role).toString();
}

QString loginState()
{
    return VeskCloudProxy::isLogined() ? "1" : "0";
}

// Gives "0" when logged out, "1" for a login and "2" for a company account. The company question
// is asked only after a login is certain.
QString accountKind()
{
    const bool company = VeskCloudProxy::isLogined()
                         && VeskCloudSvrProxy::instance()->isCompanyAccountInMultiAccount();
    return company ? "2" : loginState();
}

QString dialogKind()
{
    if (isOpenDirDialog())
        return "selectDir";
    return isSaveDialog() ? "saveAs" : "openFile";
}

// Empty for an entry that does not decide the route.
QString routeOfEntry(const QString &entry)
{
    if (entry == LocationIdentifier::ShareItems)
        return "cloud_share";
    return entry == LocationIdentifier::CloudCompany ? "cloud_company" : QString();
}

QString localRoute(const QString &path)
{
    if (isDesktopPath(path))
        return "system_desktop";
    if (isDocumentsPath(path))
        return "system_documents";
    return path == "/" ? "system_rootdirectory" : "system_other";
}

// The root has to match exactly, while shares and companies match by the start of either the id or
// the path. Shares are tested first and win where both would match.
QString cloudRoute(const QString &path, const QString &id)
{
    if (path == myCloudDocumentName())
        return "cloud_rootdirectory";
    if (id.startsWith(shareVirtualPath()) || path.startsWith(sharesName()))
        return "cloud_share";
    if (id.startsWith(companiesVirtualId()) || path.startsWith(cloudCompanyName())
        || path.startsWith(companyWord()))
        return "cloud_company";
    return "cloud_other";
}

QString overseasLocationItem(const QString &path, const QString &id)
{
    if (isMyCloudDocumentRoot(path, id))
        return "my_cloud_files";
    if (path == LocationIdentifier::LocalRootDir)
        return "this_pc";
    if (isDesktopPathNative(path))
        return "my_desktop";
    return isDocumentsPathNative(path) ? "documents" : "";
}

} // namespace

VeskCollectInfo *VeskCollectInfo::instance()
{
    static VeskCollectInfo record;
    return &record;
}

// The service and its model may not exist yet, so each is tested before the next is used.
bool VeskCollectInfo::hasNavigationEntry()
{
    const VeskFileListService *service = VeskFileListService::instance();
    return service && service->locationListModel() && service->currentLocationIndex().isValid();
}

void VeskCollectInfo::sendShowInfo() const
{
    // savedFileType reads the store without a test of its own, so this return protects it.
    if (!m_params)
        return;
    Fields fields{{"filetype", None}, {"saveas_status", None}};
    if (isSaveDialog()) {
        fields = {{"filetype", savedFileType()},
                  {"saveas_status", forceEnterDefaultDialogPath() ? "true" : "false"}};
    }
    // Adds nothing while no navigation entry is selected; the event then goes out with its two own
    // fields.
    fillCommonFields(fields);
    postEvent("cloud_finderdialog_show", fields);
}

// Unlike the show event, this one is sent even without a store, though then without the common
// fields.
void VeskCollectInfo::sendClickInfo(const QString &operation, const QString &filePath) const
{
    Fields fields{{"operation", operation},
                  {"multiselect_num", "1"},
                  {"is_last", isSaveDialog() ? yesOrNo(m_lastSavePosition) : None},
                  {"is_default", yesOrNo(m_atCurrentLocation)},
                  {"file_type", operation == ClickOperation::Confirm ? suffixOf(filePath) : None}};
    fillCommonFields(fields);
    postEvent("cloud_finderdialog_click", fields);
}

void VeskCollectInfo::sendDriveSelectShowInfo()
{
    postEvent("cloud_commondialog_show", {{"login", loginState()}});
}

void VeskCollectInfo::sendDriveSelectClickInfo() const
{
    if (hasNavigationEntry()) {
        postEvent("cloud_commondialog_click",
                  {{"login", loginState()}, {"route", driveSelectRoute()}});
    }
}

void VeskCollectInfo::sendOverseasPageInfo(const QString &action, const QString &item)
{
    if (vyn::product::isOverseasVersion())
        postEvent("oversea_save_file_page", {{"action", action}, {"item", item}});
}

// The item is worked out in every edition, and the edition test follows in sendOverseasPageInfo. A
// place with no match is sent as an empty item.
void VeskCollectInfo::sendOverseasLocationInfo(const QString &path, const QString &id)
{
    sendOverseasPageInfo("click", overseasLocationItem(path, id));
}

void VeskCollectInfo::fillCommonFields(Fields &fields) const
{
    if (!m_params || !hasNavigationEntry())
        return;

    QString caller = m_params->value(DialogKey::BusinessFrom).toString();
    if (caller.isEmpty())
        caller = isSaveDialog() ? "saveFile" : "FD_Startpage_OpenFile";
    const bool pinned = navigationEntry(LocationPathRole) == LocationIdentifier::FavoriteItems
                        || navigationEntry(FilePathRole) == LocationIdentifier::FavoriteItems;
    // An open or folder dialog whose caller named no start folder reports "default", wherever the
    // user has gone since. A save dialog reports the actual route.
    fields.insert({{"pluginversion", pluginVersion()},
                   {"login", accountKind()},
                   {"app", caller},
                   {"type", dialogKind()},
                   {"route", !isSaveDialog() && startedAtDefault() ? "default" : route()},
                   {"is_frequency", yesOrNo(pinned)}});
}

// A share or company entry outranks the recent page, which outranks the path.
QString VeskCollectInfo::route() const
{
    if (QString route = routeOfEntry(navigationEntry(FilePathRole)); !route.isEmpty())
        return route;
    if (m_recentPage)
        return "recent";
    // An empty id is what marks a place as local. With an id left over from the cloud, "/" would
    // be reported as a cloud route instead of "system_rootdirectory".
    return m_currentId.isEmpty() ? localRoute(m_currentPath)
                                 : cloudRoute(m_currentPath, m_currentId);
}

// The favourites marker means a local favourite under LocationPathRole and a cloud one under
// FilePathRole; the local test comes first. An entry that matches nothing gives an empty route,
// and the event is still sent.
QString VeskCollectInfo::driveSelectRoute() const
{
    const QString entry = navigationEntry(FilePathRole);
    if (navigationEntry(LocationPathRole) == LocationIdentifier::FavoriteItems)
        return "frequency_local";
    if (entry == LocationIdentifier::FavoriteItems)
        return "frequency_cloud";
    if (entry == LocationIdentifier::CloudRoot)
        return m_currentPath == myCloudDocumentName() ? "cloud_rootdirectory" : "cloud_other";
    if (entry == LocationIdentifier::LocalRootDir)
        return localRoute(m_currentPath);
    return routeOfEntry(entry);
}

// The caller named no folder to start in.
bool VeskCollectInfo::startedAtDefault() const
{
    const auto isEmpty = [this](const char *key) {
        return m_params->value(key).toString().isEmpty();
    };
    // A cloud start needs both the folder name and its id: a name with an empty id still counts as
    // the default.
    if (m_params->value(DialogKey::CloudAsInitialDir).toBool())
        return isEmpty(DialogKey::RecordFolderName) || isEmpty(DialogKey::RecordPathId);
    return isEmpty(DialogKey::InitialDir);
}

QString VeskCollectInfo::savedFileType() const
{
    if (!m_params->value(DialogKey::IsSaveAs).toBool())
        return "new";
    return isCloudCacheFile(m_params->value(DialogKey::FilePath).toString()) ? "cloud_saved"
                                                                             : "local_saved";
}
