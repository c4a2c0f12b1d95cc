#pragma once

#include <cloudservice/account.h>
#include <cloudservice/records.h>
#include <cloudservice/vlumoeventobject.h>

#include <QObject>
#include <QString>
#include <QStringList>

// The advertisement that the login window shows.
enum class AdType { None = 0 };

// A connection to the host's cloud service. All proxies of a process share one service and one
// login. GUI thread only.
//
// A request returns its id, or an empty string when nothing was sent. Ids sort in the order of
// sending. Later, never inside the call, the receiver's slot of the given bare name is called once
// with (bool ok, QString requestId, <reply record>): `ok` says whether the request got through, the
// record's `state` whether it was carried out. The receiver may be null, or die before the reply.
class VCloudSvrProxy : public QObject
{
    Q_OBJECT

public:
    explicit VCloudSvrProxy(QObject *parent = nullptr);

    // The argument is a message structure under its unqualified name, as in
    // QGenericArgument("GetInfoListArg", &arg), or a "std::string". It is copied at once.
    QString asynCallEx(const QString &method, QGenericArgument argument,
                       QObject *receiver = nullptr, const QString &slotName = {});

    // The reply record is a VRpcResponse.
    QString asyncCall(const QString &method, const QStringList &arguments,
                      QObject *receiver = nullptr, const QString &slotName = {});

    bool isLogined() const;
    void getUserLoginInfo(VLumoIpcLoginCache *info) const;
    void getUserCompanyInfo(VCompanyInfoCache *info) const;
    bool isCompanyAccountInMultiAccount() const;

    // Shows the login. Its only outcome is loginStatusChanged(), when a user has signed in.
    void login(AdType adType, const QString &source, const QString &position);

    // Whether a stored session has signed the user in.
    bool checkLumoAutoLogin();

    // Authorises another provider's drive. The outcome is a signal_broadcastEx().
    void loginOtherCloud(const QString &source, const QString &service, const QString &mode);

    // Null only when there is no application object.
    VLumoEventObject *lumoEventObject() const;

signals:
    // Once for each proxy, from the event loop after its construction.
    void lumoInited();

    // From the event loop, and only for a real change.
    void loginStatusChanged();
};
