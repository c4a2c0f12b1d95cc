// The second channel, on which messages travel as bytes. Bytes that do not decode are a failure.

#include "veskcloudproxy_p.h"

#include "common/featureswitches.h"
#include "veskfilelist/util/localfiletimes.h"

#include <cloudservice/vdoccenterservice.h>
#include <messages/codec.h>

using tev::lumo::GroupInfo;

namespace {

// Folds three failures into one empty optional: a call that failed, bytes that do not decode, and
// a decoded result whose state is not Succeeded. Callers need to test only the optional, and the
// bytes are not decoded at all when ok is false.
template <typename Result>
std::optional<Result> successfulResult(bool ok, const std::string &bytes)
{
    std::optional<Result> result = ok ? messages::decode<Result>(bytes) : std::nullopt;
    if (result && result->state != pmx::ResultState::Succeeded)
        result.reset();
    return result;
}

bool hasDriveRights(const GroupInfo &group)
{
    return group.type == "normal" || group.type == CloudKind::PrivateGroup || group.type == "dept";
}

} // namespace

// False means that there is no service, nothing was registered and the slot will not be called, so
// the caller has to deal with it at once. True means that the caller is registered.
bool VeskCloudProxy::getRecentRecordList(QObject *receiver, const QString &slotName)
{
    VDocCenterService *centre = docCenterService();
    if (!centre)
        return false;
    const pmx::GetRecentRecordListArg arg;
    const QString requestId =
        centre->call("getRecentRecordList", &arg, this, "onGetRecentRecordListFinished");
    registerPendingCall(awaitReply(requestId, &VeskCloudProxy::onGetRecentRecordListFinished),
                        receiver, slotName);
    return true;
}

void VeskCloudProxy::onGetRecentRecordListFinished(bool ok, const QString &requestId,
                                                   const std::string &bytes)
{
    const PendingCallGuard guard(this, requestId);
    const auto result = successfulResult<pmx::GetRecentRecordListResult>(ok, bytes);
    FileInfoList records;
    if (result) {
        for (const pmx::RecentFileItem &record : result->recordList)
            records.append(recentRecordToFileInfo(record));
        LocalFileTimes::instance()->lookUp(recentRecordsWithoutTime(result->recordList));
    }
    // A success without records is still a success: the slot gets true and an empty list, and
    // false only when the result itself is missing.
    publishFileInfoList(requestId, result.has_value(), records);
}

void VeskCloudProxy::requestDrivePermissions(const std::vector<GroupInfo> &groups)
{
    VDocCenterService *centre = docCenterService();
    if (!centre || !isDocCenterMode())
        return;

    pmx::GetGroupPermissionArg arg;
    for (const GroupInfo &group : groups) {
        const auto drive = group.extraParam.find(DriveIdKey);
        // A group of another type, or one without a drive id, is left out, so its permissions are
        // never asked for here.
        if (hasDriveRights(group) && drive != group.extraParam.end())
            arg.driveIds.push_back(drive->second);
    }
    if (arg.driveIds.empty())
        return;
    const QString requestId =
        centre->call("getGroupPermission", &arg, this, "onGetGroupPermission");
    // The drives are kept with the request because the reply may omit some of them, and their old
    // entries must go as well.
    if (!requestId.isEmpty())
        m_drivesAskedFor.insert(awaitReply(requestId, &VeskCloudProxy::onGetGroupPermission),
                                arg.driveIds);
}

// A drive without an entry counts as writable, so a reply must leave the other drives' alone.
void VeskCloudProxy::onGetGroupPermission(bool ok, const QString &requestId,
                                          const std::string &bytes)
{
    const std::vector<std::string> askedFor = m_drivesAskedFor.take(requestId);
    m_deadlines.settle(requestId);
    const auto result = successfulResult<pmx::GetGroupPermissionResult>(ok, bytes);
    // A failed reply changes nothing, so earlier permissions stay in force.
    if (askedFor.empty() || !result)
        return;

    // All drives asked for are cleared before the new entries go in. Asked for A and B and told
    // only about A, the map gets A's new rights, loses B's old ones, and keeps those of a drive C.
    for (const std::string &driveId : askedFor)
        m_drivePermissions.remove(QString::fromStdString(driveId));
    for (const pmx::GroupPermissionItem &rights : result->permInfos) {
        if (!rights.driveId.empty())
            m_drivePermissions.insert(QString::fromStdString(rights.driveId), rights);
    }
}
