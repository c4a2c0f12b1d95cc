#pragma once

#include "plainrows.h"
#include "rowreplacement.h"
#include "sourcerowsafter.h"
#include "veskfilelist/namecolumn.h"
#include "veskfilelist/pathlookup.h"

#include "veskfilelist/fileinfo.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/veskviewconfigprovider.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

#include <functional>
#include <optional>

class VeskSortFilterProxyModel;

// The base of the dialog's four lists: folder content, recent files, search results and the
// navigation's locations. It holds a FileInfo for each row, serves its members by role, and gives
// the data sources their ways to add, find, change and remove rows. GUI thread only.
//
// Look-ups by text are exact on local rows and ignore case on all others.
class VeskAbstractListContentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The order that sortItems() and insertItemSorted() keep. What the user sees is the proxy's.
    enum SortMode : int { FoldersAndPinnedFirst, ByAccessTime, ByRecentPos };

    VeskAbstractListContentModel(QObject *parent, provider::VeskViewConfigProvider *provider,
                                 int sortMode = FoldersAndPinnedFirst);
    ~VeskAbstractListContentModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QStringList mimeTypes() const override;
    // Refuses: Qt's default would make rows out of the dropped data.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    // Adds nothing: announces records that a subclass has just put into m_rows.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    // The records in row order, for a pass over many rows without a QVariant for each.
    const FileInfoList &items() const { return m_rows; }
    // Their file names, in step with them as every change of the rows is told; a copy of it may be
    // read on another thread. A long list brings it, made where the rows were made.
    const NameColumn &fileNames() const { return m_names; }
    // The record behind an index of one of these models or of a proxy over one, else null. Good
    // until the model next changes.
    static const FileInfo *itemOf(const QModelIndex &index);
    // No title row, no hidden row and no file that is not there: all rows are sized alike.
    bool hasOnlyPlainRows() const { return m_plainRows.all(); }

    virtual void reload() = 0;
    virtual bool isAtItemLimit() const = 0;

    // One insertion, then refreshContent(). A list from makeSortedByName() is taken
    // over without a copy; any other is ranked here.
    virtual void appendItems(const FileInfoList &items, bool sort);
    // The same by one reset and nothing else. A proxy sorts and filters all its rows on an
    // insertion, and again on the reset after it; and it takes rows that come among its own in one
    // by one wherever they fall.
    void appendItemsByReset(const FileInfoList &items);
    // Rows that come while a listing goes on: one insertion at the end, and nothing else, so that
    // what the user does with the rows already there (an editor, the selection, the current row,
    // the scroll) stays. `otherRows` counts those that are not plain, when a worker has counted
    // them (otherRowsIn()). A long list is taken over without a copy of each row, when this is
    // its only holder.
    // `paths`, made by a worker, finds the rows of the batch.
    void appendBatch(FileInfoList items, int otherRows = PlainRows::Unknown,
                     std::optional<PathLookup> paths = std::nullopt);
    // The rows that the ranks name take them, before a batch ranked in that series joins them: the
    // order that they are shown in stays, and no signal goes.
    void takeRanks(const BatchRanks &ranks);
    // Replaces all but the fixed rows by the items, then calls `installed`. The proxy that watches
    // works out the order of a long list first, while the rows shown until then stay, and shows the
    // new rows in that order by one layout change, in which each persistent index moves to the new
    // row of its path (by one reset when none is shown); without one they are installed at once. A
    // later call, dropPendingItems() or a reset in the meantime drops a list that waits, and its
    // `installed` is never called. Rows that come, go or change meanwhile are replaced with the
    // others: the caller replays what it changed itself through `prepare`, which makes the rows
    // that are installed of those handed over (on the proxy's worker, for a long list), and which
    // prepareItemsAgain() replaces while the list waits. A row that the caller changed is then the
    // same row in the new rows, as in mergeItems().
    using RowsPreparer = std::function<FileInfoList(FileInfoList rows)>;
    void replaceItems(const FileInfoList &items, std::function<void()> installed,
                      RowsPreparer prepare = {});
    void prepareItemsAgain(RowsPreparer prepare);
    void dropPendingItems();
    // Whether mergeItems() would take this many rows, which it does in a pass over them.
    bool mergesAtOnce(int items) const;
    // Ends with the same rows as replaceItems(), by the rule of RowReplacement, worked out here: a
    // row that is there already stays where it is and takes the new record only where that reads
    // otherwise, the others go, and the new ones come in one insertion. So what the user does with
    // the rows that stay (an editor, the selection, the current row, the scroll) stays.
    void mergeItems(const FileInfoList &items);
    // Set by the proxy whose source this is; see replaceItems().
    void setOrderingProxy(VeskSortFilterProxyModel *proxy);
    // Inserts before the rows that compare equal.
    virtual void insertItemSorted(const FileInfo &item, bool refresh);
    // The rows of this local path, in increasing order: by a look-up, unless more rows came at
    // once than it follows without a worker's help (see appendBatch()), or went in one reset or
    // layout change; then by a pass over the rows until none is left.
    QVector<int> rowsOfPath(const QString &path) const;
    // The rows of any kind with this file name, or this display name, in increasing order, compared
    // as containsRoleValue() compares texts: in the same way.
    QVector<int> rowsNamed(const QString &name) const;
    QVector<int> rowsShownAs(const QString &displayName) const;
    // The first row that containsRoleValue() would look at with this file name, by the lookup.
    QModelIndex indexNamed(const QString &name) const;
    // Whether a row that containsRoleValue() would look at has this name; in the same way.
    bool showsFileName(const QString &name) const;
    bool showsDisplayName(const QString &displayName) const;
    // By identity: a local item's filePath, a cloud folder's itemKey, a cloud file's fileId.
    virtual bool removeItem(const FileInfo &item);
    virtual bool containsItem(const FileInfo &item) const;
    // These two replace a whole record and emit dataChanged() even in a silent update.
    virtual bool updateItem(const FileInfo &item, const QModelIndex &index);
    virtual bool updateItemWhere(const FileInfo &item, int role, const QVariant &value);
    virtual void removeLastItem();
    virtual void clearItems();
    // Removes rows given in any order, in linear time: a few as ranges, many by one reset. False,
    // with nothing removed, when one of them does not exist.
    bool removeItems(QVector<int> rows);

    QModelIndex indexOfRoleValue(int role, const QVariant &value) const;
    virtual bool containsRoleValue(int role, const QVariant &value) const;

    // The record of the location that is shown; the data sources change it in place.
    virtual FileInfo *currentLocationInfo() { return &m_currentLocation; }
    void setCurrentLocationInfo(const FileInfo &info) { m_currentLocation = info; }
    virtual QString title() const { return {}; }
    virtual void announceState() {}
    virtual void announceLeave() {}

    virtual int itemCount() const { return rowCount(); }
    // The leading rows that sorting, insertion and the role look-ups pass over.
    virtual int fixedRowCount() const { return 0; }

    virtual int groupCount() const { return leadingGroupCount() + timeGroupCount(); }
    virtual int leadingGroupCount() const { return 0; }
    virtual int timeGroupCount() const { return 0; }
    // The number of items in a group, and whether it is collapsed.
    virtual int groupValue(int /*group*/) const { return 0; }
    virtual bool groupFlag(int /*group*/) const { return false; }
    virtual void rebuildGroups() {}

    virtual QString dragMimeType() const { return {}; }
    virtual QString dragMimeSeparator() const { return QStringLiteral("<>"); }
    // The Qt::DropAction of the last drop.
    virtual int dropStatus() const { return Qt::IgnoreAction; }
    virtual bool isOwnDragData(const QMimeData * /*data*/) const { return false; }
    virtual bool isDragFromCurrentFolder(const QMimeData * /*data*/) const { return false; }

    // What the data sources ask before they hand over a record.
    virtual bool acceptsRoleValue(int /*role*/, const QVariant & /*value*/) const { return false; }
    virtual bool acceptsIndex(int /*role*/, const QVariant & /*value*/) const { return true; }
    virtual bool acceptsRecordKind(int /*kind*/) const { return true; }
    virtual bool extensionCheck1(int /*role*/, const QVariant & /*value*/) const { return false; }
    virtual bool extensionCheck2(int /*role*/, const QVariant & /*value*/) const { return false; }

    QPointer<provider::VeskViewConfigProvider> viewConfigProvider() const;

    // In between, setData() emits no dataChanged() and refreshContent() no contentRefreshed().
    void beginSilentUpdate() { m_silent = true; }
    void endSilentUpdate() { m_silent = false; }

    void setHoverState(const QModelIndex &index, int state);
    void setHoverPart(const QModelIndex &index, int part);
    // Unlike setData(), it names the role in its dataChanged().
    void setThumbnail(const QModelIndex &index, const QPixmap &thumbnail);
    void notifyItemChanged(const QModelIndex &index);

    // Emits nothing: the caller resets the model or calls refreshContent().
    void sortItems();
    // Resets the model, unless it is empty.
    void refreshContent();

