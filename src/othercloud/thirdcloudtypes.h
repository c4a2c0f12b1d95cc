#pragma once

#include <QDateTime>
#include <QString>

namespace V3rdCloud {

enum ErrorPageType {
    ListFailed = 0, // trying again may help
    AuthError = 1   // the user must authorise again
};

inline constexpr char Dropbox[] = "dropbox";
inline constexpr char Google[] = "google";

inline constexpr char FolderType[] = "folder";

// The name under which the root stands in the folder history.
inline constexpr char RootName[] = "/";

// One entry of a provider's folder.
struct VCloudFileItemInfo
{
    QString type;
    QString fileId;
    QString name;
    QString path; // on the provider's drive: it looks local, but is not
    qint64 size = 0;
    QDateTime modifyTm;
    QString hash;
    QString customSuffix; // a second suffix, for documents whose name has none
};

// The keys of the map in which the browser hands over the user's choice.
namespace SelectionKey {
inline constexpr char FileName[] = "fileName";
inline constexpr char FileSize[] = "fileSize";
inline constexpr char FilePath[] = "filePath";
inline constexpr char FileId[] = "fileId";
inline constexpr char TargetPath[] = "targetPath";
inline constexpr char FolderId[] = "folderId";
} // namespace SelectionKey

} // namespace V3rdCloud
