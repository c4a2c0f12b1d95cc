#pragma once

#include "backend.h"
#include "router.h"

#include <cloudservice/account.h>
#include <cloudservice/vlumoeventobject.h>

#include <QObject>
#include <QPointer>

#include <memory>

class VCloudSvrProxy;
class VDocCenterService;

namespace cloudservice {

// The one cloud service of the process, behind all proxies. It numbers and logs the requests,
// applies the profile's faults, hands the rest to their handlers and delivers the replies. It
// starts on first use and ends with the application object. GUI thread only.
class Service final : public QObject
{
    Q_OBJECT

public:
    // Where a reply goes.
    struct Caller
    {
        QPointer<QObject> receiver;
        QString slotName;
    };

    // Null when there is no application object.
    static Service *instance();

    // Returns the request's id. Only the records channel names its argument's type; the others have
    // one each: the envelope's map, a QStringList, and the bytes as a std::string.
    static QString send(Channel channel, const QString &method, QGenericArgument argument,
                        const Caller &caller);

    VLumoEventObject *events() { return &m_events; }
    VCloudSvrProxy *applicationProxy();
    VDocCenterService *docCenter();
    Backend &backend();

    VLumoIpcLoginCache loginInfo();
    VCompanyInfoCache companyInfo();
    void setSignedIn(bool signedIn);

    bool isIdle() const;
    void restart();

signals:
    void loginStatusChanged();

private:
    Service();

    void serve(const Handler &handler, const Handler::Work &work, const QString &method,
               const QString &requestId, const Caller &caller);

    Router m_router;
    VLumoEventObject m_events;
    std::unique_ptr<Backend> m_backend;
    VCloudSvrProxy *m_applicationProxy = nullptr;
    VDocCenterService *m_docCenter = nullptr;
    quint64 m_lastRequest = 0;
    bool m_signedInByHand = false;
    VCompanyInfoCache m_company;
};

} // namespace cloudservice
