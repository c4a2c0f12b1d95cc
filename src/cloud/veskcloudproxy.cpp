// The dispatcher's wiring, and its books of who waits for which reply.

#include "veskcloudproxy_p.h"

#include "common/featureswitches.h"

#include <brulite/vcoreapplication.h>
#include <cloudservice/vdoccenterservice.h>

#include <algorithm>

// Null while there is no application object, so callers have to check the result.
VDocCenterService *docCenterService()
{
    VCoreApplication *application = VCoreApplication::instance();
    return application ? application->getDocCenterService() : nullptr;
}

// Built at the first call. Nothing that runs inside the constructor may call instance() again,
// because re-entering the initialisation of a static local is undefined behaviour.
VeskCloudProxy *VeskCloudProxy::instance()
{
    static VeskCloudProxy proxy;
    return &proxy;
}

VeskCloudProxy::VeskCloudProxy()
{
    // Comes before initialize(), which makes the connections and sends the first calls, so that
    // the record types are known by name from then on.
    registerCloudItemMetaTypes();
    initialize();
}

void VeskCloudProxy::initialize()
{
    // Downloads take the cloud service's road in both modes.
    VeskCloudSvrProxy *service = VeskCloudSvrProxy::instance();
    connect(service, &VeskCloudSvrProxy::notifyRecentFileStateChanged, this,
            &VeskCloudProxy::recentFileStateChanged);
    // Qt calls slots in the order of connection, so directly connected listeners of
    // recentFileStateChanged hear of a change before the cancels are judged.
    connect(service, &VeskCloudSvrProxy::notifyRecentFileStateChanged, this,
            &VeskCloudProxy::judgeTransferCancels);

    // In document centre mode the login and the action map come from the centre, and the other
    // push events are not connected. If the centre is missing in that mode, readLogin() below is
    // all that remains.
    if (!isDocCenterMode()) {
        connect(service, &VCloudSvrProxy::loginStatusChanged, this,
                &VeskCloudProxy::onLoginStatusChanged);
        connectPushEvents();
        service->asyncCall("getLoginInfo", {});
    } else if (VDocCenterService *centre = docCenterService()) {
        connect(centre, &VDocCenterService::signalLoginStatusChanged, this,
                &VeskCloudProxy::onLoginStatusChanged);
        connect(centre, &VDocCenterService::signalNotifyActionsMapDefault, this,
                &VeskCloudProxy::slot_notifyActionsMapDefault);
        centre->asyncCall("getLoginInfo", {});
    }

    // For a user who is signed in already, no login signal may ever come.
    readLogin();
}

void VeskCloudProxy::connectPushEvents()
{
    using Events = VLumoEventObject;
    const Events *events = VeskCloudSvrProxy::instance()->lumoEventObject();
    if (!events)
        return;
    connect(events, &Events::signal_notifyGroupPropertyChanged, this,
            &VeskCloudProxy::onNotifyGroupPropertyChanged);
    connect(events, &Events::signal_notifyGroupCreation, this,
            &VeskCloudProxy::onNotifyGroupCreation);
    connect(events, &Events::signal_notifyFileCreation, this,
            &VeskCloudProxy::onNotifyFileCreation);
    connect(events, &Events::signal_notifyFileAction, this, &VeskCloudProxy::onNotifyFileAction);
    connect(events, &Events::signal_notifyFileStateChanged, this,
            &VeskCloudProxy::onNotifyFileStateChanged);
    connect(events, &Events::signal_notifyActionsMapDefault, this,
            &VeskCloudProxy::slot_notifyActionsMapDefault);
    connect(events, &Events::signal_notifyFileThumbnail, this,
            &VeskCloudProxy::sig_notifyFileThumbnail);
}

QString VeskCloudProxy::send(const QString &method, QGenericArgument argument,
                             const QString &replySlot)
{
    return VeskCloudSvrProxy::instance()->asynCallEx(method, argument, this, replySlot);
}

// An empty id could not be matched to a reply, so nothing is kept for it. A second registration
// under the same id replaces the first.
void VeskCloudProxy::registerPendingCall(const QString &requestId, QObject *receiver,
                                         const QString &slotName)
{
    if (!requestId.isEmpty())
        m_pendingCalls.insert(requestId, {receiver, slotName});
}

// The entry stays in the books until removePendingCall(). An unknown id gives a default entry, not
// an error.
VeskCloudProxy::PendingCall VeskCloudProxy::pendingCall(const QString &requestId) const
{
    return m_pendingCalls.value(requestId);
}

void VeskCloudProxy::removePendingCall(const QString &requestId)
{
    m_pendingCalls.remove(requestId);
    m_deadlines.settle(requestId);
}

// Whether a reply for the request would still be taken. A request leaves the books with its
// reply, its failure, its deadline or a login change.
bool VeskCloudProxy::isAwaited(const QString &requestId) const
{
    return m_pendingCalls.contains(requestId) || m_pendingItemRequests.contains(requestId)
           || m_drivesAskedFor.contains(requestId);
}

void VeskCloudProxy::registerItemRequest(const QString &requestId, const VeskCloudFileItemPtr &item)
{
    // The book holds the node weakly, so a waiting request does not keep a dropped node alive.
    // Serials start at 1 and rise with each registration, which lets takeItemRequest() tell older
    // replies from newer ones.
    if (!requestId.isEmpty())
        m_pendingItemRequests.insert(requestId, {item, ++m_lastSerial});
}

// The node that a reply is for. Null when it is gone, or a newer reply has overtaken this one.
VeskCloudFileItemPtr VeskCloudProxy::takeItemRequest(const QString &requestId, bool succeeded)
{
    // Taking the entry out means a second reply with the same id finds a null node. Say requests 4
    // and 5 ask for one node: once 5 has succeeded, a late 4 is dropped because 4 is below 5. Had
    // 5 failed, mergedSerial would not have moved and 4 would still count.
    const ItemRequest request = m_pendingItemRequests.take(requestId);
    m_deadlines.settle(requestId);
    VeskCloudFileItemPtr item = request.item.toStrongRef();
    if (!item || request.serial < item->mergedSerial)
        return {};
    if (succeeded)
        item->mergedSerial = request.serial;
    return item;
}

// Queues a call that is dropped if the context dies or the login changes first.
void VeskCloudProxy::callLater(QObject *context, std::function<void()> call)
{
    // Qt discards the queued call when the context is destroyed. The login count is copied now and
    // compared on delivery, so a call queued under count 2 does nothing once the count is 3.
    QMetaObject::invokeMethod(
        context,
        [this, loginCount = m_loginCount, call = std::move(call)] {
            if (loginCount == m_loginCount)
                call();
        },
        Qt::QueuedConnection);
}

void VeskCloudProxy::addNotifyReceiver(QObject *receiver, const QString &slotName)
{
    if (!receiver || slotName.isEmpty())
        return;
    // Leaves at most one entry per receiver. Adding it again replaces its slot and moves it to the
    // end, so it is not notified twice.
    removeNotifyReceiver(receiver);
    m_notifyReceivers.append({receiver, slotName});
}

void VeskCloudProxy::removeNotifyReceiver(QObject *receiver)
{
    // Entries whose receiver is null are swept out along with the one that is leaving. The others
    // keep their order.
    const auto isLeaving = [receiver](const PendingCall &entry) {
        return !entry.receiver || entry.receiver == receiver;
    };
    m_notifyReceivers.erase(
        std::remove_if(m_notifyReceivers.begin(), m_notifyReceivers.end(), isLeaving),
        m_notifyReceivers.end());
}
