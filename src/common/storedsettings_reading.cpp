#include "storedsettings_reading.h"

#include "module.h"

#include <brulite/vsettings.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace SettingsReadings {
namespace {

// The module's own options among the plug-ins' settings, which the host may set in its own
// configuration instead.
constexpr const char *PluginOptions[] = {"forceShowSysFileDialog", "replyTimeoutMs"};

void takeAll(const QSettings &settings, SettingsReading &reading)
{
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        reading.values.insert(key, settings.value(key));
    reading.groups = settings.childGroups();
    reading.location = settings.fileName();
}

// The host's reader of the plug-ins' settings gives its own configuration first.
void takePluginOptions(VPluginsSettings &settings, SettingsReading &reading)
{
    settings.beginGroup(ModuleName);
    QStringList names = settings.childKeys();
    for (const char *option : PluginOptions)
        names.append(option);
    for (const QString &name : names) {
        if (const QVariant value = settings.value(name); value.isValid())
            reading.values.insert(QString(ModuleName) + '/' + name, value);
    }
    settings.endGroup();
}

// On a worker: Qt's settings read their file as they are made.
SettingsReading readFile(SettingsFile file)
{
    SettingsReading reading;
    switch (file) {
    case SettingsFile::Common:
        takeAll(VCommonSettings(QSettings::UserScope), reading);
        break;
    case SettingsFile::CloudAccount:
        takeAll(VTEVCloudSettings(QSettings::UserScope), reading);
        break;
    case SettingsFile::Version:
        takeAll(VVersionSettings(QSettings::UserScope), reading);
        break;
    case SettingsFile::Plugins: {
        VPluginsSettings settings(QSettings::UserScope);
        takeAll(settings, reading);
        takePluginOptions(settings, reading);
        break;
    }
    case SettingsFile::CloudProgram:
        takeAll(QSettings(QSettings::NativeFormat, QSettings::UserScope, "halvoren", "tevcloud"),
                reading);
        break;
    }
    return reading;
}

// The reading of one file. Never destroyed: a reading that hangs may come back to it at any time.
class Look final
{
public:
    explicit Look(SettingsFile file)
        : m_file(file)
    {}

    // False while an earlier reading is still out.
    bool start(std::uint64_t askedAt)
    {
        {
            const std::lock_guard locker(m_lock);
            if (std::exchange(m_isOut, true))
                return false;
        }
        std::thread([this, askedAt] {
            auto reading = std::make_shared<SettingsReading>(readFile(m_file));
            reading->askedAt = askedAt;
            const std::lock_guard locker(m_lock);
            m_answer = std::move(reading);
            m_isOut = false;
            m_answered.notify_all();
        }).detach();
        return true;
    }

    // The answer that has come since the last one was taken, if any comes until then.
    std::shared_ptr<const SettingsReading> take(std::chrono::steady_clock::time_point until)
    {
        std::unique_lock locker(m_lock);
        m_answered.wait_until(locker, until, [this] { return !m_isOut; });
        return std::exchange(m_answer, nullptr);
    }

private:
    const SettingsFile m_file;
    std::mutex m_lock;
    std::condition_variable m_answered;
    bool m_isOut = false;
    std::shared_ptr<const SettingsReading> m_answer;
};

std::array<Look *, SettingsFileCount> &looks()
{
    static std::array<Look *, SettingsFileCount> all = [] {
        std::array<Look *, SettingsFileCount> made{};
        for (int file = 0; file < SettingsFileCount; ++file)
            made[std::size_t(file)] = new Look(SettingsFile(file));
        return made;
    }();
    return all;
}

} // namespace

Answers read(std::uint64_t askedAt)
{
    const auto until = std::chrono::steady_clock::now() + Patience;
    std::array<bool, SettingsFileCount> isAsked{};
    for (std::size_t file = 0; file < isAsked.size(); ++file)
        isAsked[file] = looks()[file]->start(askedAt);
    Answers answers;
    for (std::size_t file = 0; file < answers.size(); ++file) {
        if (isAsked[file])
            answers[file] = looks()[file]->take(until);
    }
    return answers;
}

} // namespace SettingsReadings
