/*
 * Answers questions about the account logged in to the host, and whether a path lies in its
 * special folders. Nothing is stored here: the host's proxies are asked on each call, so an answer
 * can change with the login.
 */
#include "cloudaccount.h"

#include "common/featureswitches.h"
#include "common/paths.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vdomainmgr.h>
#include <vyn/product.h>

#include <QDir>

#include <algorithm>

namespace {

// The host ends the secret folder's name with this, so that it cannot be taken for the user's own.
constexpr char SecretFolderSuffix[] = "6Z2T5LuU";

bool isIntranet()
{
    const VCoreApplication *application = VCoreApplication::instance();
    // Without an application or its domain manager the answer is no.
    const VDomainMgr *domains = application ? application->getDomainMgr() : nullptr;
    return domains && domains->isIntranet();
}

} // namespace

bool isCompanyAccount()
{
    // This mode rules out a company account before the login is looked at.
    if (isDocCenterMode())
        return false;
    const VeskCloudSvrProxy *service = VeskCloudSvrProxy::instance();
    return (service->isLogined() && vyn::product::isEnterprise() && isIntranet())
           || service->isCompanyAccountInMultiAccount();
}

bool companyDocNoLandFlag()
{
    return VeskCloudProxy::instance()->isCompanyDocNoLand();
}

bool isSecretFolderPath(const QString &path)
{
    const VLumoIpcLoginCache info = VeskCloudSvrProxy::instance()->loginInfo();
    // In drive mode the last drive folder is the root, otherwise the account's root folder.
    // Without a root no path counts as secret.
    const bool onDrive = vyn::product::isWin10TevDriveModeOn() && !info.driveFolderPaths.isEmpty();
    const QString root = onDrive ? info.driveFolderPaths.last() : info.rootFolderPath;
    return !root.isEmpty()
           && isWithin(path,
                       QDir(root).filePath(QObject::tr("Secret Folder") + SecretFolderSuffix));
}

bool isInSyncFolder(const QString &path)
{
    const QStringList folders = VeskCloudSvrProxy::instance()->loginInfo().syncFolderPaths;
    // Without sync folders the answer is no.
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString &folder) { return isWithin(path, folder); });
}

bool loginCacheFieldIsZero()
{
    // The id is text, so an empty one does not count as zero.
    return VeskCloudSvrProxy::instance()->loginInfo().companyId == "0";
}
