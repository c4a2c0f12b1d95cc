/*
 * Registers the cloud records, their list aliases and the notification type with Qt under the very
 * names written in slot signatures, since queued calls and calls by name look up their argument
 * types by that text.
 */
#include "veskcloudfileiteminfo.h"

void registerCloudItemMetaTypes()
{
    qRegisterMetaType<VeskCloudFileItemInfo>("VeskCloudFileItemInfo");
    qRegisterMetaType<VeskCloudFileItemInfoList>("VeskCloudFileItemInfoList");
    qRegisterMetaType<VeskCloudCompanyItemInfo>("VeskCloudCompanyItemInfo");
    qRegisterMetaType<VeskCloudCompanyItemInfoList>("VeskCloudCompanyItemInfoList");
    qRegisterMetaType<VeskCloudTeamItemInfo>("VeskCloudTeamItemInfo");
    qRegisterMetaType<VeskCloudTeamItemInfoList>("VeskCloudTeamItemInfoList");
    qRegisterMetaType<VeskCloudMemberItemInfo>("VeskCloudMemberItemInfo");
    qRegisterMetaType<VeskCloudMemberItemInfoList>("VeskCloudMemberItemInfoList");
    qRegisterMetaType<VeskCloudNotifyType>("VeskCloudNotifyType");
}
