#include "replydeadline.h"

#include "common/pickersettings.h"

#include <algorithm>

namespace CloudReply {

namespace {

// Long enough for a slow listing of a large folder on a poor network.
constexpr std::chrono::milliseconds DefaultTimeout(30'000);

constexpr qint64 NanosecondsPerMs = 1'000'000;

qint64 nanosecondsOf(std::chrono::milliseconds span)
{
    return std::chrono::nanoseconds(span).count();
}

} // namespace

std::chrono::milliseconds timeout()
{
    const std::chrono::milliseconds limit(replyTimeoutSetting());
    return limit.count() > 0 ? std::min(limit, DefaultTimeout) : DefaultTimeout;
}

Deadlines::Deadlines(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Deadlines::expireDue);
}

void Deadlines::arm(const QString &requestId, std::function<void()> expire)
{
    settle(requestId);
    const qint64 due = m_clock.nsecsElapsed() + nanosecondsOf(timeout());
    m_pending.insert(requestId, {due, std::move(expire)});
    m_byDue.emplace(due, requestId);
    scheduleNext();
}

void Deadlines::settle(const QString &requestId)
{
    const auto pending = m_pending.constFind(requestId);
    if (pending == m_pending.constEnd())
        return;
    const auto [first, last] = m_byDue.equal_range(pending->due);
    const auto entry =
        std::find_if(first, last, [&](const auto &due) { return due.second == requestId; });
    if (entry != last)
        m_byDue.erase(entry);
    m_pending.erase(pending);
    scheduleNext();
}

void Deadlines::clear()
{
    m_pending.clear();
    m_byDue.clear();
    m_timer.stop();
}

// A callback may send or settle requests, so each expiry starts from the books as they are then.
void Deadlines::expireDue()
{
    while (!m_byDue.empty() && m_byDue.begin()->first <= m_clock.nsecsElapsed()) {
        const QString requestId = m_byDue.begin()->second;
        m_byDue.erase(m_byDue.begin());
        const std::function<void()> expire = m_pending.take(requestId).expire;
        if (expire)
            expire();
    }
    scheduleNext();
}

void Deadlines::scheduleNext()
{
    if (m_byDue.empty()) {
        m_timer.stop();
        return;
    }
    // Rounded up: a timer that fires early finds nothing due, and starts again.
    const qint64 wait = m_byDue.begin()->first - m_clock.nsecsElapsed();
    m_timer.start(int((std::max<qint64>(wait, 0) + NanosecondsPerMs - 1) / NanosecondsPerMs));
}

} // namespace CloudReply
