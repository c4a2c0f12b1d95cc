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

// The company of a company account, as twelve texts in the host's order. Empty for any other. A
// module reads only the company id, the eleventh; what the others hold is the host's own, so they
// are named by their place.
struct VCompanyInfoCache
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
    QString text7;
    QString text8;
    QString text9;
    QString text10;
    QString companyId;
    QString text12;
};

// The signed-in user, as the document centre knows them.
struct VDocCenterUserInfo
{
    bool logined = false;
    QString userName;
    QString userId;
};
