/*
 * Translates between the rows a view sees and the source's rows, and turns requests for a sort or
 * a filter into a new order. m_shown holds the source row behind each shown row; its inverse,
 * m_positions, is worked out when a lookup needs it. sort(), setSortRole(), setNameFilter() and
 * setDocumentTypeFilter() store what is wanted in m_order or m_filter and call reorder(), while
 * m_shown goes on serving the lookups until an answer replaces it. watchSource() ties the source's
 * signals to the handlers that keep m_shown in step.
 */
#include "vesksortfilterproxymodel.h"

#include "rowpass.h"
#include "veskabstractlistcontentmodel.h"
#include "veskfilelist/recentfilter.h"

#include <vyn/product.h>

#include <algorithm>
#include <optional>

namespace {

// Nothing for a value that names no family.
std::optional<QString> documentWildcards(int filter)
{
    switch (filter) {
    case RecentFilterAll:
        return vyn::product::IsPDFStandAloneVersion() ? "*.pdf;*.epub;*.mobi" : "";
    case RecentFilterDocuments:
        return "*.tev;*.tez;*.doc;*.docx;*.dot;*.rtf;*.uof;*.uot;*.docm;*.tevq";
    case RecentFilterSpreadsheets:
        return "*.ub;*.ubz;*.xls;*.xlsx;*.xlsm;*.xlsb;*.xlam;*.xltx;*.xltm;*.xlt;*.xla;*.xlw;"
               "*.odc;*.uxdc;*.dbf;*.uof;*.uos;*.prn;*.csv;*.ubq";
    case RecentFilterPresentations:
        return "*.jom;*.joz;*.pptx;*.ppt;*.pptm;*.ppsx;*.pps;*.ppsm;*.potx;*.pot;*.potm;*.uof;"
               "*.uop;*.wpd;*.jomq";
    case RecentFilterPdf:
        return "*.pdf";
    case RecentFilterOfd:
        return "?ofd";
    default:
        return std::nullopt;
    }
}

} // namespace

VeskSortFilterProxyModel::VeskSortFilterProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
    , m_answers(std::make_shared<AnswerBox>(this))
{}

VeskSortFilterProxyModel::~VeskSortFilterProxyModel()
{
    // The workers share the box through a shared_ptr, so it can outlive the proxy. It is closed
    // first, while the proxy is still whole.
    m_answers->close();
    dropPass();
    // m_source is a QPointer and reads null when the source was destroyed before the proxy.
    if (m_source)
        m_source->setOrderingProxy(nullptr);
}

void VeskSortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;

    beginResetModel();
    // Only the connections that watchSource() made are cut; the base class looks after its own to
    // the source.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // A pass under way is about the old source's rows, and its answer would not fit the new ones.
    dropPass();
    if (m_source)
        m_source->setOrderingProxy(nullptr);

    auto *const source = qobject_cast<VeskAbstractListContentModel *>(model);
    // In a build without assertions, a model of another type leaves the source null, and the proxy
    // then has no rows.
    Q_ASSERT(source == model);
    QAbstractProxyModel::setSourceModel(source);
    m_source = source;
    if (source)
        watchSource(source);
    // Closes the reset begun above, once m_source is the new source.
    endResetWithRows();
}

