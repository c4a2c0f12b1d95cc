#include "veskfilelistasynctask.h"

#include <brulite/vthreadtaskposter.h>
#include <platform/threads.h>

#include <QTimer>

VeskFileListAsyncTask::VeskFileListAsyncTask(VThreadTaskPoster *poster)
    : QObject(poster)
    , m_poster(poster)
{}

VeskFileListAsyncTask::~VeskFileListAsyncTask() = default;

bool VeskFileListAsyncTask::execute()
{
    if (!m_poster || !isRunnable()) {
        QTimer::singleShot(0, this, &VeskFileListAsyncTask::onRunComplete);
        return false;
    }

    *m_cancelled = false;
    // The poster joins its jobs before it deletes its children. Its workers do the host's work
    // behind its windows, so the one that runs the task stays below the window afterwards.
    const auto job = [this](volatile bool &cancelledBeforeStart) {
        if (cancelledBeforeStart)
            return;
        platform::runBelowTheWindow();
        doRun(false);
        QMetaObject::invokeMethod(this, &VeskFileListAsyncTask::onRunComplete,
                                  Qt::QueuedConnection);
    };
    m_canceller = m_poster->postTask(job, {"VeskFileListAsyncTask::execute", __FILE__, __LINE__});
    m_canceller->setCancelWhenDestroy();
    return true;
}

void VeskFileListAsyncTask::cancel()
{
    if (!m_canceller)
        return;
    *m_cancelled = true;
    m_canceller->cancel();
}

void VeskFileListAsyncTask::onRunComplete()
{
    emitResult();
    emit sigRunComplete();
    deleteLater();
}
