/*
 * Runs tasks on a small thread pool and queues onTaskFinished() to the scheduler's own thread,
 * whose event loop must run to deliver it.
 */
#include <brulite/vasynctask.h>

namespace brulite {

namespace {
constexpr int MaxWorkers = 4;
}

VAsyncScheduler::VAsyncScheduler(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(MaxWorkers);
}

bool VAsyncScheduler::addTask(VAsyncTask *task)
{
    // After a refusal the task is not touched.
    if (!task || m_shutDown)
        return false;

    m_pool.start([this, task] {
        task->doTask();
        QMetaObject::invokeMethod(
            this, [task] { task->onTaskFinished(); }, Qt::QueuedConnection);
    });
    return true;
}

void VAsyncScheduler::shutDown()
{
    m_shutDown = true;
    m_pool.waitForDone();
}

} // namespace brulite
