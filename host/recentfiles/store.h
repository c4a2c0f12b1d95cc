#pragma once

#include "entry.h"

#include <functional>

namespace recentfiles {

// The records in the profile's recent.json, the last used first, and a copy of them in memory.
// Several processes may share the file: each change is made under a lock to what the file holds at
// that moment, and replaces it in one step.
class Store final
{
public:
    Store();

    const Entries &entries() const { return m_entries; }

    // Takes in what other processes have changed.
    void reread();
    // When the file cannot be read in time or written, the change holds for this process only.
    void change(const std::function<void(Entries &)> &apply);

private:
    std::optional<QByteArray> readFile() const;
    void adopt(const QByteArray &content);
    bool write(const QByteArray &content) const;

    const QString m_file;
    QByteArray m_content; // of the file, when it was last read or written
    Entries m_entries;
    bool m_damaged = false;
};

} // namespace recentfiles
