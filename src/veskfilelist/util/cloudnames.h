#pragma once

#include <QString>

// The translated names of the roots, and the display paths made of them. Cloud areas are
// recognised by these texts, so nothing else translates them.
namespace VeskFileListUtil {

// One backslash, in id paths and display paths alike.
QString displayPathSeparator();
QString childCloudPath(const QString &parent, const QString &child);

QString myCloudDocumentName();
QString myCompanyDocumentName();
QString cloudTeamName();
QString cloudTeamDocumentName();
QString cloudCompanyName();
QString companyWord();
QString sharesName();
QString sharesToMeName();
QString shareFolderName();
QString transferAssistanceName();
QString cloudUDiskName();
QString recentVisitName();
QString thisPcName();

QString teamDocumentDisplayPath();
QString allSharesDisplayPath();
QString sharesFromMeDisplayPath();
QString sharesToMeDisplayPath();
QString shareFolderDisplayPath();
QString myCloudSharesToMeDisplayPath();
QString companyDisplayPath(const QString &name);

} // namespace VeskFileListUtil
