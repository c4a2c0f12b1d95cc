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
    const auto ask = [answer, query = m_query](const platform::CancelTest &isCancelled) {
        *answer = query(isCancelled);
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