signals:
    // Queued after refreshContent().
    void contentRefreshed();
    // Just before the layoutAboutToBeChanged() of a change that takes rows away or puts a long
    // list in the place of the rows (replaceItems()), with where each row goes. A proxy over this
    // model moves its own rows and persistent indexes by it.
    void rowsAboutToMove(const SourceRowsAfter &after);
    // The file name of a row changed in place.
    void fileNamesChanged();
    // data() was asked for the row's ThumbnailRole. Local thumbnails are made on this demand, so a
    // delegate reads the role, not the record, and only for a row that it paints.
    void thumbnailWanted(int row) const;

protected:
    // The row at which insertItemSorted() would put the item.
    int sortedPosition(const FileInfo &item) const;

    // A subclass that changes these directly announces the change itself.
    FileInfoList m_rows;
    FileInfo m_currentLocation;

private:
    // Drops what may be the last copy of many rows on a worker, where no one waits.
    static void releaseRows(FileInfoList &rows);
    // Ranked by name, unless a worker did.
    static FileInfoList rankedByName(FileInfoList ranked);
    bool isOwnRow(const QModelIndex &index) const;
    // Queues contentRefreshed() after a reset, unless silent.
    void announceRefresh();
    int rowOfItem(const FileInfo &item) const;
    void takeChangedRecords(const QVector<RowReplacement::Change> &changes,
                            const FileInfoList &items);
    void removeAsRanges(const QVector<int> &sortedRows);
    void removeByReset(const QVector<int> &sortedRows);
    void removeInOneLayoutChange(const QVector<int> &sortedRows);
    void appendRankedByReset(FileInfoList ranked);
    // Rows that are not plain, when they have been counted; see PlainRows.
    void installRows(FileInfoList rows, int otherRows, PathLookup paths,
                     const QVector<int> &rowsAfter);
    void installByLayoutChange(FileInfoList rows, PathLookup paths, const QVector<int> &rowsAfter);
    void watchPlainRows();
    void watchPaths();
    void watchNames();
    void followNames(int first, int last);
    void followInsertedPaths(int first, int last);
    void followAllPaths(PathLookup paths);
    void followPathsAfresh();
    bool hasPathLookup() const;
    bool isAnyShown(const QVector<int> &rows) const;

    const int m_sortMode;
    bool m_silent = false;
    QPointer<provider::VeskViewConfigProvider> m_viewConfigProvider;
    QPointer<VeskSortFilterProxyModel> m_orderingProxy;
    PlainRows m_plainRows{m_rows};
    int m_insertedOtherRows = PlainRows::Unknown; // of the insertion under way, when counted
    // Of m_rows while no row has come or gone since a long list was installed; of the list being
    // installed within installByLayoutChange().
    PathLookup m_paths;
    quint64 m_pathsGeneration = 0;             // counts the times that m_paths was replaced
    bool m_pathsFollowRows = true;             // else m_paths is empty
    std::optional<PathLookup> m_insertedPaths; // of the insertion under way, when made
    NameColumn m_names;
    std::optional<NameColumn> m_insertedNames;    // of the insertion under way, when made
    std::optional<NameColumn> m_namesAfterChange; // of the reset or layout change under way
    // The rows that a list prepared by the proxy replaces, as they were when it was handed over.
    struct Replaced
    {
        quint64 generation;
        PathLookup::Mark mark;
        int rows;
    };
    std::optional<Replaced> m_replaced;
};
