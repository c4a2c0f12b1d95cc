#pragma once

#include "replydeadline.h"

#include <cloudservice/records.h>

#include <QObject>
#include <QSet>

// The cloud's document search, and the login as the window and the navigation see it.
class VeskCloudUtil final : public QObject
{
    Q_OBJECT

public:
    static VeskCloudUtil *instance();

    static bool isLogined();
    // The receiver's slot is answered (bool ok) only when the login could not be done.
    static void login(QObject *receiver = nullptr, const QString &slotName = {});

    // Returns the request id that cloudDocSearchFinished() will carry; empty when nothing was
    // sent, as in document-centre mode.
    QString cloudDocSearch(const QString &searchName, int offset, int count, const QString &exts,
                           const QString &orderBy, const QString &order);

signals:
    // Once a search: also after a failure, and when the reply is late. The receiver judges the
    // result.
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

    QSet<QString> m_awaitedSearches;
    CloudReply::Deadlines m_deadlines;
};
