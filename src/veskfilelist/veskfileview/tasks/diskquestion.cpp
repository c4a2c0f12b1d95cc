/*
 * Runs one question at a time on a LocalQueryTask and brings its reply back through onAnswered(),
 * unless cancel() or the deadline comes first. Two slots hold the work: m_task for the question
 * that is out, and m_inDoubt for a change that had begun when its time ran out. leaveInDoubt()
 * moves a change from the first to the second, and settleDoubt() empties the second.
 */
#include "diskquestion.h"

#include "localquerytask.h"
#include "veskfilelist/util/changeindoubt.h"
#include "veskfilelist/veskfilelistservice.h"
#include "widgets/vesktoastmanager.h"

#include <QWidget>

#include <utility>

DiskQuestion::DiskQuestion(QWidget *busyWidget)
    : QObject(busyWidget)
    , m_busyWidget(busyWidget)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(AnswerDeadline);
    connect(&m_deadline, &QTimer::timeout, this, &DiskQuestion::giveUp);
}

DiskQuestion::~DiskQuestion()
{
    // Disconnects both tasks, so that no reply reaches a destroyed object.
    drop(m_task, m_change);
    drop(m_inDoubt, m_inDoubtChange);
}

bool DiskQuestion::ask(Query query, Answer answer, std::function<void()> givenUp)
{
    // Only m_task counts here: a question that merely looks may be asked while a change is in
    // doubt.
    if (m_task)
        return false;
    auto *task =
        new LocalQueryTask(VeskFileListService::instance()->threadTaskPoster(), std::move(query));
    return start(task, std::move(answer), std::move(givenUp));
}

bool DiskQuestion::askChange(ChangeQuery query, Answer answer, Answer lateAnswer,
                             std::function<void()> givenUp)
{
    if (m_task || m_inDoubt)
        return false;
    // The worker's thread may outlive the question, and the cancel with it.
    auto change = std::make_shared<platform::Cancellation>();
    // The task's own cancel test is ignored, so cancelling the task alone does not stop the
    // change; that takes the shared Cancellation.
    auto *task = new LocalQueryTask(VeskFileListService::instance()->threadTaskPoster(),
                                    [query = std::move(query), change](
                                        const platform::CancelTest &) { return query(*change); });
    m_change = std::move(change);
    m_lateAnswer = std::move(lateAnswer);
    return start(task, std::move(answer), std::move(givenUp));
}

bool DiskQuestion::start(LocalQueryTask *task, Answer answer, std::function<void()> givenUp)
{
    m_task = task;
    m_answer = std::move(answer);
    m_givenUp = std::move(givenUp);
    connect(task, &LocalQueryTask::sig_answered, this,
            [this, task](const QVariant &reply) { onAnswered(task, reply); });
    // All state and the connection are in place before busyChanged() goes out and the task runs.
    m_deadline.start();
    showBusy();
    task->execute();
    return true;
}

bool DiskQuestion::deferWhileInDoubt(std::function<void()> action)
{
    if (!m_inDoubt)
        return false;
    m_deferred = std::move(action);
    showBusy();
    return true;
}

void DiskQuestion::onAnswered(LocalQueryTask *task, const QVariant &reply)
{
    if (task == m_inDoubt) {
        settleDoubt(reply);
        return;
    }
    // Taken out and cleared up first, since the answer may ask the next question, which a set
    // m_task would refuse and a later end() would wipe.
    const Answer answer = std::exchange(m_answer, {});
    end();
    answer(reply);
}

void DiskQuestion::cancel()
{
    drop(m_inDoubt, m_inDoubtChange);
    m_inDoubtAnswer = {};
    m_deferred = {};
    if (m_task) {
        drop(m_task, m_change);
        end();
    }
    // Needed when only a deferred action was waiting; after end() it finds no change and emits
    // nothing.
    showBusy();
}

void DiskQuestion::giveUp()
{
    // Once the change has begun, the cancel stops only what can still be stopped.
    if (m_change && m_change->cancel()) {
        leaveInDoubt();
        return;
    }
    // Saved before end() clears it, and run last, so that it may ask again.
    const std::function<void()> givenUp = std::exchange(m_givenUp, {});
    drop(m_task, m_change);
    end();
    showErrorToast(tr("The folder does not answer, please try again later."), m_busyWidget);
    if (givenUp)
        givenUp();
}

void DiskQuestion::leaveInDoubt()
{
    // The task is neither cancelled nor disconnected, so its reply still arrives and onAnswered()
    // knows it by this pointer.
    m_inDoubt = std::exchange(m_task, {});
    m_inDoubtChange = std::exchange(m_change, {});
    m_inDoubtAnswer = std::exchange(m_lateAnswer, {});
    end();
    VeskFileListUtil::reportChangeInDoubt(m_busyWidget);
}

void DiskQuestion::settleDoubt(const QVariant &reply)
{
    // Emptied before the callbacks, or a deferred askChange() would be refused. The late answer
    // goes first, so that the deferred action follows its look at the folder.
    m_inDoubt.clear();
    m_inDoubtChange.reset();
    const Answer lateAnswer = std::exchange(m_inDoubtAnswer, {});
    const std::function<void()> deferred = std::exchange(m_deferred, {});
    showBusy();
    if (lateAnswer)
        lateAnswer(reply);
    if (deferred)
        deferred();
}

void DiskQuestion::end()
{
    m_task.clear();
    m_change.reset();
    m_answer = {};
    m_lateAnswer = {};
    m_givenUp = {};
    m_deadline.stop();
    showBusy();
}

void DiskQuestion::showBusy()
{
    // The shown state is updated before the signal, so a slot that calls back in does not cause a
    // repeat.
    if (std::exchange(m_busyShown, isBusy()) != isBusy())
        emit busyChanged(isBusy());
}

void DiskQuestion::drop(QPointer<LocalQueryTask> &task,
                        std::shared_ptr<platform::Cancellation> &change)
{
    if (change)
        change->cancel();
    change.reset();
    if (task) {
        task->disconnect(this);
        task->cancel();
    }
    task.clear();
}
