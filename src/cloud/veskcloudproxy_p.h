#pragma once

// What the source files of VeskCloudProxy share.

#include "cloudconversion.h"
#include "veskcloudproxy.h"
#include "veskcloudsvrproxy.h"

#include <QScopedValueRollback>

class VDocCenterService;

// Null when the host has no document centre.
VDocCenterService *docCenterService();

// The local files of the document centre's records that came without a modification time.
QStringList recentRecordsWithoutTime(const std::vector<pmx::RecentFileItem> &records);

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

// Makes sure that a request's reply slot runs: with the reply, with a failure at once when the
// request could not be sent, or with a failure when the reply is late. Either failure takes the
// request out of the books, as its own failed reply would, so that a reply coming after it is
// dropped like one that has been superseded.
template <typename Result>
QString VeskCloudProxy::awaitReply(const QString &requestId, ReplySlot<Result> reply)
{
    if (requestId.isEmpty()) {
        const QString unsentId = QStringLiteral("unsent-%1").arg(++m_lastSerial);
        callLater(this, [this, reply, unsentId] { (this->*reply)(false, unsentId, Result()); });
        return unsentId;
    }
    m_deadlines.arm(requestId, [this, reply, requestId] {
        if (!isAwaited(requestId))
            return;
        const QScopedValueRollback<bool> answering(m_answeringDeadline, true);
        (this->*reply)(false, requestId, Result());
    });
    return requestId;
}

template <typename Result>
void VeskCloudProxy::publishFailureOf(bool ok, const QString &requestId, const Result &result)
{
    const PendingCallGuard guard(this, requestId);
    if (!succeeded(ok, result))
        onPublishBooleanResult(requestId, false);
}
