#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// The kind of a record. Whatever takes one also takes a union of them.
enum RecordType : int {
    NoRecord = 0,
    LocalFolderRecord = 1, // a folder that the user has pinned
    LocalFileRecord = 2,
    CloudFolderRecord = 4,
    CloudFileRecord = 8,
    RoamingFolderRecord = 16, // a cloud folder that the user has pinned
    RoamingFileRecord = 32,
    FavoriteRecord = 64,
    OtherFileRecord = 128,

    RoamingRecords = RoamingFolderRecord | RoamingFileRecord,
    FolderLikeRecords = LocalFolderRecord | CloudFolderRecord | RoamingFolderRecord,
    FileLikeRecords =
        LocalFileRecord | CloudFileRecord | RoamingFileRecord | FavoriteRecord | OtherFileRecord,
};

// The fields of a record that is added or updated. GetRecordParamKey() gives their keys.
enum class RecordParamKey : int {
    AppType = 0,
    Path = 1,
    FileName = 2,
    Size = 3,
    Type = 4,
    ItemKey = 5,
    FileId = 6,
    AccessTime = 7,
    Exists = 8,
    Fixed = 9,
    ConflictState = 10,
    UserChosen = 11,
    Starred = 16,
    FixedTime = 18,
    Roaming = 19,
};

enum class WorkMode : int { Normal = 0 };

// One recently used file, or one pinned folder.
struct RecordInfo
{
    RecordType type = NoRecord;
    QString appType;
    QString fileName;
    QString aliasName;
    QString filePath;    // the folder, as the Path column shows it
    QString fileAbsPath; // the identity of a local record; a cloud file's local copy
    QString fileOriginTerm;
    QString fileLastModifyTerm;
    QString curDeviceId;
    QString curDeviceType;
    QString originalDevId;
    QString originalDevName;
    QString originalDevType;
    QString fileLastOperationType;
    qint64 fileSize = 0;
    QDateTime fileAccessTime;
    bool isFixed = false;
    QDateTime fixedTime;
    bool isNetworkFile = false;
    bool isExist = true;
    bool isAliasTranslated = false;
    bool isStarTaged = false;
    QString fileId; // the identity of a cloud record; a folder's is its id path
    QString groupId;
    QString roamingId;
    QString taskId;
    QString favoriteId;
    QString favoriteFileId;
    qint64 roamingFileSize = 0;
    QString cloudPath; // the display path of a folder, or of the one that holds a file
    QString cloudRoamingPath;
    qint64 cloudVersion = 0; // 0: the roaming file has never reached the cloud
    QString lastUserId;
    qint64 modifyTime = 0; // seconds since 1970; 0 when not set
    int fileState = 0;
    QString recentPos; // a decimal number
    QString orderKey;
    QString fileSrcType; // "roaming", "group" or anything else
    QString originFileType;
    int conflictState = 0;
    QMap<QString, QString> extendMap;
};

using RecordInfoList = QList<RecordInfo>;

Q_DECLARE_METATYPE(RecordType)
Q_DECLARE_METATYPE(RecordInfo)
