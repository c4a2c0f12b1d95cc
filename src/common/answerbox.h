#pragma once

#include <QMutex>

#include <functional>

class QObject;

// Where a worker leaves its answers for an object of the GUI thread. The object closes it as it
// goes, so that a late answer finds nobody rather than an object that has gone; an answer already
// queued goes with the object. Shared by the object and its workers.
class AnswerBox final
{
public:
    explicit AnswerBox(QObject *receiver)
        : m_receiver(receiver)
    {}

    // On any thread: the answer is called on the receiver's thread, unless the box is closed first.
    void post(std::function<void()> answer);
    // On the receiver's thread, before the receiver goes.
    void close();

private:
    QMutex m_mutex;
    QObject *m_receiver;
};
