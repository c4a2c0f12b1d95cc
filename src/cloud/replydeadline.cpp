#include "replydeadline.h"

#include "veskcloudsvrproxy.h"

#include <QTimer>

#include <algorithm>

namespace CloudReply {

namespace {

// Long enough for a slow listing of a large folder on a poor network.
constexpr std::chrono::milliseconds DefaultTimeout(30'000);

} // namespace

std::chrono::milliseconds timeout()
{
    const std::chrono::milliseconds hostLimit(VeskCloudSvrProxy::instance()->replyTimeoutMs());
    return hostLimit.count() > 0 ? std::min(hostLimit, DefaultTimeout) : DefaultTimeout;
}

void armDeadline(QObject *context, std::function<void()> expire)
{
    QTimer::singleShot(timeout(), context, std::move(expire));
}

} // namespace CloudReply
