#pragma once

#include "veskfilelist/fileinfo.h"

#include <vector>

// The order in which the rows of a list are shown. A sort of 100,000 rows makes millions of
// comparisons, so what they need of each record is kept in one small key, side by side in memory.
//
// The order has two layers. The fixed one is the same in both directions: rows that cannot be
// sorted, then folders, then files, with groups kept together. Below it comes the sort role.
class RowOrder
{
public:
    // The keys follow the rows through these; lessThan() makes them anew after clear().
    void clear() { m_keys.clear(); }
    void rowsInserted(const FileInfoList &rows, int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(const FileInfoList &rows, int first, int last);

    // As QSortFilterProxyModel::lessThan(), which turns the answer round for a descending order.
    bool lessThan(const FileInfoList &rows, int left, int right, int role, Qt::SortOrder order);

private:
    struct Key
    {
        quint64 value;  // of the sort role
        quint32 series; // values compare only within one series; 0 when there is no value
        int group;
        bool sortable;
        bool folder;
        bool file;
        bool title;
    };
    enum class Placement { Before, NotBefore, Undecided };

    void makeKeys(const FileInfoList &rows, int role);
    void rankPaths(const FileInfoList &rows);
    Key keyOf(const FileInfo &row) const;
    Placement fixedPlacement(const FileInfoList &rows, int row, int other) const;
    bool roleLessThan(const FileInfoList &rows, int left, int right) const;

    std::vector<Key> m_keys;
    int m_role = DisplayNameRole;
    bool m_oldestFirst = false;
};
