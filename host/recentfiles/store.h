#pragma once

#include "entry.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace recentfiles {

class Writer;

// The records in the profile's recent.json, the last used first, and a copy of them in memory.
// Several processes may share the file. A change is made at once to the copy, and written behind
// the caller by a writer of the store's own: one write at a time, in the order of the changes, each
// applied under a lock to what the file holds at that moment and replacing it in one step. What
// other processes have written is read behind the caller as well. So the caller never waits for
// the disk, and what other processes have written is kept.
class Store final
{
public:
    // Applied to the copy at once, and again to what the file holds when it is written, on the
    // writer's thread: it must own all that it touches, and give the same result each time.
    using Change = std::function<void(Entries &)>;

    Store();
    ~Store();

    const Entries &entries() const { return m_entries; }

    // What the file held when it was read, and how many changes this process had posted by then.
    struct Reading
    {
        QByteArray content;
        std::uint64_t postedBefore = 0;
    };
    using Answer = std::function<void(const std::optional<Reading> &)>;

    // Reads the file behind the caller, on the GUI thread, and answers from its event loop: with
    // what the file held, or with nothing where it cannot be read in time, a change of this process
    // is still to be written, or an earlier reading is still out. Those who ask while a reading is
    // out are answered with it. An asker whose context has gone is not answered.
    void read(QObject *context, const Answer &answered);
    // What a reading found once its askers had been answered without it, as when the profile
    // answers again after a stall, is handed here, on the GUI thread, while the context lives.
    void setLateAnswer(QObject *context, const Answer &taken);
    // Takes in what other processes have changed, unless this one has posted a change since the
    // reading began, which it may lack.
    void adopt(const Reading &reading);
    // When the file cannot be read or written, the change holds for this process only.
    void change(const Change &apply);

    // Waits for what is still to be written, but not for a write that hangs; later changes hold
    // for this process only.
    void finish();

private:
    struct Asking;

    void take(const QByteArray &content);

    const QString m_file;
    const std::shared_ptr<Writer> m_writer;
    QByteArray m_content; // of the file, when it was last read
    Entries m_entries;
    std::shared_ptr<Asking> m_asking; // the latest reading's
    Answer m_late;
};

} // namespace recentfiles
