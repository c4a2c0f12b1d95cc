#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Where a job was posted, for diagnostics.
struct VThreadTaskLocation
{
    VThreadTaskLocation(const char *function, const char *file, int line)
        : function(function)
        , file(file)
        , line(line)
    {}

    const char *function;
    const char *file;
    int line;
};

// The handle of a posted job. Cancelling does not interrupt a job that has started.
class VThreadTaskCanceller final
{
public:
    VThreadTaskCanceller() = default;
    ~VThreadTaskCanceller();
    Q_DISABLE_COPY_MOVE(VThreadTaskCanceller)

    void cancel();
    void setCancelWhenDestroy(bool enabled = true);

private:
    friend class VThreadTaskPoster;

    // Shared with the job, which must not keep its canceller alive.
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    bool m_cancelWhenDestroyed = false;
};

// Runs jobs on worker threads, several at a time and never on the caller's thread.
//
// Every job is called exactly once; its argument says whether it was cancelled before it started.
// The destructor cancels the jobs that wait and joins all of them before the poster's children
// die, so a job may hold a plain pointer to such a child.
class VThreadTaskPoster final : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(volatile bool &cancelled)>;

    explicit VThreadTaskPoster(QObject *parent = nullptr);
    ~VThreadTaskPoster() override;

    QSharedPointer<VThreadTaskCanceller> postTask(Job job, const VThreadTaskLocation &location);

private:
    std::atomic_bool m_stopping{false};
    QThreadPool m_pool;
};
