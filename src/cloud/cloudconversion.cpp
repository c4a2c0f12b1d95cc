#include "cloudconversion.h"

#include "common/featureswitches.h"
#include "common/paths.h"
#include "veskcloudproxy.h"
#include "veskfilelist/util/localpaths.h"

using tev::lumo::CloudItem;
using tev::lumo::FileState;

namespace {

// Writes a record's fields and remembers whether any of them was different.
class Changes
{
public:
    template <typename Value>
    void set(Value &field, const Value &value)
    {
        if (field == value)
            return;
        field = value;
        m_any = true;
    }

    void set(QString &field, const std::string &utf8) { set(field, QString::fromStdString(utf8)); }
    void rekey(VeskCloudFileItemInfo &record) { m_any |= updateItemKey(record); }
    bool any() const { return m_any; }

private:
    bool m_any = false;
};

bool isReachedThroughLink(const CloudItem &item)
{
    return !item.linkGroupId.empty()
           && QByteArray::fromStdString(item.linkGroupId).toULongLong() != 0;
}

void applyIds(VeskCloudFileItemInfo &record, const CloudItem &item, Changes &changes)
{
    if (isReachedThroughLink(item)) {
        changes.set(record.groupId, item.linkGroupId);
        changes.set(record.itemGroupId, item.groupId);
        changes.set(record.itemId, TopItemId);
    } else {
        changes.set(record.groupId, item.groupId);
        changes.set(record.itemId, isKind(item.type, CloudKind::Group)
                                       ? TopItemId
                                       : QString::fromStdString(item.id));
    }
    changes.set(record.parentId, item.parentId);
    changes.set(record.fileId, item.fileId);
    changes.rekey(record);
}

void applyKind(VeskCloudFileItemInfo &record, const CloudItem &item)
{
    const std::string &kind = item.originType.empty() ? item.type : item.originType;
    record.isFile = VeskCloudProxy::isFolderType(QString::fromStdString(kind)) ? 0 : 1;
    record.linkFolder = isKind(kind, CloudKind::Group) || isKind(kind, CloudKind::LinkFolder);
    record.shareFile = kind == CloudKind::ShareFile;
}

} // namespace

bool isKind(const std::string &kind, const char *word)
{
    return qstricmp(kind.c_str(), word) == 0;
}

QString extensionValue(const std::map<std::string, std::string> &values, const std::string &key)
{
    const auto found = values.find(key);
    return found == values.end() ? QString() : QString::fromStdString(found->second);
}

QDateTime cloudTime(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(quint32(seconds), Qt::UTC);
}

QString downloadedFilePath(const CloudItem &item)
{
    const QString name = QString::fromStdString(item.name);
    if (!isPathElement(name) || item.cache.empty())
        return {};
    return VeskFileListUtil::childPath(QString::fromStdString(item.cache), name);
}

QString itemKeyOf(const std::string &itemId, const std::string &groupId)
{
    return VeskCloudProxy::makeItemKey(QString::fromStdString(itemId),
                                       QString::fromStdString(groupId));
}

QString parentKeyOf(const CloudItem &item)
{
    return itemKeyOf(item.parentId, item.groupId);
}

bool updateItemKey(VeskCloudFileItemInfo &record)
{
    Changes changes;
    changes.set(record.itemKey, VeskCloudProxy::makeItemKey(record.itemId, record.groupId));
    return changes.any();
}

bool applyCloudItem(VeskCloudFileItemInfo &record, const CloudItem &item, int auxState)
{
    Changes changes;
    applyIds(record, item, changes);
    changes.set(record.driveId, extensionValue(item.extraParam, DriveIdKey));
    changes.set(record.taskId, item.taskId);
    changes.set(record.name, item.name);
    changes.set(record.cachePath, item.cache);
    changes.set(record.roamingPath, item.roamingPath);
    changes.set(record.size, qint64(item.size));
    if (item.fileState != FileState::Downloading && item.fileState != FileState::Uploading)
        changes.set(record.modifyTime, cloudTime(item.mtime));
    changes.set(record.fileState, int(item.fileState));
    changes.set(record.auxState, auxState);
    changes.set(record.originType, item.originType);
    applyKind(record, item);
    return changes.any();
}

bool applyLinkInfo(VeskCloudFileItemInfo &record, const tev::lumo::LinkInfo &link)
{
    Changes changes;
    changes.set(record.size, qint64(link.fileInfo.fsize));
    changes.set(record.parentId, TopItemId);
    changes.set(record.name, link.shareName);
    changes.set(record.creatorId, link.creatorId);
    changes.set(record.groupId, link.groupId);
    changes.set(record.modifyTime, cloudTime(link.mtime));
    if (link.shareType == CloudKind::Group) {
        changes.set(record.isFile, 0);
        changes.set(record.itemId, TopItemId);
        changes.set(record.fileId, TopItemId);
        changes.set(record.isLinkItem, true);
        changes.set(record.linkFolder, true);
        changes.set(record.userRole, link.userRole);
        changes.set(record.cachePath, link.cachePath);
    } else {
        changes.set(record.isFile, 1);
        changes.set(record.itemId, link.id);
        changes.set(record.fileId, link.fileInfo.fileId);
        changes.set(record.shareSid, link.fileInfo.sid);
        changes.set(record.modifierId, link.fileInfo.modifierId);
        changes.set(record.modifierName, link.fileInfo.modifierName);
    }
    changes.rekey(record);
    return changes.any();
}

bool applyGroupInfo(VeskCloudFileItemInfo &record, const tev::lumo::GroupInfo &group)
{
    Changes changes;
    changes.set(record.parentId, QStringLiteral("companies"));
    changes.set(record.itemId, TopItemId);
    changes.set(record.groupId, group.id);
    changes.rekey(record);
    changes.set(record.driveId, extensionValue(group.extraParam, DriveIdKey));
    changes.set(record.isLinkItem, true);
    changes.set(record.originType, QString(CloudKind::Group));
    changes.set(record.name, group.name);
    changes.set(record.cachePath, group.cache);
    changes.set(record.creatorId, group.creator_id);
    changes.set(record.userRole, group.userRole);
    changes.set(record.memberCount, int(group.member_count));
    changes.set(record.modifyTime, cloudTime(group.mtime));

    if (record.fileId.isEmpty())
        record.fileId = record.itemId;
    if (group.type == CloudKind::CompanySpecialGroup && !isDocCenterMode())
        record.virtualType = CloudVirtualType::CompanySpecialGroup;
    return changes.any();
}

bool applyCompanyInfo(VeskCloudFileItemInfo &record, const CompanyInfoEntry &company)
{
    Changes changes;
    changes.set(record.virtualType, int(CloudVirtualType::Company));
    changes.set(record.parentId, TopItemId);
    changes.set(record.itemId, isDocCenterMode() ? QStringLiteral("0C") : TopItemId);
    changes.set(record.companyId, company.companyId);
    changes.set(record.itemKey, VeskCloudProxy::makeItemKey(record.itemId, record.companyId));
    changes.set(record.name, company.name);
    changes.set(record.modifyTime, cloudTime(company.mtime));
    return changes.any();
}
