#pragma once

#include <cloudservice/account.h>
#include <cloudservice/records.h>

#include <thrift/TBase.h>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The host's document centre: the second cloud channel, whose messages (namespace pmx) travel as
// bytes. VCoreApplication::getDocCenterService() hands it out in document-centre mode. Request ids,
// receivers and slot names are as for VCloudSvrProxy. GUI thread only.
class VDocCenterService final : public QObject
{
    Q_OBJECT

public:
    explicit VDocCenterService(QObject *parent = nullptr);

    // The argument may be null and is encoded at once. The slot gets (bool ok, QString requestId,
    // std::string bytes), for messages::decode().
    QString call(const QString &method, const apache::thrift::TBase *argument,
                 QObject *receiver = nullptr, const QString &slotName = {});

    // The reply record is a VRpcResponse.
    QString asyncCall(const QString &method, const QStringList &arguments,
                      QObject *receiver = nullptr, const QString &slotName = {});

    bool isLogined() const;
    VDocCenterUserInfo userInfo() const;

signals:
    void signalLoginStatusChanged();
    void signalNotifyActionsMapDefault(const QMap<QString, QString> &actions);
};
