#pragma once

#include <QObject>
#include <QThreadPool>

namespace brulite {

// Work that blocks, and what follows it on the GUI thread.
class VAsyncTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    // Runs on a worker thread.
    virtual void doTask() = 0;

    // Runs on the GUI thread after doTask.
    virtual void onTaskFinished() = 0;

private:
    friend class VAsyncScheduler;
};

// Runs asynchronous tasks. It never deletes one: the task must live until its onTaskFinished, and
// whoever hears of the end deletes it.
class VAsyncScheduler final : public QObject
{
    Q_OBJECT

public:
    explicit VAsyncScheduler(QObject *parent = nullptr);

    // False when the task is not taken: it is null, or the scheduler has shut down.
    bool addTask(VAsyncTask *task);

    // Refuses further tasks and waits for the work of those taken.
    void shutDown();

private:
    QThreadPool m_pool;
    bool m_shutDown = false;
};

} // namespace brulite
