#pragma once

#include "storedsettings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

// What one of the host's settings files held when it was read: all of its keys, its top-level
// groups and its name. Made on a worker and then only read.
struct SettingsReading
{
    QHash<QString, QVariant> values;
    QStringList groups;
    QString location;
    // The store's count when the reading was asked for: what the store had written before that
    // is in it.
    std::uint64_t askedAt = 0;
};

// The host's settings files lie in its profile, and a program's own below the configuration
// folder, either of which may be on a file system that stops answering. Each file is read on a
// thread of its own, one reading at a time: a dialog that starts waits for the readings no longer
// than the patience, which a disk that answers needs a small part of, and while an earlier reading
// of a file is still out, not at all for that file.
namespace SettingsReadings {

constexpr std::chrono::milliseconds Patience(200);

// Asks for a reading of each file where none is out, and waits for those that it asked for until
// the patience is spent. Gives, by file, the answers that have come since the last call; null for
// a file whose reading is still out or has not answered in time. Its answer is then given by a
// later call.
using Answers = std::array<std::shared_ptr<const SettingsReading>, SettingsFileCount>;
Answers read(std::uint64_t askedAt);

} // namespace SettingsReadings
