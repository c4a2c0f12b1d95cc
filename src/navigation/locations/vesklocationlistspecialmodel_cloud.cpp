// The rows that depend on the user's companies and on the login.

#include "vesklocationlistspecialmodel.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudsvrproxy.h"
#include "locationentries.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"

#include <vyn/product.h>

namespace {

// Lets the window finish building itself before a location is chosen.
constexpr int NoCompaniesDelayMs = 50;
constexpr int CloudFavoritesAfterLoginMs = 1000;

bool isCompanyEntry(const FileInfo &entry)
{
    return entry.filePath() == LocationIdentifier::CloudCompany;
}

bool hasKey(const FileInfo &entry, const QString &itemKey)
{
    return entry.details->itemKey.compare(itemKey, Qt::CaseInsensitive) == 0;
}

} // namespace

void VeskLocationListSpecialModel::startCompanies()
{
    if (vyn::product::IsPDFStandAloneVersion() && vyn::product::isEnterprise()
        && !hasCloudLocations()) {
        m_showCompanies = false;
    }
    if (m_showCompanies && VeskContentModelCloudLogic::isLogined()) {
        requestCompanies();
    } else {
        QTimer::singleShot(NoCompaniesDelayMs, this,
                           &VeskLocationListSpecialModel::companyInfoRefreshed);
    }
}

void VeskLocationListSpecialModel::requestCompanies()
{
    m_cloudLogic->loadCloudCompanyList();
    if (!isCompanyAccount())
        return;
    VCompanyInfoCache company;
    VeskCloudSvrProxy::instance()->getUserCompanyInfo(&company);
    if (!company.companyId.isEmpty())
        m_cloudLogic->loadCloudCompanySpecialGroup(company.companyId);
}

// False when there is no row with its key yet.
bool VeskLocationListSpecialModel::replaceCompanyEntry(const FileInfo &entry)
{
    const int row = findRow([&](const FileInfo &old) {
        return isCompanyEntry(old) && old.details->itemKey == entry.details->itemKey;
    });
    return row >= 0 && updateItem(entry, index(row));
}

void VeskLocationListSpecialModel::onCloudCompanyInfoAccquired(const CompanyInfoList &companies)
{
    if (!companies.isEmpty()) {
        // A company account keeps its special group, which is a company row too.
        if (!isCompanyAccount())
            removeEntries(LocationIdentifier::CloudCompany);
        removeLocalEntries();
        // The companies are a section of their own, below the user's own places.
        if (!isCompanyAccount() && !m_rows.isEmpty() && !isSeparator(m_rows.last())
            && !isCompanyEntry(m_rows.last())) {
            appendSeparator();
        }

        QSet<QString> seen;
        for (const CompanyInfo &company : companies) {
            if (!hasCloudLocations() || company.companyId.isEmpty()
                || seen.contains(company.companyId)) {
                continue;
            }
            seen.insert(company.companyId);
            if (const FileInfo entry = LocationEntry::company(company); !replaceCompanyEntry(entry))
                appendEntry(entry);
        }

        appendSeparator();
        appendLocalEntries();
        if (!vyn::product::isEnterprise())
            appendRavixPictureEntry();
    }
    mergeFavoriteEntries();
}

void VeskLocationListSpecialModel::onCloudCompanySpecialGroupArrived(const CompanyGroupInfo &group)
{
    const FileInfo entry = LocationEntry::companySpecialGroup(group);
    if (hasCloudLocations() && !replaceCompanyEntry(entry)) {
        const QString companyKey = VeskFileListUtil::companyVirtualPath(group.companyId);
        const int row = isCompanyAccount()
                            ? rowOfIdentifier(LocationIdentifier::RecentVisit) + 1
                            : findRow([&](const FileInfo &old) { return hasKey(old, companyKey); });
        if (row >= 0)
            insertEntry(row, entry);
    }
    finishUpdate();
}

void VeskLocationListSpecialModel::onCloudCompanyInfoRemoved(const CompanyInfoList &companies)
{
    if (companies.isEmpty())
        return;
    for (const CompanyInfo &company : companies) {
        const QString key = VeskFileListUtil::companyVirtualPath(company.companyId);
        removeEntries(
            [&](const FileInfo &entry) { return isCompanyEntry(entry) && hasKey(entry, key); });
    }

    const auto isCompanyLocation = [](const FileInfo &entry) {
        return isCompanyEntry(entry)
               && !hasKey(entry, VeskFileListUtil::companyRootGroupVirtualPath());
    };
    if (findRow(isCompanyLocation) < 0)
        emit companyLocationsCleared();
    if (findRow(isCompanyEntry) < 0)
        emit companyEntrancesCleared();
    finishUpdate();
    emit companyInfoRefreshed();
}

void VeskLocationListSpecialModel::onCloudCompanyCreationNotified(const QStringList &companies)
{
    emit companyCreated(companies);
}

void VeskLocationListSpecialModel::onCloudLoginStateChanged(bool loggedIn)
{
    if (loggedIn)
        onCloudDelayedRespondToUserLogin();
    else
        onCloudDelayedRespondToUserLogout();
}

void VeskLocationListSpecialModel::onCloudDelayedRespondToUserLogin()
{
    if (isCompanyAccount()) {
        removeEntries(LocationIdentifier::CloudRoot);
        removeEntries(LocationIdentifier::ShareItems);
        finishUpdate();
    }
    requestCompanies();
    if (m_showFavorites) {
        reloadRecentLocations();
        QTimer::singleShot(CloudFavoritesAfterLoginMs, this,
                           &VeskContentModelRecentLogic::loadCloudFavoriteItems);
    }
}

void VeskLocationListSpecialModel::onCloudDelayedRespondToUserLogout()
{
    m_favorites.clear();
    for (int row = 0; row < m_rows.size(); ++row)
        setData(index(row), 0, ReminderCountRole);

    removeEntries(LocationIdentifier::CloudCompany);
    removeLocalEntries();
    if (!isCompanyAccount())
        appendCloudRootEntry();
    appendShareEntry();
    appendSeparator();
    appendLocalEntries();
    appendRavixPictureEntry();

    if (m_showFavorites)
        reloadRecentLocations();
    finishUpdate();
    emit companyInfoRefreshed();
}
