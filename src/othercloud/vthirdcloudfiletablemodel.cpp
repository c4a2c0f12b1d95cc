/*
 * Holds one folder's entries in a flat list and serves them in two forms: data() gives one
 * column's value for display, itemData() gives a whole row as a map keyed by Field. Beside the
 * list it keeps a stack of visited folders, which yields the way back and the path. Filling or
 * clearing the list leaves that stack alone, so the caller must push, pop and clear it in step
 * with the listings.
 */
#include "vthirdcloudfiletablemodel.h"

#include <algorithm>

using namespace V3rdCloud;

bool VThirdCloudFileTableModel::isFolder(const Fields &fields)
{
    return fields[TypeField].toString() == QLatin1String(FolderType);
}

int VThirdCloudFileTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_items.size();
}

int VThirdCloudFileTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VThirdCloudFileTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !hasRow(index))
        return {};

    const VCloudFileItemInfo &item = m_items[index.row()];
    switch (index.column()) {
    case NameColumn:
        return item.name;
    case ModifiedColumn:
        return item.modifyTm;
    case TypeColumn:
        return item.type;
    case SizeColumn:
        return item.size;
    }
    return {};
}

QVariant VThirdCloudFileTableModel::headerData(int section, Qt::Orientation orientation,
                                               int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // value() answers a section outside the four titles with an invalid variant instead of
    // failing.
    return QVariantList{tr("Name"), tr("Modified"), tr("Type"), tr("Size")}.value(section);
}

VThirdCloudFileTableModel::Fields
VThirdCloudFileTableModel::itemData(const QModelIndex &index) const
{
    if (!hasRow(index))
        return {};

    const VCloudFileItemInfo &item = m_items[index.row()];
    Fields fields = {{NameField, item.name},         {FileIdField, item.fileId},
                     {ModifiedField, item.modifyTm}, {TypeField, item.type},
                     {SizeField, item.size},         {PathField, item.path}};
    // The key is present only for a non-empty suffix; a reader who looks it up regardless gets an
    // empty string.
    if (!item.customSuffix.isEmpty())
        fields.insert(CustomSuffixField, item.customSuffix);
    return fields;
}

// One announcement for all: the proxy's work for each inserted row grows with the table.
void VThirdCloudFileTableModel::addItems(const QList<VCloudFileItemInfo> &items)
{
    // The entries join those already there, so a new folder needs clear() first. The reset is
    // announced even for an empty list, and the view drops its hover row on it.
    beginResetModel();
    for (const VCloudFileItemInfo &item : items)
        addItem(item);
    endResetModel();
}

// An entry goes to the end, or before a namesake when a bisection happens upon one.
void VThirdCloudFileTableModel::addItem(const VCloudFileItemInfo &item)
{
    // The list need not be sorted, so the bisection can pass a namesake by. Adding "b" to a, b, c
    // ends at row 1 and inserts there; adding it to a, c, b also ends at row 1, finds "c" and
    // appends.
    int row = 0;
    for (int count = m_items.size(); count > 0;) {
        const int half = count / 2;
        const bool isBehind = m_items.at(row + half).name < item.name;
        row += isBehind ? half + 1 : 0;
        count = isBehind ? count - half - 1 : half;
    }
    const bool hasNamesake = row < m_items.size() && m_items.at(row).name == item.name;
    m_items.insert(hasNamesake ? row : m_items.size(), item);
}

void VThirdCloudFileTableModel::clear()
{
    if (m_items.isEmpty())
        return;
    // Without the early return an empty list would announce the rows 0 to -1, a range Qt does not
    // accept.
    beginRemoveRows({}, 0, m_items.size() - 1);
    m_items.clear();
    endRemoveRows();
}

bool VThirdCloudFileTableModel::containsName(const QString &name) const
{
    // The comparison is exact, case included, and covers folders as well as files, shown or
    // filtered out.
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [&](const VCloudFileItemInfo &item) { return item.name == name; });
}

void VThirdCloudFileTableModel::pushHistory(const QString &folderId, const QString &folderName)
{
    m_history.append({folderId, folderName});
}

void VThirdCloudFileTableModel::popHistory(QString &folderId, QString &folderName)
{
    if (m_history.isEmpty())
        return;
    const Folder last = m_history.takeLast();
    folderId = last.id;
    folderName = last.name;
}

void VThirdCloudFileTableModel::clearHistory()
{
    m_history.clear();
}

bool VThirdCloudFileTableModel::isHistoryEmpty() const
{
    return m_history.isEmpty();
}

QString VThirdCloudFileTableModel::historyPath() const
{
    QString path;
    for (const Folder &folder : m_history) {
        // The root adds nothing to the path: the root, A and B give "/A/B", and the root alone
        // gives an empty string.
        if (folder.name != RootName)
            path += '/' + folder.name;
    }
    return path;
}

bool VThirdCloudFileTableModel::hasRow(const QModelIndex &index) const
{
    return index.isValid() && index.row() < m_items.size();
}
