/*
 * Hands a worker's answer to the receiver's event loop, or drops it once the box is closed. Both
 * methods take the same mutex, so a post either queues its call before close() returns or finds a
 * null receiver.
 */
#include "answerbox.h"

#include <QMetaObject>
#include <QObject>

void AnswerBox::post(std::function<void()> answer)
{
    // Held over both the test and the queueing, since the receiver could otherwise be closed and
    // destroyed between them. The answer itself runs later from the event loop, outside this lock,
    // so it may use the box again.
    const QMutexLocker lock(&m_mutex);
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, std::move(answer), Qt::QueuedConnection);
}

void AnswerBox::close()
{
    // Waits for a post that is under way, so the receiver may be destroyed once this returns.
    const QMutexLocker lock(&m_mutex);
    m_receiver = nullptr;
}
