#pragma once

#include "veskcloudfileiteminfo.h"

#include <cloudservice/records.h>

// The rules by which the service's records become the module's.

// Joins the elements of cloud paths, of names and of keys alike, on every platform.
inline constexpr QLatin1Char CloudPathSeparator('\\');

// The item id of a group's top folder.
inline const QString TopItemId = QStringLiteral("0");

// The group of the items that no listing delivers. It is stored in settings, misspelling and all.
inline const QString VirtualGroupId = QStringLiteral("virutal_item");

// The entry of an item's or a group's extraParam that names its drive.
inline constexpr char DriveIdKey[] = "driveId";

// The words that the service uses for kinds of items and groups.
namespace CloudKind {
inline constexpr char Folder[] = "folder";
inline constexpr char Group[] = "group";
inline constexpr char Link[] = "link";
inline constexpr char LinkFolder[] = "linkfolder";
inline constexpr char ShareFile[] = "sharefile";
inline constexpr char SpecialGroup[] = "special";
inline constexpr char PrivateGroup[] = "private";
inline constexpr char CompanySpecialGroup[] = "corpspecial";
} // namespace CloudKind

// Whether a kind is the given word, ignoring case.
bool isKind(const std::string &kind, const char *word);

inline bool succeeded(bool ok, const VLumoResult &result)
{
    return ok && result.state == tev::lumo::ResultState::Succeeded;
}

// Empty for an absent key.
QString extensionValue(const std::map<std::string, std::string> &values, const std::string &key);

// Only the low 32 bits count. In UTC, since a local time asks the time zone whenever it is
// compared.
QDateTime cloudTime(int64_t seconds);

// Where a finished download lies, from the item of a state push. Empty when the service's name
// for it would lead anywhere but straight into its cache folder.
QString downloadedFilePath(const tev::lumo::CloudItem &item);

QString itemKeyOf(const std::string &itemId, const std::string &groupId);
QString parentKeyOf(const tev::lumo::CloudItem &item);

// Each of these returns whether the record has changed.
bool updateItemKey(VeskCloudFileItemInfo &record);
bool applyCloudItem(VeskCloudFileItemInfo &record, const tev::lumo::CloudItem &item,
                    int auxState = 0);
bool applyLinkInfo(VeskCloudFileItemInfo &record, const tev::lumo::LinkInfo &link);
bool applyGroupInfo(VeskCloudFileItemInfo &record, const tev::lumo::GroupInfo &group);
bool applyCompanyInfo(VeskCloudFileItemInfo &record, const CompanyInfoEntry &company);
