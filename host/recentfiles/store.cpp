#include "store.h"

#include <brulite/vxloggerlite.h>
#include <vyn/profile.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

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

// Where the readings' answers come back to the GUI thread. Never destroyed: a reading that hangs
// may come back at any time.
QObject *answers()
{
    static auto *const relay = new QObject;
    return relay;
}

// Whether a reading is out, shared with its thread. Never destroyed, for the same reason.
struct Out
{
    std::mutex lock;
    bool isOut = false;
};

// The profile may lie on a file system that stops answering, and the calls come on the GUI thread:
// the file is read on a thread of its own, one reading at a time, and while an earlier reading is
// still out, not at all. The answer is handed to the GUI thread; false where a reading is out.
bool startReading(const QString &path, std::function<void(std::optional<QByteArray>)> answered)
{
    static auto *const out = new Out;
    {
        const std::lock_guard locker(out->lock);
        if (std::exchange(out->isOut, true))
            return false;
    }
    std::thread([path, answered = std::move(answered)] {
        std::optional<QByteArray> content = readNow(path);
        {
            const std::lock_guard locker(out->lock);
            out->isOut = false;
        }
        QMetaObject::invokeMethod(
            answers(), [answered, content = std::move(content)] { answered(content); },
            Qt::QueuedConnection);
    }).detach();
    return true;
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

    std::uint64_t posted()
    {
        const std::lock_guard locker(m_lock);
        return m_posted;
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
{}

Store::~Store()
{
    finish();
}

void Store::finish()
{
    m_writer->end(WriteGrace);
}

// The askers of one reading, answered together, once: with what the file held, or without once
// the patience is spent; what the reading finds after that goes to the late answer. Shared with
// the reading, which may outlive the store.
struct Store::Asking
{
    std::vector<Answer> askers;
    Answer late;
    bool isAnswered = false;

    void answer(const std::optional<Reading> &reading)
    {
        if (std::exchange(isAnswered, true)) {
            if (reading && late)
                std::exchange(late, nullptr)(reading);
            return;
        }
        for (const Answer &asker : std::exchange(askers, {}))
            asker(reading);
    }
};

namespace {

// Only for the asker as long as its context lives.
Store::Answer guardedBy(QObject *context, const Store::Answer &answer)
{
    return
        [asker = QPointer<QObject>(context), answer](const std::optional<Store::Reading> &reading) {
            if (asker)
                answer(reading);
        };
}

} // namespace

void Store::read(QObject *context, const Answer &answered)
{
    // Made here, on the GUI thread, before any reading's thread can ask for it.
    QObject *const relay = answers();
    const Answer guarded = guardedBy(context, answered);
    if (m_asking && !m_asking->isAnswered) {
        m_asking->askers.push_back(guarded);
        return;
    }
    // While a change is still to be written, the file does not hold it yet.
    const auto asking = std::make_shared<Asking>();
    asking->askers.push_back(guarded);
    asking->late = m_late;
    const std::uint64_t posted = m_writer->posted();
    const bool isStarted =
        m_writer->isIdle()
        && startReading(m_file, [asking, posted](std::optional<QByteArray> content) {
               if (content)
                   asking->answer(Reading{*content, posted});
               else
                   asking->answer(std::nullopt);
           });
    QTimer::singleShot(isStarted ? ReadPatience : std::chrono::milliseconds(0), relay,
                       [asking] { asking->answer(std::nullopt); });
    m_asking = asking;
}

void Store::setLateAnswer(QObject *context, const Answer &taken)
{
    m_late = guardedBy(context, taken);
}

void Store::adopt(const Reading &reading)
{
    if (m_writer->isIdle() && m_writer->posted() == reading.postedBefore)
        take(reading.content);
}

// The file may hold what the copy does not yet, which the change may touch as well.
void Store::change(const Change &apply)
{
    apply(m_entries);
    normalize(m_entries);
    m_writer->post(apply);
}

void Store::take(const QByteArray &content)
{
    if (content == m_content)
        return;
    m_content = content;
    m_entries = entriesOf(content);
    m_writer->applyUnwritten(m_entries);
    normalize(m_entries);
}

} // namespace recentfiles
