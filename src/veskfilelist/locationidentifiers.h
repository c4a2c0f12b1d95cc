#pragma once

#include <QString>

// The names of the special locations. A navigation entry keeps its own in FilePathRole, and
// requests pass it beside the location's path.
namespace LocationIdentifier {

inline const QString RecentVisit = QStringLiteral(":RecentVisitLocationIdentifier");
inline const QString CloudRoot = QStringLiteral(":CloudRootLocationIdentifier");
inline const QString CloudCompany = QStringLiteral(":CloudCompanyLocationIdentifier");
inline const QString ShareItems = QStringLiteral(":ShareItemsLocationIdentifier");
inline const QString FavoriteItems = QStringLiteral(":FavoriteItemsLocationIdentifier");
inline const QString FixedSeparator = QStringLiteral(":FixedSeparatorIdentifier");
inline const QString RavixPicture = QStringLiteral(":RavixPictureIdentifier");
// The computer page, with the drives.
inline const QString LocalRootDir = QStringLiteral(":FileList_LocalRootDirIdentifier");
// Carried by no entry; the navigation's delegate counts it among the fixed ones.
inline const QString ThisPC = QStringLiteral(":ThisPCLocationIdentifier");
inline const QString Google = QStringLiteral("google");
inline const QString Dropbox = QStringLiteral("dropbox");
inline const QString OtherLocation = QStringLiteral("Other Location");

} // namespace LocationIdentifier
