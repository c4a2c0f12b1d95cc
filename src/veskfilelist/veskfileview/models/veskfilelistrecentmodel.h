#pragma once

#include "veskabstractlistcontentmodel.h"

#include <QMap>
#include <QTimer>

class VeskContentModelCloudLogic;
class VeskContentModelRecentLogic;

// Why the recent list does not roam.
enum CloudSyncState : int {
    CloudSyncUnannounced = -1,
    CloudSyncLoggedOut = 6,
    CloudSyncOffline = 7,
};

// The model of the recent-files page: the pinned files, then the others, the last used first.
//
// A reload brings records only. The title rows of the time groups are put among them when the
// roaming update has ended or a record has changed. A title row has the end of its span for an
// access time, which is what keeps it above its records in every sort.
class VeskFileListRecentModel final : public VeskAbstractListContentModel
{
    Q_OBJECT

public:
    enum TimeGroupType : int {
        RecentGroup, // its title is hidden; it holds what is dated tomorrow
        TodayGroup,
        YesterdayGroup,
        WithinSevenDaysGroup,
        EarlierThisMonthGroup,
        LastMonthGroup,
        MonthBeforeLastGroup,
        MoreEarlyGroup,
    };
    Q_ENUM(TimeGroupType)

    struct TimeGroupInfo
    {
        TimeGroupType type = RecentGroup;
        QString title;
        QDateTime start; // the group holds what was used before this
        int itemCount = 0;
    };

    VeskFileListRecentModel(QObject *parent, provider::VeskViewConfigProvider *provider);

    // Never null.
    VeskContentModelRecentLogic *recentLogic() const { return m_recentLogic; }
    VeskContentModelCloudLogic *cloudLogic() const { return m_cloudLogic; }

    // From the next reload on.
    void setExcludeCloudFiles(bool exclude) { m_excludeCloudFiles = exclude; }
    // As reload(), but without asking for a roaming update.
    void reloadRecords();
    void refreshRoamingRecords(bool first, bool second);

    // The group of a record that was last used on that day.
    static TimeGroupInfo timeGroupOf(QDate day, QDate today);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void reload() override;
    bool isAtItemLimit() const override;
    void clearItems() override;
    int itemCount() const override;
    int leadingGroupCount() const override { return 1; }
    int timeGroupCount() const override { return m_groups.size(); }
    int groupValue(int group) const override;
    // Removes the title rows. The caller resets the model around it.
    void rebuildGroups() override;
    void announceState() override;
    QString title() const override;
    bool acceptsRoleValue(int role, const QVariant &value) const override;
    bool acceptsRecordKind(int kind) const override { return kind & FileMask; }

signals:
    // Never with an empty list.
    void currentItemsReloaded(const FileInfoList &items);
    void roamingSyncStatusChanged(CloudSyncState state);
    // The groups that have just got a title row.
    void recentGroupChanged(const QMap<VeskFileListRecentModel::TimeGroupType, bool> &groups);

private:
    void onRecentLogicActivated();
    void onLoginStateChanged(bool loggedIn);
    void onRespondToUserLogout();
    void onSelfRespondToRoamingSyncStatus(CloudSyncState state);
    void onLocalItemsArrivalWaitTimeout();
    void onRecentItemsArriveInform(int kindMask);
    void onRecentItemsFetchEndStatusInform(bool ended, bool fetching);
    void onRecentItemsAppendLastLocals();
    void onRecentItemChanged(const FileInfoList &items, const QList<int> &roles);
    void onRefreshRecordList(const FileInfoList &items);

    void requestRoamingUpdate();
    void replaceRows(const FileInfoList &items);
    void appendLocalRecordsInWindow(const QDateTime &since);
    int recordCount() const;

    // veskfilelistrecentmodel_groups.cpp
    void buildTimeGroups();
    void insertGroupHeader(const TimeGroupInfo &group);
    bool assignGroups();
    void pruneGroups();

    VeskContentModelRecentLogic *const m_recentLogic;
    VeskContentModelCloudLogic *const m_cloudLogic;
    QTimer m_localRecordsWaitTimer;
    QMap<TimeGroupType, TimeGroupInfo> m_groups; // those that have a title row
    CloudSyncState m_roamingSyncState = CloudSyncUnannounced;
    bool m_cloudOffline = false;
    bool m_excludeCloudFiles = false;
};

Q_DECLARE_METATYPE(CloudSyncState)
