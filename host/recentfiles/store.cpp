#include "store.h"

#include <brulite/vxloggerlite.h>
#include <vyn/profile.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace recentfiles {

namespace {

constexpr int LockTimeoutMs = 3000;
// How long the host's quit waits for a write that does not get on: one that waits for another
// process's lock the whole time still ends within it.
constexpr std::chrono::milliseconds WriteGrace(LockTimeoutMs + 500);
// How long a reading of the file is waited for: many times what a disk that answers needs.
constexpr std::chrono::milliseconds ReadPatience(200);

// A missing file is an empty one.
std::optional<QByteArray> readNow(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The one reading that may be out, shared with its thread. Never destroyed: a reading that hangs
// may come back to it at any time.
struct Reading
{
    std::mutex lock;
    std::condition_variable answered;
    bool isOut = false;
    std::optional<QByteArray> answer;
};

// The profile may lie on a file system that stops answering, and the calls come on the GUI thread:
// the file is read on a thread of its own, one reading at a time, and while an earlier reading is
// still out, not at all. A reading that has not answered in time counts as a file that cannot be
// read.
std::optional<QByteArray> readWithin(const QString &path)
{
    static auto *const reading = new Reading;
    std::unique_lock locker(reading->lock);
    if (reading->isOut)
        return std::nullopt;
    reading->isOut = true;
    std::thread([path] {
        std::optional<QByteArray> content = readNow(path);
        const std::lock_guard answering(reading->lock);
        reading->answer = std::move(content);
        reading->isOut = false;
        reading->answered.notify_all();
    }).detach();
    if (!reading->answered.wait_for(locker, ReadPatience, [] { return !reading->isOut; }))
        return std::nullopt;
    return std::exchange(reading->answer, std::nullopt);
}

// Sorts them, and keeps only the latest of those that stand for the same thing.
void normalize(Entries &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.used > b.used; });
    QSet<QString> seen;
    Entries distinct;
    for (const Entry &entry : std::as_const(entries)) {
        if (const QString identity = entry.identity(); !seen.contains(identity)) {
            seen.insert(identity);
            distinct.append(entry);
        }
    }
    entries = distinct;
}

QByteArray toJson(const Entries &entries)
{
    QJsonArray array;
    for (const Entry &entry : entries)
        array.append(entry.toJson());
    return QJsonDocument(array).toJson();
}

Entries entriesOf(const QByteArray &content, bool *damaged = nullptr)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (damaged)
        *damaged = !content.isEmpty() && !document.isArray();
    Entries entries;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        if (const std::optional<Entry> entry = Entry::fromJson(value.toObject()))
            entries.append(*entry);
    }
    normalize(entries);
    return entries;
}

// Applies the changes to what the file holds now, under the lock. A file that cannot be read may
// hold records that would be lost, and is not written.
bool writeNow(const QString &path, const QVector<Store::Change> &changes)
{
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(LockTimeoutMs))
        return false;
    const std::optional<QByteArray> before = readNow(path);
    if (!before)
        return false;
    bool damaged = false;
    Entries entries = entriesOf(*before, &damaged);
    for (const Store::Change &change : changes)
        change(entries);
    normalize(entries);

    const QByteArray content = toJson(entries);
    if (content == *before || (before->isEmpty() && entries.isEmpty()))
        return true;
    if (damaged) {
        const QString copy = path + ".damaged";
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.commit();
}

} // namespace

// The store's thread, shared with it, so that a thread left behind in a write that hangs never
// touches what has gone. It writes until nothing is left, and then ends.
class Writer final : public std::enable_shared_from_this<Writer>
{
public:
    explicit Writer(QString file)
        : m_file(std::move(file))
    {}

    void post(const Store::Change &change)
    {
        const std::lock_guard locker(m_lock);
        if (m_isEnding)
            return;
        m_changes.push_back(change);
        ++m_posted;
        if (!m_isServing) {
            joinIdle();
            m_thread = std::thread(&Writer::serve, shared_from_this());
            m_isServing = true;
        }
    }

    bool isIdle()
    {
        const std::lock_guard locker(m_lock);
        return m_written == m_posted;
    }

    // The changes that could not be written hold for this process.
    void applyUnwritten(Entries &entries)
    {
        const std::lock_guard locker(m_lock);
        for (const Store::Change &change : std::as_const(m_unwritten))
            change(entries);
    }

    // As long as the writer gets on: a write that takes longer than the grace is left behind.
    bool waitUntilWritten(std::chrono::milliseconds grace)
    {
        std::unique_lock locker(m_lock);
        const std::uint64_t wanted = m_posted;
        while (m_written < wanted) {
            const std::uint64_t before = m_written;
            if (!m_changed.wait_for(locker, grace, [&] { return m_written != before; }))
                return false;
        }
        joinIdle();
        return true;
    }

    // Later changes are made in memory only.
    void end(std::chrono::milliseconds grace)
    {
        if (isEnding())
            return;
        waitUntilWritten(grace);
        const std::lock_guard ending(m_endLock);
        const std::lock_guard locker(m_lock);
        m_isEnding = true;
        if (m_isServing)
            m_thread.detach();
        else
            joinIdle();
    }

private:
    // A change that cannot be written is tried again with the next one.
    void serve()
    {
        std::unique_lock locker(m_lock);
        while (!m_isEnding && !m_changes.empty()) {
            const Store::Change change = std::move(m_changes.front());
            m_changes.pop_front();
            QVector<Store::Change> changes = m_unwritten;
            changes.append(change);
            locker.unlock();
            const bool written = writeNow(m_file, changes);
            if (!written)
                warn();
            locker.lock();
            if (written)
                m_unwritten.clear();
            else
                m_unwritten.append(change);
            ++m_written;
            m_changed.notify_all();
        }
        m_isServing = false;
    }

    // Not once the process is ending, whose log may have gone.
    void warn()
    {
        const std::lock_guard ending(m_endLock);
        if (!isEnding())
            VxLoggerLite::writeWarning("recentfiles", "cannot write " + m_file);
    }

    bool isEnding()
    {
        const std::lock_guard locker(m_lock);
        return m_isEnding;
    }

    // The thread that has written all ends at once, and needs the lock no more.
    void joinIdle()
    {
        if (!m_isServing && m_thread.joinable())
            m_thread.join();
    }

    const QString m_file;
    std::mutex m_lock;
    std::mutex m_endLock; // held while the log is written, which the caller never waits for
    std::condition_variable m_changed;
    std::deque<Store::Change> m_changes;
    QVector<Store::Change> m_unwritten;
    std::uint64_t m_posted = 0;
    std::uint64_t m_written = 0;
    bool m_isServing = false;
    bool m_isEnding = false;
    std::thread m_thread;
};

Store::Store()
    : m_file(vyn::Profile::instance().path("recent.json"))
    , m_writer(std::make_shared<Writer>(m_file))
{
    reread();
}

Store::~Store()
{
    finish();
}

void Store::finish()
{
    m_writer->end(WriteGrace);
}

// While a change is still to be written, the file does not hold it yet.
void Store::reread()
{
    if (!m_writer->isIdle())
        return;
    if (const std::optional<QByteArray> content = readWithin(m_file))
        adopt(*content);
}

// The file may hold what the copy does not yet, which the change may touch as well.
void Store::change(const Change &apply)
{
    apply(m_entries);
    normalize(m_entries);
    m_writer->post(apply);
}

void Store::adopt(const QByteArray &content)
{
    if (content == m_content)
        return;
    m_content = content;
    m_entries = entriesOf(content);
    m_writer->applyUnwritten(m_entries);
    normalize(m_entries);
}

} // namespace recentfiles
