#pragma once

#include <QString>
#include <QVector>

// One visited location, and the row that was selected when it was left.
struct HistoryEntry
{
    QString path;
    QString id; // empty for a local location
    QString selectedName;
    QString selectedKey;
    bool flag = false; // the caller's; handed back with the entry
};

// The back and forward list: the visited locations and a position among them.
class LocationHistory
{
public:
    // The entry that lies so many steps from the current one; null when there is none.
    const HistoryEntry *peek(int offset) const;
    HistoryEntry *current();

    // Drops what lies ahead of the current entry first.
    void append(const HistoryEntry &entry);
    // Stops at either end.
    void move(int offset);
    void removeCloudEntries();

private:
    QVector<HistoryEntry> m_entries;
    int m_position = 0;
};
