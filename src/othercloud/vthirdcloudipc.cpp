#include "vthirdcloudipc.h"

#include "cloud/cloudconversion.h"
#include "cloud/ipccall.h"

#include <brulite/jsonhelper.h>
#include <brulite/vcoreapplication.h>
#include <cloudservice/vcloudsvrproxy.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

using namespace V3rdCloud;

namespace {

// Stands for the id of a listing that could not be asked for.
const QString UnsentRequestId = QStringLiteral("unsent");

// JSON numbers are doubles; whatever is no whole, exactly held number counts as no size.
qint64 sizeFrom(const QJsonValue &value)
{
    constexpr double LargestExact = 9007199254740992.0;
    const double number = value.toDouble();
    const bool isSize = number >= 0 && number <= LargestExact && number == std::floor(number);
    return isSize ? qint64(number) : 0;
}

VCloudFileItemInfo itemFrom(const QJsonObject &object)
{
    VCloudFileItemInfo item;
    item.type = object["type"].toString();
    item.fileId = object["fileId"].toString();
    item.name = object["name"].toString();
    item.path = object["path"].toString();
    item.size = sizeFrom(object["size"]);
    item.modifyTm = QDateTime::fromString(object["modifyTm"].toString(), "yyyy-MM-dd hh:mm:ss");
    item.hash = object["hash"].toString();
    item.customSuffix = object["customSuffix"].toString();
    return item;
}

// Nothing for a text that is no listing, which must not pass for an empty folder.
std::optional<QList<VCloudFileItemInfo>> parseListing(const std::string &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!text.empty() && !document.isArray())
        return std::nullopt;

    QList<VCloudFileItemInfo> items;
    const QJsonArray elements = document.array();
    for (const QJsonValue &element : elements) {
        if (const QJsonObject object = element.toObject(); !object.isEmpty())
            items.append(itemFrom(object));
    }
    return items;
}

// The accounts come in the reply's map; a text beside them must at least be JSON.
bool isReadable(const std::string &text)
{
    return text.empty() || !QJsonDocument::fromJson(QByteArray::fromStdString(text)).isNull();
}

} // namespace

VThirdCloudIpc::VThirdCloudIpc()
{
    if (const VCloudSvrProxy *proxy = hostProxy()) {
        connect(proxy->lumoEventObject(), &VLumoEventObject::signal_broadcastEx, this,
                &VThirdCloudIpc::onBroadCastEx);
    }
}

VThirdCloudIpc *VThirdCloudIpc::instance()
{
    static VThirdCloudIpc channel;
    return &channel;
}

VCloudSvrProxy *VThirdCloudIpc::hostProxy()
{
    const VCoreApplication *application = VCoreApplication::instance();
    return application ? application->getCloudSvrProxy() : nullptr;
}

void VThirdCloudIpc::getOtherCloudService()
{
    m_deadlines.settle(m_accountsRequestId);
    const QString requestId =
        sendIpcCall(hostProxy(), "getOtherCloudService", {}, this, "onGetAuthAccounts");
    m_accountsRequestId = requestId.isEmpty() ? UnsentRequestId : requestId;
    awaitReply(m_accountsRequestId, [this, awaited = m_accountsRequestId] {
        if (m_accountsRequestId != awaited)
            return;
        m_accountsRequestId.clear();
        emit notifyAuthAccountsFailed();
    });
}

void VThirdCloudIpc::loadOtherCloudFiles(const QString &svrId, const QString &foldId)
{
    m_deadlines.settle(m_listingRequestId);
    const QString requestId =
        sendIpcCall(hostProxy(), "loadOtherCloudFiles", {{"svrId", svrId}, {"foldId", foldId}},
                    this, "onGetFilesInfoList");
    m_listingRequestId = requestId.isEmpty() ? UnsentRequestId : requestId;

    // A listing that cannot come, or never does, is one that failed, not one that the provider
    // refused.
    awaitReply(m_listingRequestId, [this, awaited = m_listingRequestId] {
        if (m_listingRequestId != awaited)
            return;
        m_listingRequestId.clear();
        emit notifyGetFileListFailed({}, ListFailed);
    });
}

// A request that could not be sent fails at once; one that was sent fails at its deadline.
void VThirdCloudIpc::awaitReply(const QString &requestId, const std::function<void()> &fail)
{
    if (requestId == UnsentRequestId)
        QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
    else
        m_deadlines.arm(requestId, fail);
}

// Whether the reply is the one awaited, which it then no longer is; another is dropped.
bool VThirdCloudIpc::takeReply(QString &awaitedId, const QString &requestId)
{
    if (requestId.isEmpty() || requestId != awaitedId)
        return false;
    awaitedId.clear();
    m_deadlines.settle(requestId);
    return true;
}

void VThirdCloudIpc::onGetAuthAccounts(bool ok, const QString &requestId,
                                       const LumoIpcResult &result)
{
    if (!takeReply(m_accountsRequestId, requestId))
        return;
    if (ok && isReadable(result.resultText))
        emit notifyAuthAccounts(result.resultMap);
    else
        emit notifyAuthAccountsFailed();
}

void VThirdCloudIpc::onBroadCastEx(const QVariant &value)
{
    const QVariantMap event = value.type() == QVariant::Map ? value.toMap() : QVariantMap();
    if (event["action"] != "othercloud")
        return;

    const QString step = event["step"].toString();
    const QString details = event["res"].toString();
    if (step == "login")
        emit thirdCloudLogin(details);
    else if (step == "loginFail")
        emit authFailed();
    else if (step == "logout")
        emit thirdCloudLogout(JsonHelper::convertStringToQJson(details)["source"].toString());
}

void VThirdCloudIpc::onGetFilesInfoList(bool ok, const QString &requestId,
                                        const LumoIpcResult &result)
{
    if (!takeReply(m_listingRequestId, requestId))
        return;

    const QString source = extensionValue(result.resultMap, "source");
    if (!ok || result.resultText == "authError") {
        emit notifyGetFileListFailed(source, AuthError);
        return;
    }

    // The text "listFailed" is one of those that are no listing.
    const auto items = parseListing(result.resultText);
    if (items && succeeded(ok, result))
        emit notifyGetFileList(source, *items);
    else
        emit notifyGetFileListFailed(source, ListFailed);
}
