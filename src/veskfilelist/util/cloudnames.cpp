/*
 * Supplies the translated names of the cloud areas and joins them into two-level display paths.
 * The name functions ask the translator on each call, so their texts follow the language in force
 * at that moment. The path functions are built from the name functions through childCloudPath, so
 * a root and the paths below it cannot drift apart in wording.
 */
#include "cloudnames.h"

#include <QCoreApplication>

namespace VeskFileListUtil {

QString displayPathSeparator()
{
    return QStringLiteral("\\");
}

QString childCloudPath(const QString &parent, const QString &child)
{
    // Neither part is examined: an empty child leaves a trailing backslash.
    return parent + displayPathSeparator() + child;
}

QString myCloudDocumentName()
{
    return QCoreApplication::translate("VeskFileListUtil", "My Cloud Document");
}

QString myCompanyDocumentName()
{
    return QCoreApplication::translate("VeskFileListUtil", "My Company Document");
}

QString cloudTeamName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Cloud Team");
}

QString cloudTeamDocumentName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Cloud Team Document");
}

QString cloudCompanyName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Cloud Company");
}

QString companyWord()
{
    return QCoreApplication::translate("VeskFileListUtil", "company");
}

QString sharesName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Shares");
}

QString sharesToMeName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Shares To Me");
}

QString shareFolderName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Share Folder");
}

QString transferAssistanceName()
{
    return QCoreApplication::translate("VeskFileListUtil", "File Transfer Assistance");
}

QString cloudUDiskName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Cloud UDisk");
}

QString recentVisitName()
{
    return QCoreApplication::translate("VeskFileListUtil", "Recent Visit");
}

QString thisPcName()
{
    return QCoreApplication::translate("VeskFileListUtil", "This PC");
}

QString teamDocumentDisplayPath()
{
    // In English this is "My Cloud Document\Cloud Team Document".
    return childCloudPath(myCloudDocumentName(), cloudTeamDocumentName());
}

QString allSharesDisplayPath()
{
    return childCloudPath(sharesName(),
                          QCoreApplication::translate("VeskFileListUtil", "All Shares"));
}

QString sharesFromMeDisplayPath()
{
    return childCloudPath(sharesName(),
                          QCoreApplication::translate("VeskFileListUtil", "Shares From Me"));
}

QString sharesToMeDisplayPath()
{
    return childCloudPath(sharesName(), sharesToMeName());
}

QString shareFolderDisplayPath()
{
    // The source text differs from the one in shareFolderName(), so the two are looked up and
    // translated separately.
    return childCloudPath(sharesName(),
                          QCoreApplication::translate("VeskFileListUtil", "Share_ShareFolder"));
}

QString myCloudSharesToMeDisplayPath()
{
    // The same last element as in sharesToMeDisplayPath() under another root, which is what lets
    // linkVirtualPathToDisplayPath() move a location from one to the other by its prefix.
    return childCloudPath(myCloudDocumentName(), sharesToMeName());
}

QString companyDisplayPath(const QString &name)
{
    return childCloudPath(cloudCompanyName(), name);
}

} // namespace VeskFileListUtil
