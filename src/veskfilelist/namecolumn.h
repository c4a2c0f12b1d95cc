#pragma once

#include "veskfilelist/fileinfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The file names of a list's rows, in row order, in texts shared with the rows, kept in chunks of
// some thousands that are shared until written. A copy costs a reference to each chunk, so a worker
// may compare names of its own copy while the list's owner changes the list: a change then copies
// only the chunks that it writes, never the rows. Made on any thread; a copy is read on any thread.
class NameColumn final
{
public:
    NameColumn() = default;
    static NameColumn of(const FileInfoList &rows);
    static NameColumn of(const FileInfoList &rows, int first, int last);
    static NameColumn of(const QStringList &names);

    // Drops what may be the last copy of a long column on a worker of the module's pool, since
    // each of its rows holds a text.
    static void release(NameColumn names);

    int size() const { return m_ends.isEmpty() ? 0 : m_ends.constLast(); }
    const QString &at(int row) const;

    // The names come before row `first`.
    void insert(int first, const NameColumn &names);
    void remove(int first, int count);
    // Rows given in increasing order go, in one pass over the chunks that hold them.
    void removeSorted(const QVector<int> &sortedRows);
    // Whether the row had another name.
    bool set(int row, const QString &name);

private:
    void append(const QString &name);
    void split(int chunk);
    int chunkOf(int row) const;
    void countRows();

    QVector<QVector<QString>> m_chunks; // none empty
    QVector<int> m_ends;                // one past the last row of each chunk
};

// The names that a completer compares, in the order of its list: row `row` of the list is row
// `order[row]` of the column, or the column's own row where there is no order.
struct OrderedNames
{
    NameColumn column;
    QVector<int> order;
    bool isOrdered = false;

    int size() const { return isOrdered ? int(order.size()) : column.size(); }
    // Empty for a row that the column does not hold.
    const QString &at(int row) const;
    // As NameColumn::release().
    static void release(OrderedNames names) { NameColumn::release(std::move(names.column)); }
};
