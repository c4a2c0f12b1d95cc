#pragma once

#include "veskfilelist/fileinfo.h"

#include <vector>

// The order in which the rows of a list are shown, for one sort role and direction. A sort of a
// million rows makes tens of millions of comparisons, so what they need of each record is kept in
// one small key, side by side in memory, and texts are turned into ranks before the sort.
//
// The order has two layers. The fixed one is the same in both directions: rows that cannot be
// sorted, then folders, then files, with groups kept together. Below it comes the sort role. Rows
// that both layers hold equal keep the order of the list below, so every set of rows has exactly
// one order, whether it is worked out at once or one row at a time. Any thread.
class RowOrder
{
public:
    struct Key
    {
        quint64 value;   // of the sort role
        qint64 accessed; // orders groups and their titles, newest first
        quint32 series;  // values compare only within one series; 0 when there is no value
        qint32 group;
        bool sortable;
        bool folder;
        bool file;
        bool title;
    };

    // Document-centre mode shows the oldest access first.
    RowOrder(int role = DisplayNameRole, Qt::SortOrder order = Qt::AscendingOrder,
             bool oldestFirst = false);

    int role() const { return m_role; }
    Qt::SortOrder order() const { return m_order; }

    bool operator==(const RowOrder &other) const
    {
        return m_role == other.m_role && m_order == other.m_order
               && m_oldestFirst == other.m_oldestFirst;
    }

    Key keyOf(const FileInfo &row) const;
    // What the rows are compared by where their keys have no common series.
    const QString &textOf(const FileInfo &row) const;
    // Whether keys of this role need the texts of all rows to be ranked before a sort.
    bool ranksTexts() const { return m_role == PathRole; }

    // Whether the row at source position `row` is shown before the one at `other`.
    bool precedes(const FileInfo &row, int rowPosition, const FileInfo &other,
                  int otherPosition) const;
    bool precedes(const Key &key, int row, const Key &otherKey, int other) const;

    // Ranks the texts in place of the keys' values, so that no comparison needs a text.
    void rank(std::vector<Key> &keys, const QStringList &texts) const;

private:
    // Equal: decided, and the rows keep the order of the list below.
    enum class Placement { Before, NotBefore, Equal, Undecided };

    Placement fixedPlacement(const Key &key, const Key &other) const;
    // Undecided when the two have no common series.
    Placement rolePlacement(const Key &key, const Key &other) const;
    Placement placement(const Key &key, const Key &other) const;

    int m_role = DisplayNameRole;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    bool m_oldestFirst = false;
};
