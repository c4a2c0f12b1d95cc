#pragma once

#include <cloudservice/vcloudsvrproxy.h>

#include <QVector>

// The module's own connection to the host's cloud service. Beyond its base it republishes three
// push events, and starts the host's automatic login once the host's start-up allows.
class VeskCloudSvrProxy final : public VCloudSvrProxy
{
    Q_OBJECT

public:
    static VeskCloudSvrProxy *instance();

    VLumoIpcLoginCache loginInfo() const;

signals:
    void socketConnected();
    void socketDisconnected();
    void notifyRecentFileStateChanged(const QVector<tev::lumo::CloudItem> &items);

private slots:
    void onLumoInited();
    void onLoginStatusChanged();
    void onThreadTiming();
    void onDelayCheckLumoAutoLogin();

private:
    VeskCloudSvrProxy();

    bool m_eventSignalsWired = false;
};
