#pragma once

#include "veskfilelist/fileinfo.h"

// A hidden row, or a file that is not there: the delegates give it no room.
bool takesNoRoom(const FileInfo &row);
// Neither that nor a title row: a row that a view sizes like any file.
bool isPlainRow(const FileInfo &row);
// The rows that are not plain, counted on any thread.
int otherRowsIn(const FileInfoList &rows);

// Whether all the rows of a list are plain, kept up as rows come, change and go, so that a view
// that lays out a million rows learns it without a pass over them. After a reset the rows are
// counted once, when it is next asked, unless the owner was told their count. The owner reports
// each change; GUI thread only.
class PlainRows final
{
public:
    // The list must outlive this.
    explicit PlainRows(const FileInfoList &rows)
        : m_rows(rows)
    {}

    bool all() const;

    static constexpr int Unknown = -1;

    // Rows that are not plain; Unknown when they are to be counted.
    void reset(int others = Unknown) { m_others = others; }
    // `others` of them are not plain; Unknown when they are to be counted.
    void inserted(int first, int last, int others = Unknown);
    void aboutToBeRemoved(int first, int last);
    // Rows went that had been counted: `others` of them were not plain.
    void removed(int others)
    {
        if (m_others >= 0)
            m_others -= others;
    }
    void changed(bool wasPlain, bool isPlain);

private:
    int othersIn(int first, int last) const;

    const FileInfoList &m_rows;
    mutable int m_others = 0; // rows that are not plain
};
