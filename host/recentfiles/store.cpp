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

namespace recentfiles {

namespace {

constexpr int LockTimeoutMs = 3000;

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

void Store::change(const std::function<void(Entries &)> &apply)
{
    QLockFile lock(m_file + ".lock");
    const bool locked = lock.tryLock(LockTimeoutMs);
    const std::optional<QByteArray> before = readFile();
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

// A missing file is an empty one.
std::optional<QByteArray> Store::readFile() const
{
    QFile file(m_file);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
