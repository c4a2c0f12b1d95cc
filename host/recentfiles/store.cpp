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
#include <mutex>
#include <thread>

namespace recentfiles {

namespace {

constexpr int LockTimeoutMs = 3000;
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

} // namespace

Store::Store()
    : m_file(vyn::Profile::instance().path("recent.json"))
{
    reread();
}

void Store::reread()
{
    if (const std::optional<QByteArray> content = readFile())
        adopt(*content);
}

// Nothing is locked or written in a profile that does not answer.
void Store::change(const std::function<void(Entries &)> &apply)
{
    QLockFile lock(m_file + ".lock");
    std::optional<QByteArray> before = readFile();
    const bool locked = before && lock.tryLock(LockTimeoutMs);
    if (before)
        before = readFile();
    if (before)
        adopt(*before);

    apply(m_entries);
    normalize(m_entries);

    const QByteArray content = toJson(m_entries);
    if (content == m_content || (m_content.isEmpty() && m_entries.isEmpty()))
        return;
    // A file that could not be read may hold records that would be lost.
    if (locked && before && write(content)) {
        m_content = content;
        m_damaged = false;
    } else {
        VxLoggerLite::writeWarning("recentfiles", "cannot write " + m_file);
    }
}

std::optional<QByteArray> Store::readFile() const
{
    return readWithin(m_file);
}

void Store::adopt(const QByteArray &content)
{
    if (content == m_content)
        return;
    m_content = content;
    const QJsonDocument document = QJsonDocument::fromJson(content);
    m_damaged = !content.isEmpty() && !document.isArray();

    m_entries.clear();
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        if (const std::optional<Entry> entry = Entry::fromJson(value.toObject()))
            m_entries.append(*entry);
    }
    normalize(m_entries);
}

bool Store::write(const QByteArray &content) const
{
    if (m_damaged) {
        const QString copy = m_file + ".damaged";
        QFile::remove(copy);
        QFile::copy(m_file, copy);
    }
    QSaveFile file(m_file);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.commit();
}

} // namespace recentfiles
