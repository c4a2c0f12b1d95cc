#pragma once

#include "cloud/veskcloudfileiteminfo.h"

#include <QObject>

// One confirmation of a save, or of an open by a typed name, while it waits for the cloud. The
// dispatcher's answers do not say which request they belong to, and some come more than once; so
// each wait has a receiver of its own, which passes on the first answer only.
class PendingSave final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    // The dispatcher calls these two by name.
    void onGetParentCacheFinished(bool ok, const QString &, const VeskCloudFileItemInfo &,
                                  const VeskCloudFileItemInfoList &, bool);
    void slot_notifyCloudFolderBrowseMessageFinished(bool ok, const QString &cachePath);

    void onListingFinished(bool ok);
    void onSecurityTeamChecked();
    void onCompanyAccessAnswered();

signals:
    void answered(bool ok, const QString &cachePath);

private:
    void answer(bool ok, const QString &cachePath = {});

    bool m_answered = false;
};
