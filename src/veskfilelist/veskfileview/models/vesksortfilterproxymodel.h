#pragma once

#include "namefilter.h"
#include "roworder.h"

#include <QPointer>
#include <QSortFilterProxyModel>

class VeskAbstractListContentModel;

// Decides which rows of the shown list appear, and in what order. Its source is always a
// VeskAbstractListContentModel, whose records it reads directly.
//
// The filters are its own, not the base class's: that one takes rows in and out range by range,
// which is quadratic when the kinds of files alternate. A change of filter is one layout change.
class VeskSortFilterProxyModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Sorts by name, ascending.
    explicit VeskSortFilterProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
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
    void clearWildcardFilter() { m_documentTypeFilter = {}; }

    // Makes the views lay out their rows again.
    void refreshLayout();

    // The rows of a group, its title row first; -1 and 0 when it has no title row.
    void groupRowRange(int group, int *firstRow, int *rowCount) const;
    // The next row whose text starts with the prefix, wrapping round; never currentRow itself.
    QModelIndex findNextRow(int role, const QString &prefix, int currentRow) const;
    QModelIndex lastIndex() const;
    // The record of a row that exists, for a pass over many rows.
    const FileInfo &itemAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void watchSource(const VeskAbstractListContentModel *source);
    bool acceptsItem(const FileInfo &item) const;
    bool showsGroup(const FileInfoList &items, int group) const;
    void beginPass();
    void refilter();
    const FileInfoList &sourceItems() const;

    QPointer<VeskAbstractListContentModel> m_source;
    QVector<QMetaObject::Connection> m_sourceConnections;
    mutable RowOrder m_order;
    NameFilter m_nameFilter;
    NameFilter m_documentTypeFilter;
    QString m_nameFilterText;
    bool m_pdfDisabled = false;
};
