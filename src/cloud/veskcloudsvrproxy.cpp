/*
 * Gives the module one shared connection to the host's cloud service. The constructor waits for
 * lumoInited before the push events are wired, and queues the automatic login check when there is
 * no start-up timing left to wait for. A login change leads back into loginInfo(), which is called
 * there for its effect on the host and not for its result.
 */
#include "veskcloudsvrproxy.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vthreadtiming.h>

#include <utility>

VeskCloudSvrProxy *VeskCloudSvrProxy::instance()
{
    static VeskCloudSvrProxy proxy;
    return &proxy;
}

VeskCloudSvrProxy::VeskCloudSvrProxy()
{
    connect(this, &VCloudSvrProxy::lumoInited, this, &VeskCloudSvrProxy::onLumoInited);

    const VCoreApplication *application = VCoreApplication::instance();
    const VThreadTiming *timing = application ? application->getThreadTiming() : nullptr;
    // Queued, so that the check runs from the event loop, after instance() has finished
    // constructing the object.
    if (!timing || timing->isThreadTimingFinished())
        QMetaObject::invokeMethod(this, &VeskCloudSvrProxy::onThreadTiming, Qt::QueuedConnection);
}

VLumoIpcLoginCache VeskCloudSvrProxy::loginInfo() const
{
    VLumoIpcLoginCache info;
    getUserLoginInfo(&info);
    return info;
}

void VeskCloudSvrProxy::onLumoInited()
{
    // Only the first call sees false here; wiring again on a repeated lumoInited would emit each
    // event twice.
    if (std::exchange(m_eventSignalsWired, true))
        return;
    connect(this, &VCloudSvrProxy::loginStatusChanged, this,
            &VeskCloudSvrProxy::onLoginStatusChanged);

    const VLumoEventObject *events = lumoEventObject();
    connect(events, &VLumoEventObject::SocketConnected, this, &VeskCloudSvrProxy::socketConnected);
    connect(events, &VLumoEventObject::SocketDisConnected, this,
            &VeskCloudSvrProxy::socketDisconnected);
    connect(events, &VLumoEventObject::signal_notifyRecentFileStateChanged, this,
            &VeskCloudSvrProxy::notifyRecentFileStateChanged);
}

void VeskCloudSvrProxy::onLoginStatusChanged()
{
    // Being asked is what makes the host refresh its login information.
    loginInfo();
}

void VeskCloudSvrProxy::onThreadTiming()
{
    checkLumoAutoLogin();
}

void VeskCloudSvrProxy::onDelayCheckLumoAutoLogin()
{
    checkLumoAutoLogin();
}
