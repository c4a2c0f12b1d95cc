#pragma once

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/types.h>

namespace test {

// The file system of fixtures/stuckfs.cpp, mounted for one test in a mount table that only this
// process and its children see. Its folder "stuck" and, later, the whole mount can be made to stop
// answering, and to answer again. However the test ends, the mount and its server go with it; and
// should the code under test hang the thread that would end them, a watchdog kills the server after
// a while, which makes every call that hangs in the mount fail.
class StuckMount final
{
public:
    // Why it cannot be mounted here; empty when it can.
    static QString obstacle();

    // Mounted on this folder of the test's home.
    explicit StuckMount(const QString &folder = QStringLiteral("stuckmount"));
    ~StuckMount();
    Q_DISABLE_COPY_MOVE(StuckMount)

    // The kernel then keeps each status that it was given and each name that it found missing, as a
    // network file system keeps what its server last said: a look at a name already asked for is
    // answered while the mount hangs.
    void keepStatuses() { m_keepsStatuses = true; }
    // The kernel then looks up the names of a folder one after another, as it does for a server
    // that cannot take more at once: a look-up that hangs holds every later one of its folder in
    // the kernel's queue.
    void lookUpOneAtATime() { m_looksUpOneAtATime = true; }
    [[nodiscard]] bool mount();

    QString root() const { return m_root; }
    pid_t server() const { return m_server; }
    QString path(const QString &relative) const { return m_root + '/' + relative; }

    // Each answers at once, and holds until answerAgain(), which lets the calls that hang answer
    // as a server that is back does. The entry of "partly" that hangs never answers.
    void blockStuckFolder();
    void holdLongFolderEntry(); // the status of "long/held.txt"
    // The look-ups of "long/held.txt" and "short/held.txt", names not yet looked up.
    void holdEntryLookUps();
    void holdChanges(); // every call that changes the tree; looks still answer

    void stopAnswering();
    void answerAgain();

private:
    void watch();
    void unmount();

    QString m_root;
    pid_t m_server = -1;
    bool m_keepsStatuses = false;
    bool m_looksUpOneAtATime = false;
    std::mutex m_lock;
    std::condition_variable m_ended;
    bool m_isEnding = false;
    std::thread m_watchdog;
};

// The threads of this process that wait in a file system, and still do a moment later: for an
// answer from FUSE, or, asleep where nothing wakes them, for a look-up that another thread has
// asked of it.
int threadsStuckInAFileSystem();
// Their ids.
QSet<QString> stuckThreads();

// The longest time the event loop went without a turn since the beat began.
class Heartbeat final
{
public:
    Heartbeat()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }

    qint64 longestStallMs() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace test
