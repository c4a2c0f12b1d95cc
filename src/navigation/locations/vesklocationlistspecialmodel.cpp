#include "vesklocationlistspecialmodel.h"

#include "cloud/cloudaccount.h"
#include "common/featureswitches.h"
#include "locationentries.h"
#include "navigation/locationrules.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"

#include <brulite/features.h>
#include <brulite/jsonhelper.h>
#include <brulite/vcoreapplication.h>
#include <vyn/onlineparams.h>
#include <vyn/product.h>

#include <algorithm>

using Model = VeskLocationListSpecialModel;

namespace {

bool isRecentListOffered()
{
    const VCoreApplication *application = VCoreApplication::instance();
    return application && application->getRecentFilesMaxCount() != 0
           && VeskFileListUtil::fileDialogType() == VeskFileListUtil::OpenDialog
           && VeskFileListUtil::isShowRecentTab();
}

bool isOtherCloudSwitchOn(const QString &key)
{
    QVariant value;
    return vyn::onlineparams::getParam_extra("pc_3rdcloud", key, value) && value.toString() == "on";
}

} // namespace

VeskLocationListSpecialModel::VeskLocationListSpecialModel(QObject *parent)
    : VeskAbstractLocationListModel(parent, nullptr)
{}

void VeskLocationListSpecialModel::setRavixPictureButtonParam(const QString &json)
{
    const QVariantMap button = JsonHelper::convertStringToQJson(json).toVariantMap();
    m_pictureStoreName = button.value("BtnName").toString();
    m_showPictureStore = button.value("BtnVisible").toBool();
}

void VeskLocationListSpecialModel::initialize()
{
    VeskRecentFileProxy *library = VeskRecentFileProxy::instance();
    for (const RecordType type : {LocalFolderRecord, RoamingRecords}) {
        if (!library->isRecordLoaded(type))
            library->loadRecentRecords(type);
    }

    m_cloudLogic = new VeskContentModelCloudLogic(this);
    m_recentLogic = new VeskContentModelRecentLogic(this);
    m_recentLogic->omitIcons();
    connectSources();
    VeskContentModelCloudLogic::updateCompanyDocNoLandFlag();

    appendFixedEntries();
    removeSpareSeparators();
    startCompanies();
    if (m_showFavorites)
        startFavorites();
}

bool VeskLocationListSpecialModel::containsCloudItem(const QString &fileId,
                                                     const QString &groupId) const
{
    return findRow([&](const FileInfo &entry) {
               return isFavoriteEntry(entry) && (entry.kind & CloudMask)
                      && entry.details->favoriteFileId == fileId
                      && entry.details->groupId == groupId;
           })
           >= 0;
}

bool VeskLocationListSpecialModel::containsLocationId(const QString &id) const
{
    const auto sensitivity = id.startsWith('/') ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return findRow([&](const FileInfo &entry) {
               return entry.filePath().compare(id, sensitivity) == 0;
           })
           >= 0;
}

int VeskLocationListSpecialModel::findRow(const EntryTest &test) const
{
    const auto entry = std::find_if(m_rows.cbegin(), m_rows.cend(), test);
    return entry == m_rows.cend() ? -1 : int(entry - m_rows.cbegin());
}

int VeskLocationListSpecialModel::rowOfIdentifier(const QString &identifier) const
{
    return findRow([&](const FileInfo &entry) { return entry.filePath() == identifier; });
}

void VeskLocationListSpecialModel::connectSources()
{
    using Cloud = VeskContentModelCloudLogic;
    connect(m_cloudLogic, &Cloud::loginStateChanged, this, &Model::onCloudLoginStateChanged,
            Qt::QueuedConnection);
    connect(m_cloudLogic, &Cloud::cloudCompanyAdded, this, &Model::onCloudCompanyInfoAccquired);
    connect(m_cloudLogic, &Cloud::cloudCompanyListGetFinished, this, &Model::companyInfoRefreshed);
    connect(m_cloudLogic, &Cloud::cloudCompanyListFailed, this, &Model::companyListFailed);
    connect(m_cloudLogic, &Cloud::cloudCompanySpecialGroupFailed, this,
            &Model::companySpecialGroupFailed);
    connect(m_cloudLogic, &Cloud::cloudCompanySpecialGroupArrived, this,
            &Model::onCloudCompanySpecialGroupArrived);

    using Recent = VeskContentModelRecentLogic;
    connect(m_recentLogic, &Recent::sigRecentRecordsAdded, this, &Model::onRecentRecordsAdded);
    connect(m_recentLogic, &Recent::sigRecentRecordsRemoved, this, &Model::onRecentRecordsRemoved);
    connect(m_recentLogic, &Recent::sigCheckIfNeedReload, this, &Model::onCheckIfNeedReload);
    connect(m_recentLogic, &Recent::sig_favoriteItemsLimit, this, &Model::sig_favoriteItemsLimit);
}

