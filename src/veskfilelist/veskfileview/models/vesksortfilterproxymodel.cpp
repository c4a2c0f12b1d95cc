#include "vesksortfilterproxymodel.h"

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
    : QSortFilterProxyModel(parent)
{
    // The base class changes its source in the middle of a reset: those who hear of the reset
    // still see the old rows.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        m_source = static_cast<VeskAbstractListContentModel *>(sourceModel());
        beginPass();
    });
    setSortRole(DisplayNameRole);
    sort(0, Qt::AscendingOrder);
}

void VeskSortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;

    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();

    auto *const source = qobject_cast<VeskAbstractListContentModel *>(model);
    Q_ASSERT(source == model);
    if (source)
        watchSource(source);
    QSortFilterProxyModel::setSourceModel(source);
}

// Connected before the base class's own slots, so the keys are current when those compare rows.
void VeskSortFilterProxyModel::watchSource(const VeskAbstractListContentModel *source)
{
    m_sourceConnections = {
        connect(source, &QAbstractItemModel::modelReset, this, [this] { beginPass(); }),
        connect(source, &QAbstractItemModel::layoutChanged, this, [this] { beginPass(); }),
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    m_order.rowsInserted(sourceItems(), first, last);
                }),
        connect(
            source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { m_order.rowsRemoved(first, last); }),
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last) {
                    m_order.rowsChanged(sourceItems(), first.row(), last.row());
                }),
    };
}

void VeskSortFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    beginPass();
    QSortFilterProxyModel::sort(column, order);
}

bool VeskSortFilterProxyModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || count > rowCount() - row)
        return false;

    QVector<int> sourceRows;
    sourceRows.reserve(count);
    for (int i = row; i < row + count; ++i)
        sourceRows.append(mapToSource(index(i, 0)).row());
    return m_source->removeItems(std::move(sourceRows));
}

Qt::DropActions VeskSortFilterProxyModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool VeskSortFilterProxyModel::setNameFilter(const QString &wildcards)
{
    NameFilter filter(wildcards);
    if (!filter.isValid())
        return false;
    m_nameFilter = std::move(filter);
    m_nameFilterText = wildcards;
    refilter();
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
        m_nameFilter = {};
        clearNameFilters();
    }
    m_documentTypeFilter = NameFilter(wildcards.value_or(QString()));
    refilter();
    return true;
}

void VeskSortFilterProxyModel::refreshLayout()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void VeskSortFilterProxyModel::groupRowRange(int group, int *firstRow, int *rowCount) const
{
    *firstRow = -1;
    *rowCount = 0;
    if (group < 0)
        return;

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
    for (int step = 1; step < rows; ++step) {
        const int row = (start + step) % rows;
        if (roleValue(itemAt(row), role).toString().startsWith(prefix, Qt::CaseInsensitive))
            return index(row, 0);
    }
    return {};
}

QModelIndex VeskSortFilterProxyModel::lastIndex() const
{
    return index(rowCount() - 1, 0);
}

bool VeskSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const FileInfoList &items = sourceItems();
    if (sourceRow < 0 || sourceRow >= items.size())
        return true;

    const FileInfo &item = items.at(sourceRow);
    return item.grouped ? showsGroup(items, item.group) : acceptsItem(item);
}

bool VeskSortFilterProxyModel::acceptsItem(const FileInfo &item) const
{
    if (m_pdfDisabled && m_nameFilter.isEmpty() && item.fileName.endsWith(QLatin1String(".pdf")))
        return false;
    if (item.kind & FolderLikeMask)
        return true;

    const bool byTarget = item.isLink && !item.linkTargetName.isEmpty();
    const QString &name = byTarget ? item.linkTargetName : item.fileName;
    return m_nameFilter.matches(name) && m_documentTypeFilter.matches(name);
}

// A group's title stands only over rows that are shown. Only the recent list has groups, and it
// holds a few hundred rows, so a title looks at them all.
bool VeskSortFilterProxyModel::showsGroup(const FileInfoList &items, int group) const
{
    if (!m_pdfDisabled && m_nameFilter.isEmpty() && m_documentTypeFilter.isEmpty())
        return true;
    return std::any_of(items.begin(), items.end(), [&](const FileInfo &item) {
        return !item.grouped && item.group == group && acceptsItem(item);
    });
}

bool VeskSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.isValid() && right.isValid()
           && m_order.lessThan(sourceItems(), left.row(), right.row(), sortRole(), sortOrder());
}

// Before every pass over all rows: records may have changed silently since the last one.
void VeskSortFilterProxyModel::beginPass()
{
    m_order.clear();
    m_pdfDisabled = vyn::product::isSupported(QStringLiteral("DisablePDF"));
}

void VeskSortFilterProxyModel::refilter()
{
    beginPass();
    invalidate();
}

const FileInfoList &VeskSortFilterProxyModel::sourceItems() const
{
    static const FileInfoList none;
    return m_source ? m_source->items() : none;
}

const FileInfo &VeskSortFilterProxyModel::itemAt(int row) const
{
    return sourceItems().at(mapToSource(index(row, 0)).row());
}
