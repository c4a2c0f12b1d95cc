#pragma once

#include "options.h"
#include "store.h"

#include <cloudservice/records.h>
#include <cloudservice/vlumoeventobject.h>

#include <functional>
#include <vector>

namespace cloudservice {

class Backend;

// What a handler has to serve one request with: the store, the options, and the records of the
// store's things as this user sees them.
class Context final
{
public:
    using FollowUp = std::function<void(Backend &)>;

    Context(Store &store, Options options);

    Store &store() const { return m_store; }
    Tree &tree() const { return m_store.tree(); }
    const Options &options() const { return m_options; }

    // Runs on the GUI thread once the reply is delivered.
    void afterReply(FollowUp followUp) { m_followUps.push_back(std::move(followUp)); }
    std::vector<FollowUp> takeFollowUps() { return std::move(m_followUps); }

    // Emits a push event once the reply is delivered.
    template <typename Arg>
    void push(void (VLumoEventObject::*signal)(const Arg &), const Arg &arg)
    {
        afterReply([signal, arg](Backend &backend) { emit(eventsOf(backend).*signal)(arg); });
    }

    bool isWritable(const Group &group) const;
    std::string role(const Group &group) const;

    // Uploads the user's saves at or below the path, if the group takes them.
    void pickUp(const Group &group, const QString &path = {}) const;

    std::optional<Item> find(const std::string &groupId, const std::string &id) const;

    tev::lumo::CloudItem record(const Item &item) const;
    tev::lumo::CloudItem record(const Item &item, Store::CopyState copy) const;
    std::vector<tev::lumo::GroupInfo> records(const std::vector<Group> &groups) const;

    // The way to a folder, in the words of the dialog's navigation.
    struct Location
    {
        std::string path;
        std::string ids;
    };
    Location location(const Group &group, const QString &folderPath) const;

private:
    static VLumoEventObject &eventsOf(Backend &backend);

    Store &m_store;
    const Options m_options;
    std::vector<FollowUp> m_followUps;
};

template <typename Result>
Result refused(int state = tev::lumo::ResultState::FailedOnInvalidParameters)
{
    Result result;
    result.state = static_cast<decltype(result.state)>(state);
    return result;
}

// Qt's own conversion stops at a zero byte, which would turn a bad name into another, valid one.
inline QString toText(const std::string &utf8)
{
    return utf8.find('\0') == std::string::npos ? QString::fromStdString(utf8) : QString(QChar());
}

constexpr int64_t toSeconds(qint64 nanoseconds)
{
    return nanoseconds / 1'000'000'000;
}

} // namespace cloudservice
