#pragma once

#include "cloud/replydeadline.h"
#include "thirdcloudtypes.h"

#include <cloudservice/records.h>

#include <QObject>

#include <map>
#include <string>

class VCloudSvrProxy;

// The browser's channel to the host's cloud service, which holds the other providers' accounts and
// talks to them. It turns replies and sign-in broadcasts into signals. GUI thread only.
class VThirdCloudIpc final : public QObject
{
    Q_OBJECT

public:
    static VThirdCloudIpc *instance();

    // The application's own proxy, not the module's. Null when the host offers none.
    static VCloudSvrProxy *hostProxy();

    // Supersedes the question asked before, whose reply is dropped.
    void getOtherCloudService();

    // Supersedes the listing asked for before, whose reply is dropped.
    void loadOtherCloudFiles(const QString &svrId, const QString &foldId);

signals:
    // Server id -> "source|...|cache path".
    void notifyAuthAccounts(const std::map<std::string, std::string> &accounts);
    // The accounts could not be had: whether a drive is authorised is not known.
    void notifyAuthAccountsFailed();
    // In these two the source is empty when the reply does not name it.
    void notifyGetFileListFailed(const QString &source, V3rdCloud::ErrorPageType type);
    void notifyGetFileList(const QString &source,
                           const QList<V3rdCloud::VCloudFileItemInfo> &items);
    void authFailed();
    void thirdCloudLogout(const QString &source);
    void thirdCloudLogin(const QString &loginJson);

private slots:
    void onGetAuthAccounts(bool ok, const QString &requestId, const LumoIpcResult &result);
    void onBroadCastEx(const QVariant &value);
    void onGetFilesInfoList(bool ok, const QString &requestId, const LumoIpcResult &result);

private:
    VThirdCloudIpc();
    void awaitReply(const QString &requestId, const std::function<void()> &fail);
    bool takeReply(QString &awaitedId, const QString &requestId);

    QString m_accountsRequestId;
    QString m_listingRequestId;
    CloudReply::Deadlines m_deadlines;
};
