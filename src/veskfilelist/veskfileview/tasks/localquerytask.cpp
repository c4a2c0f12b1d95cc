#include "localquerytask.h"

#include <platform/blocking.h>

#include <memory>

LocalQueryTask::LocalQueryTask(VThreadTaskPoster *poster, Query query)
    : LocalQueryTask(poster,
                     [query = std::move(query)](const platform::CancelTest &) { return query(); })
{}

LocalQueryTask::LocalQueryTask(VThreadTaskPoster *poster, CancellableQuery query)
    : VeskFileListAsyncTask(poster)
    , m_query(std::move(query))
{}

void LocalQueryTask::doRun(bool)
{
    const auto answer = std::make_shared<QVariant>();
    // The query reads the cancel itself rather than word of it from the thread that waits, which
    // may come a turn late: after a look that answers just then, and before the change it allows.
    const auto ask = [answer, query = m_query,
                      cancelled = cancellation()](const platform::CancelTest &) {
        *answer = query([&cancelled] { return cancelled->load(); });
    };
    m_answered = platform::runUnlessStuck(ask, [this] { return isCancelled(); });
    if (m_answered)
        m_answer = *answer;
}

void LocalQueryTask::emitResult()
{
    if (m_answered && !isCancelled())
        emit sig_answered(m_answer);
}
