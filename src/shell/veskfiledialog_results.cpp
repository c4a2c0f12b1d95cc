// The results that several flows write, and the memory of where a file was opened.

#include "veskfiledialog.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "common/veskdialogexproxy.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/veskcontentwidget.h"

#include <cloudservice/account.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace DialogKey;
using namespace VeskFileListUtil;

void VeskFileDialog::_writeLocalPathResults(const QStringList &paths)
{
    m_params->setValue(OpenFileNames, paths.first());
    m_params->setValue(LocalBase64FileNames, paths.first().toUtf8().toBase64());
    m_params->setValue(OpenFileNameList, paths);
}

QString VeskFileDialog::_localBatchOpenData() const
{
    const QJsonObject file{{"path", textOption(OpenFileNames)}};
    const QJsonObject data{{"local", QJsonArray{file}}};
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

void VeskFileDialog::_writeCloudGroupResults(const QString &groupId, const DialogLocation &location)
{
    const auto &[path, id] = location;
    const bool companyAccount = isCompanyAccount();
    VCompanyInfoCache company;
    if (companyAccount)
        VeskCloudProxy::getUserCompanyInfo(&company);
    m_params->setValue(CloudGroupIds, groupId);
    m_params->setValue(CompanyId, companyAccount ? company.companyId : trimCompanyVirtualPath(id));
    if (textOption(GetGroupType) != "1")
        return;

    const bool isOwnSpace =
        isMyCloudDocumentPath(path, id) || isCompanySpacePath(path, id, companyAccount);
    m_params->setValue(CloudGroupType, isOwnSpace ? "1" : "0");
    if (const VeskCloudFileItemPtr group =
            VeskCloudProxy::instance()->findCachedItemByKeyParts(rootFileId(), groupId))
        m_params->setValue(CloudGroupName, group->info.name);
}

void VeskFileDialog::_writeDocCenterCloudResults(const QString &fileId, const QString &groupId,
                                                 const QString &idPath)
{
    if (!isDocCenterMode())
        return;

    const QString company = trimCompanyVirtualPath(idPath);
    const bool isGroupTop = fileId.isEmpty() && idPath == companyGroupVirtualPath(company, groupId);
    const QString parentId = isGroupTop ? rootFileId() : fileId;
    const VeskCloudProxy *cloud = VeskCloudProxy::instance();
    VeskCloudFileItemPtr item =
        isGroupTop ? cloud->findCachedItemByKeyParts(rootFileId(), groupId)
                   : cloud->findCachedItem(stripVirtualRootPrefix(company, groupId, idPath));
    if (!item && !groupId.isEmpty())
        item = cloud->findCachedItemByIds(parentId, groupId);

    m_params->setValue(V7CloudParentId, parentId);
    m_params->setValue(V7CloudGroupId, groupId);
    m_params->setValue(V7CloudDriveId, item ? item->info.driveId : QString());
}

// A cloud file's results are written before its download, which may never end.
void VeskFileDialog::_dropOpenResults()
{
    for (const char *key : {OpenFileNames, OpenFileNameList, LocalBase64FileNames, FileSize,
                            CloudFileId, CloudFileIds, CloudFileNames, CloudFilePath, CloudGroupIds,
                            CloudGroupType, CloudGroupName, CompanyId})
        m_params->setValue(key, {});
}

// What a button asked for along with an accept that did not close the window.
void VeskFileDialog::_dropButtonRequests()
{
    m_params->setValue(EnableCloudSync, {});
    m_params->setValue(SetPicEffectTriggered, {});
}

void VeskFileDialog::_saveLastOpenInfo() const
{
    const DialogLocation shown = location();
    const QMap<QString, QString> recentList{{LastLocationKey::Path, recentVisitName()}};
    saveLastLocation(list()->isRecentModelActive() ? recentList : lastLocationRecord(shown),
                     textOption(BusinessFrom));
    _logLastLocation("_saveLastOpenInfo", shown.path);
}

void VeskFileDialog::_logLastLocation(const char *function, const QString &path) const
{
    logInfo(QString("VeskFileDialog::%1 write last memory path reg,businessSource:[%2], "
                    "path:[%3],dialogtype:[%4]")
                .arg(function, textOption(BusinessFrom), path, QString::number(fileDialogType())));
}
