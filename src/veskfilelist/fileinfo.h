#pragma once

#include "fileitemroles.h"
#include "lazyshared.h"

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

// The values of FileInfo::kind, and the masks that it is tested with.
enum FileItemKind : int {
    NoKind = 0, // a title row or a separator
    LocalFolderKind = 1,
    LocalFileKind = 2,
    CloudFolderKind = 4,
    CloudFileKind = 8,
    SpecialLocationKind = 16, // a folder-like entry of the navigation list
    PictureStoreKind = 64,

    LocalMask = LocalFolderKind | LocalFileKind,
    CloudMask = CloudFolderKind | CloudFileKind,
    FileMask = LocalFileKind | CloudFileKind,
    FolderLikeMask = LocalFolderKind | CloudFolderKind | SpecialLocationKind,
};

// The values of FileInfo::fileState.
namespace CloudState {
enum : int {
    Unknown = -1,
    NotDownloaded,
    Downloaded,
    Downloading,
    Uploading,
    FolderNotDownloadCompleted,
    DownloadFailed,
    DownloadOK,
    UploadFailed,
    UploadOK,
    NotRoamToCloud,
    NotRoamFromCloud,
    NameChanged,
    FolderContentChanged,
    DownloadCanceled,
    PropertyChanged,
    SubItemCreated,
    NotUploaded,
    CloudHasNewVersion,
    UploadCanceled,
};
} // namespace CloudState

// The values of FileInfo::folderType.
enum FileItemFolderType : int {
    OrdinaryFolder = 1,
    MarkedLocalFolder = 2,
    SyncFolder = 4,
    ExpandedSyncFolder = 16,
};

// A row's picture, held without a QPixmap of the row's own. Workers build, copy and drop rows,
// also while the host ends and the application object is gone, and Qt aborts the program where a
// QPixmap is made, even an empty one or a copy, without that object. Set and read on the GUI
// thread; the last holder may drop it on any thread.
class RowPicture final
{
public:
    RowPicture() = default;
    // Implicit, since a row's picture is set from a pixmap wherever one is made.
    RowPicture(const QPixmap &pixmap)
        : m_pixmap(pixmap.isNull() ? nullptr : std::make_shared<const QPixmap>(pixmap))
    {}

    bool isNull() const { return !m_pixmap; }
    QSize size() const { return m_pixmap ? m_pixmap->size() : QSize(); }
    QPixmap pixmap() const { return m_pixmap ? *m_pixmap : QPixmap(); }

private:
    std::shared_ptr<const QPixmap> m_pixmap;
};

// What a row of a local listing does not have: texts, numbers, times and a picture.
struct FileDetails : QSharedData
{
    RowPicture thumbnail;

    // What the item is
    QString appType; // program family, one of AppType
    QString aliasName;
    QString filePath; // see FileInfo::filePath()
    QString baseName; // see FileInfo::baseName()
    QString sizeText; // see FileInfo::sizeText()
    quint64 roamingFileSize = 0;
    double downloadProgress = 1.0; // 1.0 or more: no download is running
    int fileState = CloudState::NotDownloaded;
    int virtualType = 0; // kind of virtual cloud folder
    int progress = 0;    // of a transfer, in percent
    int folderType = OrdinaryFolder;
    int reminderCount = -1; // a navigation entry shows a badge above 0
    int conflictState = 0;
    int cloudMark = 0; // a bit for each colour mark
    int cloudInt1 = 0; // a group's member count
    int cloudInt2 = 0;
    int extraInt1 = 0;
    int extraInt2 = -1;
    int extraInt3 = 0;
    int extraInt4 = 0;
    int extraInt5 = 0;

    // Cloud identity
    QString fileId;
    QString groupId;     // the link's group for a linked item
    QString itemGroupId; // the item's own group when it is reached through a link
    QString parentId;
    QString itemId;       // "0" for a group
    QString itemKey;      // item id, "@", group id
    QString driveId;      // of a document-centre record; no role
    QString locationPath; // display path of the cloud folder that holds the item
    QString roamingPath;
    QString originType; // "url" marks a web link
    QString thumbnailId;
    QString selectionKey; // tells rows of one name apart when a selection is restored
    QString lastUserId;
    QString cloudText1; // the creator's id
    QString cloudText2; // the last modifier's name
    QString cloudText3;

    // Transfers
    QString taskId;
    QString taskText;
    QString syncTaskId;
    QString recordTaskId;
    QDateTime transferStartTime;
    QDateTime transferTime2;

    // Recent and favourite records
    QDateTime fixedTime; // when the row was pinned
    QString roamingId;
    QString favoriteId;
    QString favoriteFileId;
    QString orderKey = QStringLiteral("-1"); // compared as an unsigned number
    QString fileSourceType;
    QString originTerminal;
    QString lastModifyTerminal;
    QString originalDeviceType;
    QString originalDeviceId;
    QString currentDeviceType;
    QString currentDeviceId;
    QString lastOperationType;

    // The extension values of a recent record
    QString syncFolderPath;
    QString pathEx;         // a cloud path, separated by backslashes
    QString companyTmpPath; // likewise
    QString fileTypeEx;
    QString fileSubTypeEx;
    QString linkUserName;
    QString corpIdEx;
    QString deviceDetail;
    QString deviceId;

    // Read by the navigation when an entry is clicked
    QString entryText1;
    QString entryText2;

    // Spare; the hidden ones have no role
    QString extraText1;
    QString extraText2;
    QString extraText3;
    QString extraText4;
    QString hiddenText1;
    QString hiddenText2;
    QString hiddenText3;
};

// The place of a name among the names that were ranked together; see rankByName().
struct NameRank
{
    QString name; // shares its data with the name that was ranked, so a later change is noticed
    quint32 series = 0;
    quint32 rank = 0;
};

