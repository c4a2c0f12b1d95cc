#pragma once

#include <cloudservice/records.h>

#include <QObject>

// The cloud's document search, and the login as the window and the navigation see it.
class VeskCloudUtil final : public QObject
{
    Q_OBJECT

public:
    static VeskCloudUtil *instance();

    static bool isLogined();
    static void login();

    // Returns the request id that cloudDocSearchFinished() will carry; empty when nothing was
    // sent, as in document-centre mode.
    QString cloudDocSearch(const QString &searchName, int offset, int count, const QString &exts,
                           const QString &orderBy, const QString &order);

signals:
    // Also after a failure: the receiver judges the result.
    void cloudDocSearchFinished(const QString &requestId, const CloudDocSearchResult &result);
    void companyGroupSearchFinished(const QString &requestId,
                                    const tev::lumo::CompanyGroupSearchResult &result);
    void loginStatusChanged();

public slots:
    void onCloudDocSearchFinished(bool ok, const QString &requestId,
                                  const CloudDocSearchResult &result);
    void onCompanyGroupSearchFinish(bool ok, const QString &requestId,
                                    const VRpcResponse &response);

private:
    VeskCloudUtil();
};
