#pragma once

// What the source files of VeskCloudProxy share.

#include "cloudconversion.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"

class VDocCenterService;

// Null when the host has no document centre.
VDocCenterService *docCenterService();

// Forgets a request's caller when its reply slot ends.
class VeskCloudProxy::PendingCallGuard final
{
public:
    PendingCallGuard(VeskCloudProxy *proxy, const QString &requestId)
        : m_proxy(proxy)
        , m_requestId(requestId)
    {}
    ~PendingCallGuard() { m_proxy->removePendingCall(m_requestId); }
    Q_DISABLE_COPY_MOVE(PendingCallGuard)

private:
    VeskCloudProxy *const m_proxy;
    const QString m_requestId;
};

// Gives a request that was not sent an id of its own and a failed reply, so that its caller is
// answered in the one way that every failure is.
template <typename Result>
QString VeskCloudProxy::failIfUnsent(const QString &requestId, ReplySlot<Result> reply)
{
    if (!requestId.isEmpty())
        return requestId;
    const QString unsentId = QStringLiteral("unsent-%1").arg(++m_lastSerial);
    callLater(this, [this, reply, unsentId] { (this->*reply)(false, unsentId, Result()); });
    return unsentId;
}