// One row of any list of the dialog: a local or cloud item, a recent record, a search result or a
// navigation entry. A plain value that a worker may build.
//
// A folder can hold a million of these, so a row holds only what a local listing gives, with its
// flags as bits. The rest lies in `details`, which costs nothing until it is written:
//
//     const QString &id = info.details->fileId;
//     FileDetails &details = info.details.edit();
struct FileInfo
{
    FileInfo();

    // Three texts that most rows can work out from other members. A row that derives one holds
    // nothing for it, and the text follows the members that it comes from; a row that is given one
    // keeps it as it was given. Either way the text comes from memory.

    // The absolute path; a cloud item's cache path; a navigation entry's identifier. Derived:
    // fileName in the folder `path`, or `path` itself for a row whose path is its own.
    QString filePath() const;
    // Whether filePath() is `path`; a long list asks this of each row without making any path.
    bool hasFilePath(const QString &path) const;
    void setFilePath(const QString &path);
    void deriveFilePath() { m_filePathSource = FileNameInPath; }
    bool derivesFilePath() const { return m_filePathSource == FileNameInPath; }
    void takePathAsFilePath() { m_filePathSource = PathItself; }
    // displayName without its suffix.
    QString baseName() const;
    void setBaseName(const QString &name);
    void deriveBaseName() { m_derivesBaseName = true; }
    // Derived: size, formatted.
    QString sizeText() const;
    void setSizeText(const QString &text);
    void deriveSizeText() { m_derivesSizeText = true; }

    QIcon icon;
    QString fileName; // also the text of a title row
    QString path;     // the containing folder
    QString displayName;
    QString linkTarget;
    QString linkTargetName;
    QString modifyTimeText;
    // Long lists should hold UTC: making or comparing a local time asks the time zone each time.
    QDateTime accessTime;
    QDateTime modifyTime;
    LazyShared<FileDetails> details;
    NameRank nameRank; // of displayName; a cache without a role, set by setNameRank()
    // Also forgets what was worked out of the name that was ranked before.
    void setNameRank(NameRank rank)
    {
        nameRank = std::move(rank);
        nameLinesMeasure = 0;
    }

    quint64 size = 0;

    int kind = NoKind;
    int group = -1;
    int recentPos = -1;
    int hoverState = 0;
    int hoverPart = -1;

    // The lines that displayName takes in a tile, for the measure (font, width and most lines) that
    // nameLinesMeasure names, 0 for none: see VeskFileListDrawingProps::measureOf(). A cache
    // without a role, worked out on the GUI thread as a tile is laid out, and good only while
    // nameRank holds displayName: a new rank forgets it (setNameRank()).
    mutable quint8 nameLines = 0;
    mutable quint8 nameLinesMeasure = 0;

    // What the item is
    bool isLink : 1;
    bool networkPath : 1;
    bool recentRecord : 1;
    bool roaming : 1;
    bool groupRecord : 1;
    bool sharedToMe : 1;
    bool sharedItem : 1;     // a shared file, a group or a linked folder
    bool cloudShareFlag : 1; // a team, a group or a linked folder
    bool cloudStateFlag : 1; // hides the state badge
    bool lockFlag : 1;       // blocks renaming
    bool starred : 1;
    bool syncFolder : 1;
    bool deviceSelf : 1;

    // How the row is shown
    bool available : 1;  // off: drawn inactive
    bool sortable : 1;   // off: stays among the fixed rows on top
    bool fixed : 1;      // pinned
    bool grouped : 1;    // the title row of `group`
    bool layoutFlag : 1; // hidden: the delegates give it a minimal size
    bool marked : 1;     // the icon is dimmed
    bool processing : 1;
    bool reminderSilent : 1;
    bool reminderHidden : 1;
    bool locationEntryFlag : 1; // a navigation entry keeps room for a trailing icon
    bool renameFlag : 1;        // the next click on the name starts renaming
    bool menuFlag : 1;

    // What the user may do
    bool canOpen : 1;
    bool canDragOut : 1;
    bool canDrag : 1;
    bool canRename : 1;
    bool canDelete : 1;
    bool canPin : 1;
    bool transferCancelable : 1;
    bool cloudFolderFlag : 1;
    bool cloudDerivedFlag : 1;
    bool capabilityFlag1 : 1;
    bool capabilityFlag2 : 1;
    bool capabilityFlag3 : 1;
    bool capabilityFlag4 : 1;
    bool capabilityFlag5 : 1;
    bool capabilityFlag6 : 1;
    bool capabilityFlag7 : 1;
    bool capabilityFlag8 : 1;
    bool capabilityFlag9 : 1;
    bool capabilityFlag10 : 1;
    bool capabilityFlag11 : 1;

    // Spare; spareFlag has no role
    bool extraFlag1 : 1;
    bool extraFlag2 : 1;
    bool spareFlag : 1;

private:
    enum FilePathSource : quint8 { GivenFilePath, FileNameInPath, PathItself };

    FilePathSource m_filePathSource : 2;
    bool m_derivesBaseName : 1;
    bool m_derivesSizeText : 1;
};

using FileInfoList = QList<FileInfo>;

Q_DECLARE_METATYPE(FileInfo)

// The member that a role stands for; invalid for any other role.
QVariant roleValue(const FileInfo &info, int role);

enum class RoleWrite {
    Refused,          // no such role, read-only, the wrong type, or an unchanged hover value
    Stored,           // views must be told
    StoredQuietly,    // views need not be told
    StoredUnreported, // views need not be told, and setData() answers false all the same
};

// Writes the member that a role stands for. The variant must have the member's own type: a size
// is a qulonglong, never an int or a uint64_t.
RoleWrite setRoleValue(FileInfo &info, int role, const QVariant &value);
