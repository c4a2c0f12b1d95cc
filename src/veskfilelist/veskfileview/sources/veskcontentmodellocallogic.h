#pragma once

#include "listingedits.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/pathlookup.h"
#include "veskfilelist/veskfileview/tasks/vesklocalrootloadasynctask.h"

#include <QObject>
#include <QPointer>

#include <functional>

class LocalThumbnailLoader;
class VeskAbstractListContentModel;

// The local data source of a list model, which is its parent. It fills the model with a folder,
// the shares of a server or the computer page. One location is awaited at a time; the answer to
// any earlier request never reaches the model.
class VeskContentModelLocalLogic final : public QObject
{
    Q_OBJECT

public:
    explicit VeskContentModelLocalLogic(VeskAbstractListContentModel *model);
    ~VeskContentModelLocalLogic() override;

    // Empties the model at once, unless it shows this very location: then the rows stay until the
    // new ones replace them. Does nothing without a poster, or for "Other Location".
    void loadDirectory(VThreadTaskPoster *poster, const QString &path, bool foldersOnly);
    // The location that is awaited, if any.
    QString requestingPath() const { return m_requestingPath; }
    void clearRequestingPath();

    // What the user changes through the dialog in the folder while it is listed (see
    // ListingEdits), kept until the listing has been shown.
    void keepEdit(const QString &gonePath, const FileInfo &cameRow = {});
    // The deletes that failed: what the listing reads of them stands.
    void forgetDeletes();

    // For a change to an icon mode. Beyond the first rows, thumbnails follow what the view paints.
    void requestThumbnails();

    // Empty for a path that is no drive. `removable` is written only for a drive that the last
    // computer page did not show.
    QString driveDisplayName(const QString &path, bool *removable = nullptr) const;

    static QString rootIdentifier();
    // By the text alone. Empty for "/", a server and the computer page.
    static QString parentPath(const QString &path);
    // The row of a folder that was just created.
    static void fillFolderItem(FileInfo &item, const QString &name, const QString &parentPath);

signals:
    // A listing that takes long shows its rows in batches as they come, unless it replaces rows
    // that are shown: each batch and then the rest are added to the model as insertions, and
    // itemsAdded() still ends the load.
    void itemsPartlyAdded();
    // Ends every load, also with no items.
    void itemsAdded(const FileInfoList &items);
    // Follows itemsAdded() when the folder is missing or could not be read to its end.
    void localDirLoadFailed();

private:
    void loadComputerPage(VThreadTaskPoster *poster);
    void loadFolder(VThreadTaskPoster *poster, const QString &path, bool foldersOnly);
    void onLocalItemsPartlyArrived(const QString &path, const FileInfoList &items, int otherRows,
                                   const PathLookup &paths);
    void onDataSourceLocalItemsArrived(const QString &path, const FileInfoList &items,
                                       bool complete);
    void slot_rootDirAssemble(FileInfoList items, const DriveInfoMap &driveMap);
    void showItems(const FileInfoList &items, bool complete = true);
    void appendRest(const FileInfoList &items, bool complete, int otherRows, PathLookup paths);
    void finishListing(const FileInfoList &items, bool complete);
    std::function<FileInfoList(FileInfoList)> editsReplayer() const;
    void cancelTask();
    bool isShown(const QString &path) const;
    bool isRemovableDrivePath(const QString &path) const;

    VeskAbstractListContentModel *const m_model;
    LocalThumbnailLoader *const m_thumbnails;
    DriveInfoMap m_driveMap;
    QString m_currentPath;
    QString m_requestingPath;
    QPointer<VeskFileListAsyncTask> m_task; // that loads m_requestingPath
    bool m_showsBatches = false;            // of m_requestingPath
    bool m_batchesShown = false;            // of m_requestingPath: its rows come after them
    quint64 m_listing = 0;                  // counts the requests, so that a late turn is dropped
    FileInfoList m_rest;                    // of the listing, until appendRest() takes it
    ListingEdits m_edits;                   // since m_requestingPath was asked for
};
