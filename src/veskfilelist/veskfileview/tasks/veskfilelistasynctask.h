#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <atomic>
#include <memory>

class VThreadTaskCanceller;
class VThreadTaskPoster;

// The base of all file-system work that may block. A task runs doRun() on one of the poster's
// threads, reports on the GUI thread and then deletes itself, so its owner keeps a QPointer at
// most. It is the poster's child and thereby outlives an owner that does not wait for it.
class VeskFileListAsyncTask : public QObject
{
    Q_OBJECT

public:
    // The poster may be null.
    explicit VeskFileListAsyncTask(VThreadTaskPoster *poster);
    ~VeskFileListAsyncTask() override;

    // False when nothing was posted; the task then reports its empty result from the event loop.
    bool execute();
    // A task that has not started never will, and reports nothing. One that runs may stop early.
    void cancel();

signals:
    // After the result.
    void sigRunComplete();

protected:
    // On the worker. It may read the task's inputs and write its outputs without a lock.
    virtual void doRun(bool /*cancelledBeforeStart*/) {}
    // On the GUI thread, once the work has ended.
    virtual void emitResult() {}
    virtual bool isRunnable() const { return true; }

    // Any thread.
    bool isCancelled() const { return *m_cancelled; }
    // The same, for work that the task leaves behind and that may outlive it.
    std::shared_ptr<const std::atomic_bool> cancellation() const { return m_cancelled; }

protected slots:
    virtual void onRunComplete();

private:
    QSharedPointer<VThreadTaskCanceller> m_canceller;
    QPointer<VThreadTaskPoster> m_poster;
    const std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
};
