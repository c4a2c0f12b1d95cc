#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>

// Every request to the cloud has a deadline: a service that never answers must not leave a
// listing loading for ever, a change looking done or a button doing nothing.
namespace CloudReply {

// How long a request waits for its reply before it counts as failed. The plug-in's settings may
// shorten it.
std::chrono::milliseconds timeout();

// The deadlines of the requests that one object has sent, on one timer. A request that is not
// settled by its deadline expires: its callback answers it through its failure path, and the
// sender's own books then drop the reply that may still come, as they would a superseded one.
// A deadline takes memory only until it is settled. GUI thread only.
class Deadlines final : public QObject
{
public:
    explicit Deadlines(QObject *parent = nullptr);

    void arm(const QString &requestId, std::function<void()> expire);
    // The reply has come, or the request has left the books in another way.
    void settle(const QString &requestId);
    void clear();

private:
    void expireDue();
    void scheduleNext();

    struct Pending
    {
        // On m_clock, in nanoseconds: a deadline in whole milliseconds of its own clock could
        // expire up to one before a full timeout has passed on another, such as a change's.
        qint64 due = 0;
        std::function<void()> expire;
    };

    QHash<QString, Pending> m_pending;
    std::multimap<qint64, QString> m_byDue;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace CloudReply
