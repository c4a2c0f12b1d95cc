/*
 * Offers document search and the login on top of VeskCloudSvrProxy and VeskCloudProxy. A search
 * that was sent has its id in m_awaitedSearches and a running deadline; the reply and the deadline
 * both end in onCloudDocSearchFinished(), where the first to come takes the id out and emits the
 * one result. Company groups arrive as JSON text, which the helpers below turn into records before
 * they are emitted.
 */
#include "veskcloudutil.h"

#include "common/featureswitches.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"

#include <brulite/jsonhelper.h>

#include <QJsonArray>
#include <QJsonObject>

using tev::lumo::CloudDocSearchArg;
using tev::lumo::CompanyGroupItem;
using tev::lumo::ResultState;

namespace {

std::string text(const QJsonValue &value)
{
    // A value that is missing or no string gives an empty text.
    return value.toString().toStdString();
}

quint64 number(const QJsonValue &value)
{
    // The detour through a variant accepts a JSON number as well as digits in a string; what can't
    // be converted gives 0.
    return value.toVariant().toULongLong();
}

std::string decimal(const QJsonValue &value)
{
    // A missing id therefore becomes "0" and not an empty text.
    return std::to_string(number(value));
}

CompanyGroupItem companyGroup(const QJsonObject &json)
{
    CompanyGroupItem group;
    group.corpId = decimal(json["corpid"]);
    group.companyName = text(json["company_name"]);
    group.groupId = decimal(json["id"]);
    group.groupName = text(json["name"]);
    group.groupType = text(json["type"]);
    group.isDefault = json["default"].toBool();
    group.defaultType = text(json["default_type"]);
    group.ctime = int64_t(number(json["ctime"]));
    group.mtime = int64_t(number(json["mtime"]));
    group.userRole = text(json["user_role"]);
    group.memberCount = json["member_count"].toInt();

    // Without a creator object the creator fields keep their defaults, so the ids don't turn into
    // "0".
    if (const QJsonValue creator = json["creator"]; creator.isObject()) {
        group.creatorId = decimal(creator["id"]);
        group.creatorName = text(creator["name"]);
        group.creatorAvatar = text(creator["avatar"]);
        group.creatorCorpId = decimal(creator["corpid"]);
    }
    return group;
}

} // namespace

VeskCloudUtil *VeskCloudUtil::instance()
{
    static VeskCloudUtil util;
    return &util;
}

VeskCloudUtil::VeskCloudUtil()
{
    // The dispatcher has to hear of a login change first, or it would drop the loads that this
    // object's listeners have just started for the new user.
    VeskCloudProxy::instance();
    connect(VeskCloudSvrProxy::instance(), &VCloudSvrProxy::loginStatusChanged, this,
            &VeskCloudUtil::loginStatusChanged);
}

bool VeskCloudUtil::isLogined()
{
    return VeskCloudProxy::isLogined();
}

void VeskCloudUtil::login(QObject *receiver, const QString &slotName)
{
    VeskCloudProxy::instance()->login(receiver, slotName);
}

QString VeskCloudUtil::cloudDocSearch(const QString &searchName, int offset, int count,
                                      const QString &exts, const QString &orderBy,
                                      const QString &order)
{
    // The caller gets an empty id, and no cloudDocSearchFinished() follows.
    if (isDocCenterMode())
        return {};
    CloudDocSearchArg arg;
    arg.searchName = searchName.toStdString();
    arg.exts = exts.toStdString();
    arg.orderBy = orderBy.toStdString();
    arg.order = order.toStdString();
    arg.offset = offset;
    arg.count = count;
    const QString requestId = VeskCloudSvrProxy::instance()->asynCallEx(
        "cloudDocSearch", Q_ARG(CloudDocSearchArg, arg), this, "onCloudDocSearchFinished");
    // The id is booked only once the call has returned, so the reply has to come later, through
    // the event loop. The deadline calls the same slot with a failed, blank result.
    if (!requestId.isEmpty()) {
        m_awaitedSearches.insert(requestId);
        m_deadlines.arm(requestId, [this, requestId] {
            onCloudDocSearchFinished(false, requestId, CloudDocSearchResult());
        });
    }
    return requestId;
}

void VeskCloudUtil::onCloudDocSearchFinished(bool ok, const QString &requestId,
                                             const CloudDocSearchResult &result)
{
    // The reply to a search that has run out of time, or the deadline of one that has ended.
    if (!m_awaitedSearches.remove(requestId))
        return;
    m_deadlines.settle(requestId);
    // A call that got no proper answer leaves a blank result, whose state reads as a success.
    CloudDocSearchResult failure;
    failure.state = tev::lumo::ResultState::FailedOnIpc;
    // Only a failed call whose state still reads Succeeded is replaced by FailedOnIpc; a failure
    // with a state of its own is passed on as it is.
    const bool unanswered = !ok && result.state == tev::lumo::ResultState::Succeeded;
    emit cloudDocSearchFinished(requestId, unanswered ? failure : result);
}

void VeskCloudUtil::onCompanyGroupSearchFinish(bool ok, const QString &requestId,
                                               const VRpcResponse &response)
{
    const QJsonObject json =
        ok ? JsonHelper::convertStringToQJson(response.values.value("groupInfos")) : QJsonObject();

    tev::lumo::CompanyGroupSearchResult result;
    // A failed call, unreadable text and an empty object all count as FailedOnRpc, while an object
    // with a total of 0 is a success without groups.
    result.state = json.isEmpty() ? ResultState::FailedOnRpc : ResultState::Succeeded;
    result.total = json["total"].toInt();
    const QJsonArray groups = json["groups"].toArray();
    for (const QJsonValue &group : groups) {
        // Entries that are no objects are skipped, so the list can be shorter than the total.
        if (group.isObject())
            result.groups.push_back(companyGroup(group.toObject()));
    }
    emit companyGroupSearchFinished(requestId, result);
}
