#pragma once

#include "common/answerbox.h"
#include "plainrows.h"
#include "rowpass.h"
#include "shownrowsafter.h"
#include "sourcerowsafter.h"
#include "veskfilelist/namecolumn.h"
#include "veskfilelist/pathlookup.h"

#include <QAbstractProxyModel>
#include <QMutex>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class VeskAbstractListContentModel;

// Decides which rows of the shown list appear, and in what order. Its source is always a
// VeskAbstractListContentModel, whose records it reads directly.
//
// The rows are one permutation of the source's, shown row to source row and back. A change of
// sort, of filter or of all the rows makes it anew in one pass over compact keys: at once for a
// short list, and on a worker of the application's pool for a long one, while the view goes on
// showing the last order. The answer replaces the order in one layout change, or in a reset when
// nothing was shown; an answer that a later change has made stale is worked out again. Rows that
// come, go or change a few at a time are placed one by one, by binary search.
//
// A long list that is to replace all the source's rows is ordered before the source takes it, so
// that the rows shown until then stay until the new ones can be shown in their order: in one
// layout change over rows that are shown, which keeps each persistent index (the selection, the
// current row, an editor's row) on the row of the same path, and in one reset over none. The
// worker reads that list itself: nothing writes to it before it is installed. GUI thread only.
class VeskSortFilterProxyModel final : public QAbstractProxyModel
{
    Q_OBJECT

public:
    // Sorts by name, ascending.
    explicit VeskSortFilterProxyModel(QObject *parent = nullptr);
    ~VeskSortFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setSortRole(int role);
    int sortRole() const { return m_order.role(); }
    Qt::SortOrder sortOrder() const { return m_order.order(); }
    int sortColumn() const { return 0; }
    // Linear however the rows lie in the source; see VeskAbstractListContentModel::removeItems().
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    Qt::DropActions supportedDragActions() const override;

    // Wildcards separated by ";"; an empty text or "*.*" shows every file. False, with nothing
    // changed, for a malformed text.
    bool setNameFilter(const QString &wildcards);
    static QString wildcardToRegExp(const QString &wildcards);
    // Forgets the text that nameFilterText() gives; the filter itself stays.
    void clearNameFilters() { m_nameFilterText.clear(); }
    QString nameFilterText() const { return m_nameFilterText; }

    // An EnumRecentFilter. Any value that names no family removes the name filter too.
    bool setDocumentTypeFilter(int filter);
    // Removes the document-type filter, from the next filtering pass on.
    void clearWildcardFilter() { m_filter.clearDocuments(); }

    // While a new order is worked out; rowsOrdered() follows, or the reset that installs prepared
    // rows.
    bool isOrdering() const { return m_pass != nullptr; }

    // Whether a list of this many rows is ordered on a worker.
    static bool ordersOnWorker(int rows) { return rows >= SynchronousRows; }
    // Works out the order of rows that are to replace all the source's, then calls `install`,
    // which is to put exactly these rows into the source by one reset, or by one layout change
    // that the source announces with where its rows go (rowsAboutToMove()): the proxy shows them
    // in the order worked out. It
    // is also told how many of them are not plain (otherRowsIn()), where each path is, and which
    // of them each row that the source holds now becomes (`rowsAfter`, see PathLookup::rowsIn(),
    // from `replaced`, the source's lookup of its rows now, when it has one), all worked out on
    // the same worker. A later call, dropPreparedRows(), a reset of the source or another source
    // drops them, and `install` is never called; rows that come, go or change in the source
    // meanwhile do not, since these are to replace them. A pass over the shown rows that was
    // asked for before is run once the prepared rows are dropped.
    // `prepare`, when given, is run on the worker first, on the rows as they were handed over, and
    // what it makes of them is what is ordered and installed: what the user changed meanwhile is
    // replayed on them there, so that a long list is never gone through on the GUI thread.
    using Installer = std::function<void(FileInfoList rows, int otherRows, PathLookup paths,
                                         QVector<int> rowsAfter)>;
    using Preparer = std::function<FileInfoList(FileInfoList rows)>;
    void prepareRows(FileInfoList rows, PathLookup replaced, Installer install,
                     Preparer prepare = {});
    // Prepares the rows handed over again, with another `prepare`, when some still wait; an
    // answer already on its way is dropped.
    void prepareRowsAgain(Preparer prepare);
    void dropPreparedRows();

