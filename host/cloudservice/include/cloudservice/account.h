#pragma once

#include <QString>
#include <QStringList>

// The signed-in user, as the cloud service knows them. Empty while nobody is signed in.
struct VLumoIpcLoginCache
{
    bool logined = false;
    QString userId;
    QString userName;
    QString loginType; // "auto" when the session was restored, else "manual"
    bool autoLogin = false;
    QString companyId;          // "0" for a personal account
    bool companyAccess = false; // the company has an access configuration to ask for
    QString rootFolderPath;     // of the user's cloud documents on the local disk
    QStringList syncFolderPaths;
    QStringList driveFolderPaths;
};

// The company of a company account. Empty for any other.
struct VCompanyInfoCache
{
    QString companyId;
    QString companyName;
};

// The signed-in user, as the document centre knows them.
struct VDocCenterUserInfo
{
    bool logined = false;
    QString userName;
    QString userId;
};
