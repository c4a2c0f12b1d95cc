/*
 * Keeps a count of the rows that are not plain and adjusts it with each reported change. While the
 * count is below zero, most reports leave it alone, and all() then counts the whole list.
 */
#include "plainrows.h"

#include <algorithm>

bool takesNoRoom(const FileInfo &row)
{
    return row.layoutFlag || ((row.kind & FileMask) && !row.available);
}

bool isPlainRow(const FileInfo &row)
{
    return !row.grouped && !takesNoRoom(row);
}

int otherRowsIn(const FileInfoList &rows)
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const FileInfo &row) { return !isPlainRow(row); }));
}

bool PlainRows::all() const
{
    // Below zero the count is unknown, or a change went unreported: either way the rows tell.
    if (m_others < 0)
        m_others = othersIn(0, int(m_rows.size()) - 1);
    return m_others == 0;
}

void PlainRows::inserted(int first, int last, int others)
{
    // Rows to be counted here must already be in the list.
    if (m_others >= 0)
        m_others += others >= 0 ? others : othersIn(first, last);
}

void PlainRows::aboutToBeRemoved(int first, int last)
{
    // When every row goes, the count is known to be 0 again, even if it was unknown before.
    if (first == 0 && last == m_rows.size() - 1)
        m_others = 0;
    else if (m_others >= 0)
        m_others -= othersIn(first, last);
}

void PlainRows::changed(bool wasPlain, bool isPlain)
{
    // A row that stops being plain adds 1, one that becomes plain takes 1 off, and otherwise the
    // difference is 0.
    if (m_others >= 0)
        m_others += int(wasPlain) - int(isPlain);
}

int PlainRows::othersIn(int first, int last) const
{
    const auto begin = m_rows.cbegin();
    return int(std::count_if(begin + first, begin + last + 1,
                             [](const FileInfo &row) { return !isPlainRow(row); }));
}
