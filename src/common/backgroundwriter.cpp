#include "backgroundwriter.h"

#include <QFileInfo>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace BackgroundWriter {
namespace {

// What the callers and the thread share. The thread holds it too, so that a thread left behind in a
// write that hangs never touches what has gone.
struct Queue
{
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> writes;
    std::uint64_t posted = 0;
    std::uint64_t written = 0;
    // How far the writer had come when a wait last gave it up.
    std::optional<std::uint64_t> stuckAt;
    // Where the write under way goes, once it has said so.
    QString folder;
    bool isServing = false;
    bool isEnding = false;
};

// Looks at folders on a thread of its own, made once a process and never destroyed. A file system
// that has stopped answering keeps the thread, and no later look is taken then.
class Looker final
{
public:
    // Names the look, or is 0 when no look can be taken.
    std::uint64_t ask(const QString &folder)
    {
        const std::lock_guard locker(m_lock);
        if (folder.isEmpty() || m_answered != m_asked)
            return 0;
        if (!m_thread.joinable())
            m_thread = std::thread(&Looker::serve, this);
        m_folder = folder;
        m_changed.notify_all();
        return ++m_asked;
    }

    bool hasAnswered(std::uint64_t look)
    {
        const std::lock_guard locker(m_lock);
        return look != 0 && m_answered >= look;
    }

private:
    [[noreturn]] void serve()
    {
        std::unique_lock locker(m_lock);
        for (;;) {
            m_changed.wait(locker, [this] { return m_answered != m_asked; });
            const QString folder = m_folder;
            locker.unlock();
            QFileInfo::exists(folder);
            locker.lock();
            ++m_answered;
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    QString m_folder;
    std::uint64_t m_asked = 0;
    std::uint64_t m_answered = 0;
    std::thread m_thread;
};

Looker &looker()
{
    static auto *const instance = new Looker;
    return *instance;
}

// Writes until nothing is left, and then ends, so that a writer holds nothing while there is
// nothing to write: not even the memory that the allocator keeps for each thread. What is left once
// the module ends waits behind a write that hung.
void serve(const std::shared_ptr<Queue> &queue)
{
    std::unique_lock locker(queue->lock);
    while (!queue->isEnding && !queue->writes.empty()) {
        std::function<void()> write = std::move(queue->writes.front());
        queue->writes.pop_front();
        queue->folder.clear();
        locker.unlock();
        write();
        write = nullptr;
        locker.lock();
        ++queue->written;
        queue->changed.notify_all();
    }
    queue->isServing = false;
}

// The front, made once a process and never destroyed, so that a write handed over while the
// module's globals go is dropped rather than lost in a destroyed queue.
class Writer final
{
public:
    void post(std::function<void()> write)
    {
        const std::lock_guard locker(m_queue->lock);
        if (m_queue->isEnding)
            return;
        m_queue->writes.push_back(std::move(write));
        ++m_queue->posted;
        if (!m_queue->isServing) {
            joinIdle();
            m_thread = std::thread(serve, m_queue);
            m_queue->isServing = true;
        }
    }

    // A writer that gets on is waited for, and so is a write that takes longer than the grace
    // while the file system that it writes to still answers a look, as a slow disk does.
    bool waitUntilWritten(std::chrono::milliseconds grace)
    {
        std::unique_lock locker(m_queue->lock);
        const std::uint64_t wanted = m_queue->posted;
        for (;;) {
            const std::uint64_t before = m_queue->written;
            if (before >= wanted) {
                joinIdle();
                return true;
            }
            const std::uint64_t look = looker().ask(m_queue->folder);
            if (m_queue->changed.wait_for(locker, grace, [&] { return m_queue->written != before; })
                || looker().hasAnswered(look))
                continue;
            m_queue->stuckAt = before;
            return false;
        }
    }

    bool waitAtMost(std::chrono::milliseconds limit)
    {
        std::unique_lock locker(m_queue->lock);
        const std::uint64_t wanted = m_queue->posted;
        return m_queue->changed.wait_for(locker, limit, [&] { return m_queue->written >= wanted; });
    }

    void writingIn(const QString &folder)
    {
        const std::lock_guard locker(m_queue->lock);
        m_queue->folder = folder;
    }

    // A writer that the host's quit has already left behind, and that has not got on since, is not
    // waited for a second time.
    void end()
    {
        if (!isLeftBehind())
            waitUntilWritten(platform::CancelGrace);
        const std::lock_guard locker(m_queue->lock);
        m_queue->isEnding = true;
        if (m_queue->isServing)
            m_thread.detach();
        else
            joinIdle();
    }

private:
    // The thread that has written all ends at once, and needs the lock no more.
    void joinIdle()
    {
        if (!m_queue->isServing && m_thread.joinable())
            m_thread.join();
    }

    bool isLeftBehind()
    {
        const std::lock_guard locker(m_queue->lock);
        return m_queue->stuckAt == m_queue->written;
    }

    const std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
    std::thread m_thread;
};

Writer &writer()
{
    static auto *const instance = new Writer;
    return *instance;
}

// Ends the writer when the process ends or the module is unloaded.
struct Ending
{
    ~Ending() { writer().end(); }
} ending;

} // namespace

void post(std::function<void()> write)
{
    writer().post(std::move(write));
}

bool waitUntilWritten(std::chrono::milliseconds grace)
{
    return writer().waitUntilWritten(grace);
}

bool waitAtMost(std::chrono::milliseconds limit)
{
    return writer().waitAtMost(limit);
}

void writingIn(const QString &folder)
{
    writer().writingIn(folder);
}

} // namespace BackgroundWriter
