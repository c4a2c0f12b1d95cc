#include "localquerytask.h"

#include <platform/blocking.h>

#include <memory>

LocalQueryTask::LocalQueryTask(VThreadTaskPoster *poster, Query query)
    : VeskFileListAsyncTask(poster)
    , m_query(std::move(query))
{}

void LocalQueryTask::doRun(bool)
{
    const auto answer = std::make_shared<QVariant>();
    const auto ask = [answer, query = m_query](const platform::CancelTest &) { *answer = query(); };
    m_answered = platform::runUnlessStuck(ask, [this] { return isCancelled(); });
    if (m_answered)
        m_answer = *answer;
}

void LocalQueryTask::emitResult()
{
    if (m_answered && !isCancelled())
        emit sig_answered(m_answer);
}
