#include <brulite/vthreadtaskposter.h>

#include <brulite/perfproxy.h>

namespace {
// Jobs mostly wait for a disk or a server, and one that hangs must not hold up the others.
constexpr int MaxWorkers = 16;
} // namespace

VThreadTaskCanceller::~VThreadTaskCanceller()
{
    if (m_cancelWhenDestroyed)
        cancel();
}

void VThreadTaskCanceller::cancel()
{
    *m_cancelled = true;
}

void VThreadTaskCanceller::setCancelWhenDestroy(bool enabled)
{
    m_cancelWhenDestroyed = enabled;
}

VThreadTaskPoster::VThreadTaskPoster(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(MaxWorkers);
}

VThreadTaskPoster::~VThreadTaskPoster()
{
    m_stopping = true;
    m_pool.waitForDone();
}

QSharedPointer<VThreadTaskCanceller>
VThreadTaskPoster::postTask(Job job, const VThreadTaskLocation &location)
{
    auto canceller = QSharedPointer<VThreadTaskCanceller>::create();
    m_pool.start([this, job = std::move(job), cancelled = canceller->m_cancelled, location] {
        const PerfProxy probe(location.function);
        volatile bool cancelledBeforeStart = *cancelled || m_stopping;
        job(cancelledBeforeStart);
    });
    return canceller;
}
