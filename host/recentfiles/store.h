#pragma once

#include "entry.h"

#include <functional>
#include <memory>

namespace recentfiles {

class Writer;

// The records in the profile's recent.json, the last used first, and a copy of them in memory.
// Several processes may share the file. A change is made at once to the copy, and written behind
// the caller by a writer of the store's own: one write at a time, in the order of the changes, each
// applied under a lock to what the file holds at that moment and replacing it in one step. So the
// caller never waits for the disk, and what other processes have written is kept.
class Store final
{
public:
    // Applied to the copy at once, and again to what the file holds when it is written, on the
    // writer's thread: it must own all that it touches, and give the same result each time.
    using Change = std::function<void(Entries &)>;

    Store();
    ~Store();

    const Entries &entries() const { return m_entries; }

    // Takes in what other processes have changed, unless a change of this one is still to be
    // written, or the file cannot be read in time.
    void reread();
    // When the file cannot be read or written, the change holds for this process only.
    void change(const Change &apply);

    // Waits for what is still to be written, but not for a write that hangs; later changes hold
    // for this process only.
    void finish();

private:
    void adopt(const QByteArray &content);

    const QString m_file;
    const std::shared_ptr<Writer> m_writer;
    QByteArray m_content; // of the file, when it was last read
    Entries m_entries;
};

} // namespace recentfiles
