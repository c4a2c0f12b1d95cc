#include "storedsettings.h"

#include "storedsettings_reading.h"

#include "backgroundwriter.h"
#include "log.h"

#include <brulite/vsettings.h>

#include <QFileInfo>
#include <QHash>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// Only the files that the module writes.
std::unique_ptr<QSettings> hostSettings(SettingsFile file)
{
    if (file == SettingsFile::CloudAccount)
        return std::make_unique<VTEVCloudSettings>(QSettings::UserScope);
    return std::make_unique<VCommonSettings>(QSettings::UserScope);
}

// A value that the module stored, perhaps not yet written. An invalid value stands for a key that
// was removed.
struct Entry
{
    QVariant value;
    std::uint64_t version = 0;
    bool isPending = false;
    std::uint64_t writtenAt = 0;
};

struct Values
{
    QHash<QString, Entry> entries;
    int pendingCount = 0;
    bool isWriteQueued = false;
    // The file as it was last read; null until a reading has answered.
    std::shared_ptr<const SettingsReading> reading;
};

// Shared by the threads that read and store, mostly the GUI thread, and the writer's thread.
class Store final
{
public:
    QVariant value(SettingsFile file, const QString &key)
    {
        const std::lock_guard locker(m_lock);
        const Values &stored = values(file);
        if (const auto entry = stored.entries.constFind(key); entry != stored.entries.cend())
            return entry->value;
        return stored.reading ? stored.reading->values.value(key) : QVariant();
    }

    // True when no write of the file is queued yet.
    bool store(SettingsFile file, const QString &key, const QVariant &value)
    {
        const std::lock_guard locker(m_lock);
        Values &stored = values(file);
        Entry &entry = stored.entries[key];
        if (!entry.isPending)
            ++stored.pendingCount;
        entry = {value, m_version++, true};
        return !std::exchange(stored.isWriteQueued, true);
    }

    // What the write that has come to the front of the queue takes.
    QHash<QString, Entry> takePending(SettingsFile file)
    {
        const std::lock_guard locker(m_lock);
        values(file).isWriteQueued = false;
        QHash<QString, Entry> found;
        const QHash<QString, Entry> &entries = values(file).entries;
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            if (entry->isPending)
                found.insert(entry.key(), *entry);
        }
        return found;
    }

    // A value that failed to be written stays pending, for the next write of its file.
    void markWritten(SettingsFile file, const QHash<QString, Entry> &written)
    {
        const std::lock_guard locker(m_lock);
        Values &stored = values(file);
        const std::uint64_t now = m_version++;
        for (auto done = written.cbegin(); done != written.cend(); ++done) {
            const auto entry = stored.entries.find(done.key());
            if (entry != stored.entries.end() && entry->isPending
                && entry->version == done->version) {
                entry->isPending = false;
                entry->writtenAt = now;
                --stored.pendingCount;
            }
        }
    }

    bool hasGroup(SettingsFile file, const QString &group)
    {
        const QString prefix = group + '/';
        const std::lock_guard locker(m_lock);
        const Values &stored = values(file);
        for (auto entry = stored.entries.cbegin(); entry != stored.entries.cend(); ++entry) {
            if (entry.key().startsWith(prefix) && entry->value.isValid())
                return true;
        }
        return stored.reading && stored.reading->groups.contains(group);
    }

    QString location(SettingsFile file)
    {
        const std::lock_guard locker(m_lock);
        const Values &stored = values(file);
        return stored.reading ? stored.reading->location : QString();
    }

    // All files are read here, as the dialog starts: a read in the middle of the dialog, as when
    // the cloud is opened, then asks the disk nothing. The lock is not held meanwhile, since the
    // writer takes it.
    void readAfresh()
    {
        const SettingsReadings::Answers answers = SettingsReadings::read(count());
        const std::lock_guard locker(m_lock);
        for (int file = 0; file < SettingsFileCount; ++file) {
            if (const auto &answer = answers[std::size_t(file)])
                take(values(SettingsFile(file)), answer);
        }
    }

private:
    Values &values(SettingsFile file) { return m_files[std::size_t(file)]; }

    std::uint64_t count()
    {
        const std::lock_guard locker(m_lock);
        return m_version++;
    }

    // What was written before the file was asked for is in the reading, unless others have changed
    // it since; what is still to be written, or was written later, comes first.
    static void take(Values &stored, const std::shared_ptr<const SettingsReading> &reading)
    {
        stored.reading = reading;
        for (auto entry = stored.entries.begin(); entry != stored.entries.end();) {
            if (!entry->isPending && entry->writtenAt < reading->askedAt)
                entry = stored.entries.erase(entry);
            else
                ++entry;
        }
    }

    std::mutex m_lock;
    std::array<Values, SettingsFileCount> m_files;
    std::uint64_t m_version = 0;
};

// Never destroyed: a writer left behind in a write that hangs may still come back to it.
Store &store()
{
    static auto *const instance = new Store;
    return *instance;
}

// On the writer's thread: all that is pending in the file, in one write. The values stored while it
// waited in the queue, as when the window closes, go with it.
void writePending(SettingsFile file)
{
    const QHash<QString, Entry> pending = store().takePending(file);
    if (pending.isEmpty())
        return;
    const std::unique_ptr<QSettings> settings = hostSettings(file);
    BackgroundWriter::writingIn(QFileInfo(settings->fileName()).path());
    for (auto entry = pending.cbegin(); entry != pending.cend(); ++entry)
        settings->setValue(entry.key(), entry->value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        store().markWritten(file, pending);
    else
        logWarning("cannot write the settings " + settings->fileName());
}

} // namespace

QVariant storedSetting(SettingsFile file, const QString &key, const QVariant &fallback)
{
    const QVariant value = store().value(file, key);
    return value.isValid() ? value : fallback;
}

void storeSetting(SettingsFile file, const QString &key, const QVariant &value)
{
    if (store().store(file, key, value))
        BackgroundWriter::post([file] { writePending(file); });
}

bool hasStoredGroup(SettingsFile file, const QString &group)
{
    return store().hasGroup(file, group);
}

QString storedSettingsLocation(SettingsFile file)
{
    return store().location(file);
}

void rereadStoredSettings()
{
    store().readAfresh();
}