    // The rows of a group, its title row first; -1 and 0 when it has no title row.
    void groupRowRange(int group, int *firstRow, int *rowCount) const;
    // The next row whose text starts with the prefix, wrapping round; never currentRow itself.
    QModelIndex findNextRow(int role, const QString &prefix, int currentRow) const;
    QModelIndex lastIndex() const;
    // The record of a row that exists, for a pass over many rows.
    const FileInfo &itemAt(int row) const;
    // The file names of the rows shown, in their order, for a worker to read.
    OrderedNames shownNames() const;

signals:
    // A new order of all rows is shown, after a change that isOrdering() announced.
    void rowsOrdered();
    // The file name of a row changed in place.
    void namesChanged();
    // Around the layout change that shows rows prepared to replace those shown, with where each
    // shown row goes.
    void rowsAboutToBeReplaced(const ShownRowsAfter &after);
    void rowsReplaced();
    // Around a layout change that keeps the source's rows: a row that moves, rows that go, or a new
    // order, which may hide some rows or show others; with where each shown row goes.
    void rowsAboutToBeRearranged(const ShownRowsAfter &after);
    void rowsRearranged();

private:
    using Self = VeskSortFilterProxyModel;

    // A pass over all rows that has been asked for. Its snapshot is taken from the turn of the
    // event loop after the request on, so that a change of sort role and of order makes one pass,
    // and taken anew when the rows change under it. A worker then works out the answer.
    struct Pass
    {
        quint64 id = 0;
        std::shared_ptr<RowSnapshot> snapshot; // null until the first step
        bool working = false;                  // the snapshot is complete and the worker's
        bool stale = false;                    // the rows changed after the snapshot
        // Rows that are not yet the source's, ordered in place of a snapshot; see prepareRows().
        FileInfoList prepared;
        PathLookup replaced; // the source's lookup of the rows that the prepared ones replace
        int replacedRows = 0;
        Installer install;
        Preparer prepare;
        RowOrder preparedOrder;
        RowFilter preparedFilter;

        bool isPrepared() const { return bool(install); }
    };

    // The order of prepared rows, for the reset or the layout change that installs them.
    struct Adoption
    {
        RowPermutation permutation;
        RowOrder order;
        RowFilter filter;
        ShownRowRuns shownRuns;
    };

    // Lists shorter than this are ordered at once: a pass over them fits in a frame.
    static constexpr int SynchronousRows = 20'000;
    // How long one step of a snapshot may hold up the event loop.
    static constexpr int SnapshotStepMs = 8;

    void watchSource(VeskAbstractListContentModel *source);
    const FileInfoList &sourceItems() const;
    int sourceRowCount() const { return sourceItems().size(); }
    bool accepts(int sourceRow) const;
    int positionOf(int sourceRow) const;
    int insertionRow(int sourceRow) const { return insertionRow(m_shown, sourceRow); }
    int insertionRow(const QVector<int> &shown, int sourceRow) const;
    bool isInPlace(int row) const;
    bool hasFilteredGroups(int first, int last) const;

