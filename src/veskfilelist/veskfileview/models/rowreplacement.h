#pragma once

#include "veskfilelist/fileinfo.h"

#include <QVector>

// How new rows take the place of those shown, whatever their number. A shown row that the new rows
// hold by its identity (RowIdentity) stays the same row: it keeps its place and its persistent
// indexes, so that its editor, the current row, the selection and the scroll stay on it, and it
// takes the new record only where that reads otherwise. A shown row that they lack truly went, and
// goes; a new row that no shown row holds comes. What the user changed in the folder while the
// rows were read is in them already when they are handed over (the local source's ListingEdits),
// so that a row renamed, made or deleted in the dialog is replayed in place, never taken out and
// put back.
//
// A short list is matched here, on the GUI thread, by one hash of its identities; a long one on
// the proxy's worker, which orders it too (VeskSortFilterProxyModel::prepareRows()) and finds the
// row that each shown row becomes by its path. The model applies either answer: a short one as
// the changes of the rows that stay, the removal of those that went and one insertion of those
// that came; a long one in one layout change, which moves each persistent index to its row's new
// row.
class RowReplacement final
{
public:
    // Of the rows of `shown` from `first` on by `listed`.
    static RowReplacement of(const FileInfoList &shown, int first, const FileInfoList &listed);

    struct Change
    {
        int row;    // shown
        int listed; // the record that it takes
    };
    // Of the rows that stay, those that read otherwise now, in increasing order.
    const QVector<Change> &changes() const { return m_changes; }
    // The shown rows that went, in increasing order.
    const QVector<int> &goneRows() const { return m_gone; }
    // The new rows that no shown row holds, in their order in `listed`.
    FileInfoList cameRows(const FileInfoList &listed) const;

private:
    QVector<Change> m_changes;
    QVector<int> m_gone;
    QVector<bool> m_isKept; // of each listed row
};