void VeskSortFilterProxyModel::watchSource(VeskAbstractListContentModel *source)
{
    source->setOrderingProxy(this);
    using Model = QAbstractItemModel;
    // The list is flat, so the handlers get row numbers only and the parent index is left out. The
    // connections are kept for setSourceModel() to cut.
    m_sourceConnections = {
        connect(source, &Model::modelAboutToBeReset, this, &Self::onSourceAboutToBeReset),
        connect(source, &Model::modelReset, this, &Self::endResetWithRows),
        // Nothing else permutes its own rows; were one to, a reset is always right.
        connect(source, &VeskAbstractListContentModel::rowsAboutToMove, this,
                &Self::onSourceRowsAboutToMove),
        connect(source, &Model::layoutAboutToBeChanged, this,
                &Self::onSourceLayoutAboutToBeChanged),
        connect(source, &Model::layoutChanged, this, &Self::onSourceLayoutChanged),
        connect(source, &VeskAbstractListContentModel::fileNamesChanged, this, &Self::namesChanged),
        connect(source, &Model::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { onRowsInserted(first, last); }),
        connect(source, &Model::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    onRowsAboutToBeRemoved(first, last);
                }),
        connect(source, &Model::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { onRowsRemoved(first, last); }),
        connect(
            source, &Model::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last, const QVector<int> &roles) {
                onRowsChanged(first.row(), last.row(), roles);
            }),
        connect(source, &QObject::destroyed, this,
                [this] {
                    // By now m_source already reads null, so the rows are dropped without asking
                    // the source for anything.
                    beginResetModel();
                    dropPass();
                    m_shown.clear();
                    m_positions.clear();
                    endResetModel();
                }),
    };
}

QModelIndex VeskSortFilterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    // An index kept from before the list shrank may point past the end of m_shown, so its row is
    // checked too.
    if (!m_source || !proxyIndex.isValid() || proxyIndex.model() != this
        || proxyIndex.row() >= m_shown.size())
        return {};
    return m_source->index(m_shown.at(proxyIndex.row()), proxyIndex.column());
}

QModelIndex VeskSortFilterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!m_source || !sourceIndex.isValid() || sourceIndex.model() != m_source)
        return {};
    // A row that the filter hides has position -1 and maps to an invalid index.
    const int row = positionOf(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

// The views ask for every row when they lay out a list, so the common case asks nothing of the
// source.
QModelIndex VeskSortFilterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || !m_source || row < 0 || row >= m_shown.size() || column < 0
        || (column > 0 && column >= columnCount()))
        return {};
    return createIndex(row, column);
}

QModelIndex VeskSortFilterProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int VeskSortFilterProxyModel::rowCount(const QModelIndex &parent) const
{
    // m_shown can still hold rows for a moment after the source has gone, so its size counts only
    // while there is a source.
    return parent.isValid() || !m_source ? 0 : m_shown.size();
}

int VeskSortFilterProxyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->columnCount();
}

bool VeskSortFilterProxyModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

// The column is ignored, since the sort role decides what is compared. Unlike setSortRole(), this
// calls reorder() even when nothing differs.
void VeskSortFilterProxyModel::sort(int, Qt::SortOrder order)
{
    m_order = RowOrder(m_order.role(), order);
    reorder();
}

void VeskSortFilterProxyModel::setSortRole(int role)
{
    if (role == m_order.role())
        return;
    m_order = RowOrder(role, m_order.order());
    reorder();
}

bool VeskSortFilterProxyModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Written as a subtraction because row + count could overflow. Of 10 rows, 3 from row 8 on are
    // refused, as 3 > 2. Without a source rowCount() is 0, so m_source is not null further down.
    if (parent.isValid() || row < 0 || count <= 0 || count > rowCount() - row)
        return false;

    // Neighbours in the view may lie apart in the source: with m_shown {4, 0, 2}, removing the
    // first two asks for source rows 4 and 0. They are collected first, because m_shown changes as
    // the source removes them.
    QVector<int> sourceRows;
    sourceRows.reserve(count);
    for (int i = row; i < row + count; ++i)
        sourceRows.append(m_shown.at(i));
    return m_source->removeItems(std::move(sourceRows));
}

Qt::DropActions VeskSortFilterProxyModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool VeskSortFilterProxyModel::setNameFilter(const QString &wildcards)
{
    if (!m_filter.setNames(wildcards))
        return false;
    // The text is stored only once the filter has taken it, so a malformed one leaves the former
    // text in place.
    m_nameFilterText = wildcards;
    reorder();
    return true;
}

QString VeskSortFilterProxyModel::wildcardToRegExp(const QString &wildcards)
{
    return NameFilter::toRegExp(wildcards);
}