void VeskLocationListSpecialModel::appendFixedEntries()
{
    const bool enterprise = vyn::product::isEnterprise();
    if (m_showRecent && isRecentListOffered())
        appendEntry(LocationEntry::recentVisit());

    const bool personal = !isCompanyAccount() && !(enterprise && isDocCenterMode());
    if (personal || (enterprise && vyn::product::isSupported("IntranetVersion")))
        appendCloudRootEntry();
    if (personal)
        appendShareEntry();
    if (enterprise || (personal && !m_hideLocal))
        appendSeparator();

    appendLocalEntries();
    if (!enterprise) {
        appendRavixPictureEntry();
        appendOtherCloudEntries();
    }
}

void VeskLocationListSpecialModel::appendCloudRootEntry()
{
    const bool offeredElsewhere =
        vyn::product::isEnterprise()
        && (brulite::isSupported(brulite::CloudSyncLoginFeature) || isDocCenterMode());
    if (m_showCloud && hasCloudLocations() && !offeredElsewhere
        && rowOfIdentifier(LocationIdentifier::CloudRoot) < 0) {
        appendEntry(LocationEntry::cloudRoot());
    }
}

void VeskLocationListSpecialModel::appendShareEntry()
{
    if (m_showShares && hasCloudLocations() && !vyn::product::isOverseasVersion()
        && rowOfIdentifier(LocationIdentifier::ShareItems) < 0) {
        appendEntry(LocationEntry::shares());
    }
}

void VeskLocationListSpecialModel::appendLocalEntries()
{
    if (m_hideLocal)
        return;
    appendEntry(LocationEntry::thisPc());
    const QString desktop = desktopEntryPath();
    if (!desktop.isEmpty())
        appendEntry(LocationEntry::desktop(desktop));
    if (const QString documents = documentsEntryPath();
        !documents.isEmpty() && documents != desktop)
        appendEntry(LocationEntry::documents(documents));
}

void VeskLocationListSpecialModel::appendRavixPictureEntry()
{
    if (!m_showPictureStore)
        return;
    appendSeparator();
    appendEntry(LocationEntry::pictureStore(m_pictureStoreName));
}

void VeskLocationListSpecialModel::appendOtherCloudEntries()
{
    if (!vyn::product::isOverseasVersion() || !isOtherCloudSwitchOn("feature_valid"))
        return;
    if (isOtherCloudSwitchOn("google_valid"))
        appendEntry(LocationEntry::google());
    if (isOtherCloudSwitchOn("dropbox_valid"))
        appendEntry(LocationEntry::dropbox());
}

void VeskLocationListSpecialModel::appendSeparator()
{
    if (hasCloudLocations()) {
        appendEntry(LocationEntry::separator(
            int(std::count_if(m_rows.cbegin(), m_rows.cend(), isSeparator))));
    }
}

// Clears the way for rows that belong above the local section.
void VeskLocationListSpecialModel::removeLocalEntries()
{
    removeEntries([](const FileInfo &entry) {
        return (entry.kind & (LocalMask | PictureStoreKind)) || isFavoriteEntry(entry);
    });
    removeSpareSeparators();
}

void VeskLocationListSpecialModel::removeEntries(const QString &identifier)
{
    removeEntries([&](const FileInfo &entry) { return entry.filePath() == identifier; });
}

void VeskLocationListSpecialModel::removeEntries(const EntryTest &test)
{
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (test(m_rows.at(row)))
            removeRow(row);
    }
}

void VeskLocationListSpecialModel::insertEntry(int row, const FileInfo &entry)
{
    beginInsertRows({}, row, row);
    m_rows.insert(row, entry);
    endInsertRows();
}

// A separator stands between two sections: never first, last or beside another.
void VeskLocationListSpecialModel::removeSpareSeparators()
{
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (isSeparator(m_rows.at(row))
            && (row == 0 || row == m_rows.size() - 1 || isSeparator(m_rows.at(row - 1)))) {
            removeRow(row);
        }
    }
}

void VeskLocationListSpecialModel::finishUpdate()
{
    removeSpareSeparators();
    emit refreshModelAndReSelected();
}

bool VeskLocationListSpecialModel::hasCloudLocations()
{
    return vyn::product::isSupported("CloudDocOnline");
}

bool VeskLocationListSpecialModel::isSeparator(const FileInfo &entry)
{
    return entry.filePath() == LocationIdentifier::FixedSeparator;
}
