#pragma once

#include "cloud/veskcontentmodelcloudlogic.h"
#include "favoriteorder.h"
#include "veskfilelist/veskfileview/models/veskabstractlocationlistmodel.h"

#include <QTimer>

#include <functional>

class VeskContentModelRecentLogic;

// The rows of the navigation column. The fixed ones follow from the edition, the account and the
// caller's options. Companies come and go with the cloud's answers and the login, and the pinned
// folders, which are always the last section, with the records of the recent-files library.
//
// The rows are never sorted. Each batch of changes ends in one refreshModelAndReSelected().
class VeskLocationListSpecialModel final : public VeskAbstractLocationListModel
{
    Q_OBJECT

public:
    explicit VeskLocationListSpecialModel(QObject *parent = nullptr);

    // The caller's options, which are set before initialize().
    void setShowRecentTab(bool show) { m_showRecent = show; }
    void setShowCloudTab(bool show) { m_showCloud = show; }
    void setShowShareFolderTab(bool show) { m_showShares = show; }
    void setHideLocalTab(bool hide) { m_hideLocal = hide; }
    void setShowFavoriteTab(bool show) { m_showFavorites = show; }
    void setShowCompanyCloudTab(bool show) { m_showCompanies = show; }
    // A JSON object with "BtnName" and "BtnVisible".
    void setRavixPictureButtonParam(const QString &json);

    // Builds the fixed rows and asks for the others. Called once.
    void initialize();

    void reload() override;
    bool isAtItemLimit() const override { return false; }
    bool acceptsRecordKind(int kind) const override { return kind & (LocalMask | CloudMask); }
    bool containsCloudItem(const QString &fileId, const QString &groupId) const override;
    bool containsLocationId(const QString &id) const override;

    // The first row that passes the test, or -1.
    using EntryTest = std::function<bool(const FileInfo &)>;
    int findRow(const EntryTest &test) const;
    int rowOfIdentifier(const QString &identifier) const;

    // No further local folder may be pinned.
    bool isFavoriteFull() const;
    // See FavoriteOrder.
    void addPinnedKey(const QString &key) { m_favorites.addPinnedKey(key); }
    void addUnpinnedKey(const QString &key) { m_favorites.addUnpinnedKey(key); }
    void removeEmptyFavoriteTitle();

signals:
    // The companies are known, or will not be: the time to choose a location.
    void companyInfoRefreshed();
    void refreshModelAndReSelected();
    void companyCreated(const QStringList &companies);
    void companyLocationsCleared();
    void companyEntrancesCleared();
    // The companies could not be listed; those already shown stay.
    void companyListFailed();
    void companySpecialGroupFailed();
    void sig_favoriteItemsLimit();

public slots:
    void onCloudCompanyInfoAccquired(const CompanyInfoList &companies);
    void onCloudCompanyInfoRemoved(const CompanyInfoList &companies);
    void onCloudCompanyCreationNotified(const QStringList &companies);
    void onCloudCompanySpecialGroupArrived(const CompanyGroupInfo &group);

private:
    // vesklocationlistspecialmodel.cpp
    static bool hasCloudLocations();
    static bool isSeparator(const FileInfo &entry);
    void connectSources();
    void appendFixedEntries();
    void appendCloudRootEntry();
    void appendShareEntry();
    void appendLocalEntries();
    void appendRavixPictureEntry();
    void appendOtherCloudEntries();
    void appendSeparator();
    void removeLocalEntries();
    void removeEntries(const QString &identifier);
    void removeEntries(const EntryTest &test);
    void insertEntry(int row, const FileInfo &entry);
    void appendEntry(const FileInfo &entry) { insertEntry(m_rows.size(), entry); }
    void removeSpareSeparators();
    void finishUpdate();

    // vesklocationlistspecialmodel_cloud.cpp
    void startCompanies();
    void requestCompanies();
    bool replaceCompanyEntry(const FileInfo &entry);
    void onCloudLoginStateChanged(bool loggedIn);
    void onCloudDelayedRespondToUserLogin();
    void onCloudDelayedRespondToUserLogout();

    // vesklocationlistspecialmodel_favorites.cpp
    void startFavorites();
    void loadFolderRecords();
    void reloadRecentLocations();
    void onRecentLogicActivated();
    void onRecentRecordsAdded(const FileInfoList &records);
    void onRecentRecordsRemoved(const FileInfoList &records);
    void onCheckIfNeedReload(const FileInfoList &records);
    void mergeReload();
    void mergeFavoriteEntries();
    void storeFavoritePositions() const;

    VeskContentModelCloudLogic *m_cloudLogic = nullptr;
    VeskContentModelRecentLogic *m_recentLogic = nullptr;
    FavoriteOrder m_favorites;
    QTimer m_autoRefreshTimer;
    QTimer m_mergeTimer; // gathers a burst of reports into one merge

    bool m_showRecent = true;
    bool m_showCloud = true;
    bool m_showShares = true;
    bool m_hideLocal = false;
    bool m_showFavorites = true;
    bool m_showCompanies = true;
    bool m_showPictureStore = false;
    QString m_pictureStoreName;
};