bool VeskSortFilterProxyModel::setDocumentTypeFilter(int filter)
{
    const std::optional<QString> wildcards = documentWildcards(filter);
    if (!wildcards) {
        // Both calls are needed: the first removes the filter itself, the second only the text
        // that nameFilterText() gives. RecentFilterAll is a known value and so leaves the name
        // filter alone.
        m_filter.clearNames();
        clearNameFilters();
    }
    m_filter.setDocuments(wildcards.value_or(QString()));
    reorder();
    return true;
}

void VeskSortFilterProxyModel::groupRowRange(int group, int *firstRow, int *rowCount) const
{
    *firstRow = -1;
    *rowCount = 0;
    if (group < 0)
        return;

    // The range runs from the group's title to the next title or the end. With titles at rows 0, 1
    // and 5 of 8, the second group gives 1 and 4, the third 5 and 3.
    const int rows = this->rowCount();
    int row = 0;
    for (; row < rows; ++row) {
        const FileInfo &item = itemAt(row);
        if (item.grouped && item.group == group)
            *firstRow = row;
        else if (item.grouped && *firstRow >= 0)
            break;
    }
    if (*firstRow >= 0)
        *rowCount = row - *firstRow;
}

QModelIndex VeskSortFilterProxyModel::findNextRow(int role, const QString &prefix,
                                                  int currentRow) const
{
    const int rows = rowCount();
    const int start = currentRow >= 0 && currentRow < rows ? currentRow : 0;
    // From row 3 of 5 this looks at 4, 0, 1 and 2. With fewer than two rows the loop does not run,
    // so there is no division by zero.
    for (int step = 1; step < rows; ++step) {
        const int row = (start + step) % rows;
        if (roleValue(itemAt(row), role).toString().startsWith(prefix, Qt::CaseInsensitive))
            return index(row, 0);
    }
    return {};
}

QModelIndex VeskSortFilterProxyModel::lastIndex() const
{
    // In an empty list this asks for row -1, which index() answers with an invalid index.
    return index(rowCount() - 1, 0);
}

// The reference points into the source's own list, so it must not be kept across a change of the
// rows. The row has to be below rowCount().
const FileInfo &VeskSortFilterProxyModel::itemAt(int row) const
{
    return sourceItems().at(m_shown.at(row));
}

OrderedNames VeskSortFilterProxyModel::shownNames() const
{
    return {m_source ? m_source->fileNames() : NameColumn(), m_shown, true};
}

const FileInfoList &VeskSortFilterProxyModel::sourceItems() const
{
    // A reference is returned, so the empty list has to outlive the call.
    static const FileInfoList none;
    return m_source ? m_source->items() : none;
}

// A group's title stands only over rows that are shown. Only the recent list has groups, and it
// holds a few hundred rows, so a title looks at them all.
bool VeskSortFilterProxyModel::accepts(int sourceRow) const
{
    const FileInfoList &items = sourceItems();
    const FileInfo &item = items.at(sourceRow);
    if (!item.grouped)
        return m_filter.accepts(item);
    // With no filter on, a title passes without a look at its rows, which also keeps the hidden
    // title that may have none. Otherwise a row belongs to it by an equal group number.
    return m_filter.passesAll()
           || std::any_of(items.begin(), items.end(), [&](const FileInfo &other) {
                  return !other.grouped && other.group == item.group && m_filter.accepts(other);
              });
}

int VeskSortFilterProxyModel::positionOf(int sourceRow) const
{
    // The inverse is rebuilt at the first lookup after it went stale, so several changes in a row
    // cost one rebuild. With m_shown {2, 0} over three source rows it is {1, -1, 0}.
    if (m_positionsStale) {
        m_positions = positionsOf(m_shown, sourceRowCount());
        m_positionsStale = false;
    }
    // A source row outside the list gives -1 too, just like a hidden one.
    return m_positions.value(sourceRow, -1);
}
