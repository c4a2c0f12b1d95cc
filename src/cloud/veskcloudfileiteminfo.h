#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// What a cloud item stands for, when it is more than a plain file or folder.
namespace CloudVirtualType {
enum : int {
    Ordinary = 0,
    Root = 1,
    PrivateSpace = 2,
    Companies = 3,
    Company = 4,
    Teams = 5,
    Roaming = 6,
    Shares = 7,
    ShareLinks = 8,
    SharedToMe = 9,
    SharedByMe = 10,
    RecycleBin = 11,
    PrivateFolder = 12,
    DeviceFolder = 13,
    Starred = 14,
    // The service's own folders below the user's documents, which are never shown.
    FirstServiceFolder = 17,
    LastServiceFolder = 19,
    Desktop = 20,
    PersonalRecycleBin = 23,
    CompanyFolder = 24,
    CompanySpecialGroup = 25,
};
}

// One cloud file, folder, group or virtual item, as the dispatcher hands it to its callers.
struct VeskCloudFileItemInfo
{
    int isFile = 0;
    int virtualType = CloudVirtualType::Ordinary;
    QString companyId;
    QString groupId;     // the group it is listed under: the linked one for a link
    QString itemGroupId; // the group of the link itself
    QString parentId;
    QString fileId;
    QString itemId;  // "0" for a group's top and for a linked folder
    QString itemKey; // itemId@groupId
    QString taskId;
    QString shareSid;
    QString name;
    QString cachePath;
    QString roamingPath;
    QString originType;
    QString creatorId;
    QString modifierId;
    QString modifierName;
    QString userRole;
    qint64 size = 0;
    QDateTime modifyTime;
    QDateTime uploadStateTime; // shown in place of modifyTime until an upload has succeeded
    int auxState = 0;
    int fileState = 0;
    int memberCount = 0;
    int reservedInt = 0;
    bool isLinkItem = false;
    bool linkFolder = false;
    bool shareFile = false;
    bool spareFlag = false;
    bool starred = false;
    bool sharedToMe = false;
    bool available = true;
    QString reservedText1;
    QString reservedText2;
    qint64 reserved64 = 0;
    QString driveId;
};

// A team, as the reply to a group rename describes it.
struct VeskCloudTeamItemInfo
{
    QString itemKey;
    QString groupId;
    QString name;
    QString reservedLeadingTexts[2];
    QString cachePath;
    QString reservedTexts[5];
    QDateTime modifyTime;
    QDateTime reservedTimes[3];
    int reservedInts[3] = {0, -1, 0};
    bool reservedFlags[4] = {};
};

// A team member, as the reply to a member's removal describes it.
struct VeskCloudMemberItemInfo
{
    QString itemKey;
    QString groupId;
    QString memberId;
    QString reservedTexts[8];
};

struct VeskCloudCompanyItemInfo
{
    QString companyId;
    QString companyName;
};

using VeskCloudFileItemInfoList = QList<VeskCloudFileItemInfo>;
using VeskCloudTeamItemInfoList = QList<VeskCloudTeamItemInfo>;
using VeskCloudMemberItemInfoList = QList<VeskCloudMemberItemInfo>;
using VeskCloudCompanyItemInfoList = QList<VeskCloudCompanyItemInfo>;

// What happened to the items of a change notification.
enum class VeskCloudNotifyType { ItemsRemoved = 0 };

// Makes the records and their lists known to calls by name. The dispatcher does so as it starts.
void registerCloudItemMetaTypes();

Q_DECLARE_METATYPE(VeskCloudFileItemInfo)
Q_DECLARE_METATYPE(VeskCloudTeamItemInfo)
Q_DECLARE_METATYPE(VeskCloudMemberItemInfo)
Q_DECLARE_METATYPE(VeskCloudCompanyItemInfo)
Q_DECLARE_METATYPE(VeskCloudNotifyType)
