/*
 * Keeps the visited locations in one list with a position in it: going back or forward moves only
 * the position, and a new visit cuts off what follows it.
 */
#include "locationhistory.h"

#include <algorithm>

const HistoryEntry *LocationHistory::peek(int offset) const
{
    const int position = m_position + offset;
    return position >= 0 && position < m_entries.size() ? &m_entries.at(position) : nullptr;
}

HistoryEntry *LocationHistory::current()
{
    return m_entries.isEmpty() ? nullptr : &m_entries[m_position];
}

void LocationHistory::append(const HistoryEntry &entry)
{
    // At position 1 of four entries, two stay and the new one becomes entry 2. An empty list stays
    // empty.
    m_entries.resize(std::min(m_position + 1, m_entries.size()));
    m_position = m_entries.size();
    m_entries.append(entry);
}

void LocationHistory::move(int offset)
{
    // For an empty list the upper bound is -1, and the outer max keeps the position at 0.
    m_position = std::max(0, std::min(m_position + offset, m_entries.size() - 1));
}

void LocationHistory::removeCloudEntries()
{
    int removedUpToCurrent = 0;
    // Going from the end, a removal does not shift the entries still to be looked at, so `i`
    // compares with the old position.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).id.isEmpty())
            continue;
        m_entries.remove(i);
        // At position 3 with cloud entries 1 and 3, two are counted and the position becomes 1,
        // which is the former entry 2.
        removedUpToCurrent += i <= m_position;
    }
    move(-removedUpToCurrent);
}
