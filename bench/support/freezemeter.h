#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

// Measures the longest gap between two turns of the event loop, from its construction on.
class FreezeMeter final
{
public:
    explicit FreezeMeter(const std::function<void()> &onTurn)
    {
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this, onTurn] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.start();
            onTurn();
        });
        m_heartbeat.start(1);
        m_clock.start();
    }

    double longestSeconds() const { return double(m_longest) / 1e9; }

private:
    QTimer m_heartbeat;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// In seconds, from the action on until nothing has been busy for a few turns of the event loop.
inline double longestFreezeOf(const std::function<void()> &action,
                              const std::function<bool()> &isBusy)
{
    constexpr int QuietTurns = 10;
    int turnsLeft = QuietTurns;
    QEventLoop loop;
    const FreezeMeter meter([&] {
        turnsLeft = isBusy() ? QuietTurns : turnsLeft - 1;
        if (turnsLeft <= 0)
            loop.quit();
    });
    action();
    loop.exec();
    return meter.longestSeconds();
}