    // vesksortfilterproxymodel_rows.cpp: the source's changes, one by one.
    void onSourceAboutToBeReset();
    void endResetWithRows();
    void onSourceRowsAboutToMove(const SourceRowsAfter &after);
    void onSourceLayoutAboutToBeChanged();
    void onSourceLayoutChanged();
    void onRowsInserted(int first, int last);
    void onRowsAboutToBeRemoved(int first, int last);
    void onRowsRemoved(int first, int last);
    void onRowsChanged(int first, int last, const QVector<int> &roles);
    QVector<int> shownRowsOf(int first, int last) const;
    void insertRow(int sourceRow);
    void removeShownRows(int first, int last);
    void moveRow(int row);
    void shiftSourceRows(int from, int by);
    void forwardChange(int first, int last, const QVector<int> &roles);
    void movePersistentIndexes(const QVector<int> &shownBefore,
                               const std::function<int(int)> &sourceRowNow);
    static std::function<int(int)> sourceRowAfterRemoval(int first, int last);
    void beginRemovalByLayout(const std::function<int(int)> &sourceRowNow);
    void endRemovalByLayout(const std::function<int(int)> &sourceRowNow);

    // vesksortfilterproxymodel_pass.cpp: passes over all rows.
    void reorder();
    void takeSnapshotStep(quint64 pass);
    void startWorker();
    void startPreparedWorker();
    // What a worker works out beside the order: where the rows shown when it started go, and of
    // prepared rows, the rest.
    struct Placement
    {
        FileInfoList rows; // that the answer is of
        int otherRows = PlainRows::Unknown;
        PathLookup paths;
        QVector<int> rowsAfter;
        ShownRowRuns shownRuns;
    };
    static void post(const std::shared_ptr<AnswerBox> &answers, Self *proxy, quint64 pass,
                     RowPermutation answer, Placement placement);
    void installPrepared(RowPermutation answer, Placement placement);
    void rowsChangedUnderPass(int first, int last);
    void takeAnswer(quint64 pass, RowPermutation answer, Placement placement);
    void beginAdoptionByLayout(const SourceRowsAfter &after);
    void endAdoptionByLayout();
    void apply(RowPermutation answer, const RowOrder &order, const RowFilter &filter,
               const ShownRowRuns &runs = {});
    void releaseRuns(ShownRowRuns runs);
    // Whether the shown rows are all that pass the filter asked for, in the order asked for. A pass
    // that is dropped without an answer is asked for again while they are not.
    bool showsAskedPass() const
    {
        return m_showsAllRows && m_shownOrder == m_order && m_shownFilter == m_filter;
    }
    void markPassStale();
    void dropPass();
    void readSwitches() { readSwitches(sourceRowCount()); }
    void readSwitches(int rows);

    QPointer<VeskAbstractListContentModel> m_source;
    QVector<QMetaObject::Connection> m_sourceConnections;
    QVector<int> m_shown;             // shown row -> source row
    mutable QVector<int> m_positions; // source row -> shown row, -1 when hidden
    mutable bool m_positionsStale = false;
    RowOrder m_order;      // asked for
    RowOrder m_shownOrder; // that m_shown follows, while a pass works out m_order
    RowFilter m_filter;
    RowFilter m_shownFilter;    // that m_shown was chosen by, likewise
    bool m_showsAllRows = true; // false while a long list shows nothing until its order comes
    QString m_nameFilterText;
    bool m_removingGroups = false;
    // While rows go in one layout change: the rows shown that stay, as source rows after it.
    QVector<int> m_shownAfterRemoval;
    bool m_removingByLayout = false;
    // Where the source's rows go in the layout change that it announced with them; without it, a
    // layout change of the source is taken as a reset.
    std::optional<SourceRowsAfter> m_sourceRowsAfter;

    std::unique_ptr<Pass> m_pass;
    std::optional<Adoption> m_adoption; // within the reset that installs prepared rows
    // Within the layout change that installs them: each persistent index and its row after it.
    QModelIndexList m_adoptedIndexes;
    QVector<int> m_adoptedSourceRows;
    bool m_adoptingByLayout = false;
    std::shared_ptr<AnswerBox> m_answers; // of the workers
    quint64 m_passCount = 0;
};
