#pragma once

#include <QString>

// A cloud location is two parallel strings, both separated by backslashes: a display path of
// translated names and an id path of node keys. A key is "item@group", "0@group" for a group,
// "0C@company" for a company of the document centre, or "word@virutal_item" for a node that has no
// cloud item. Neither path may pass through QDir or QFileInfo.
namespace VeskFileListUtil {

QString myCloudVirtualId();
QString sysDialogVirtualPath();
QString companiesVirtualId();
QString companySpecialGroupVirtualPath();
QString companyRootGroupVirtualPath();
QString shareVirtualPath();
QString shareFolderVirtualPath();
QString transferVirtualId();
QString rootFileId();

QString favoriteItemsLocationIdentifier();
QString localRootDirIdentifier();
bool isFavoriteItemsLocation(const QString &a, const QString &b);

QString companyVirtualPath(const QString &companyId);
QString companyGroupVirtualPath(const QString &companyId, const QString &groupId);
// As companyGroupVirtualPath(), but with "0@" for the company in every mode.
QString companySubGroupVirtualPath(const QString &companyId, const QString &groupId);
QString companyChildVirtualPath(const QString &node);
QString joinHashKey(const QString &a, const QString &b);

// The id of the company, or of the special group, that an id path lies in.
QString trimCompanyVirtualPath(const QString &idPath);
// The first element below the teams or the companies. Elsewhere an id path comes back unchanged
// and a display path gives an empty text.
QString groupNodeOfVirtualPath(const QString &idPath);
QString groupNodeOfDisplayPath(const QString &displayPath);
// All that lies below the teams or the companies.
QString stripGroupRootPrefix(const QString &idPath);
// All that lies below one group of a company.
QString stripVirtualRootPrefix(const QString &companyId, const QString &groupId,
                               const QString &idPath);
// A team's or a company's display path as the user is shown it.
QString teamCompanyDisplayPath(const QString &displayPath);
// Turns a stored location into the one that is shown.
void virtualPathToDisplayPath(QString &displayPath, QString &idPath);
// Moves a link's location from below the user's documents to below the shares, if it is one.
bool linkVirtualPathToDisplayPath(QString &displayPath, QString &idPath);
// Splits the last element at its "@".
bool splitVirtualNode(const QString &idPath, QString &first, QString &second);
// One of CloudState.
int toFileState(int state);

bool isCloudLocation(const QString &displayPath, const QString &idPath);
bool isMyCloudDocumentRoot(const QString &displayPath, const QString &idPath);
bool isMyCloudDocumentPath(const QString &displayPath, const QString &idPath);
bool isSharesRoot(const QString &displayPath, const QString &idPath);
bool isCompanyPath(const QString &displayPath, const QString &idPath);
bool isTeamPath(const QString &displayPath, const QString &idPath);
bool isCompanyOrTeamPath(const QString &displayPath, const QString &idPath);
bool isTransferAssistancePath(const QString &displayPath, const QString &idPath);
bool isTeamRootPath(const QString &displayPath, const QString &idPath, bool team);
bool isCompanySpacePath(const QString &displayPath, const QString &idPath, bool companyAccount);
bool isSysDialogVirtualPath(const QString &idPath);
// The intranet's list of teams, which holds the teams' groups and nothing else.
bool isTeamListPath(const QString &idPath);
bool isSharesToMePath(const QString &displayPath);

} // namespace VeskFileListUtil
