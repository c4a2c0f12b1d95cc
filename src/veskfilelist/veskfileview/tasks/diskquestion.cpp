#include "diskquestion.h"

#include "localquerytask.h"
#include "veskfilelist/veskfilelistservice.h"
#include "widgets/vesktoastmanager.h"

#include <QWidget>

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
    if (m_task) {
        m_task->disconnect(this);
        m_task->cancel();
    }
}

bool DiskQuestion::ask(Query query, Answer answer, std::function<void()> givenUp)
{
    if (isBusy())
        return false;
    m_givenUp = std::move(givenUp);
    m_task =
        new LocalQueryTask(VeskFileListService::instance()->threadTaskPoster(), std::move(query));
    connect(m_task, &LocalQueryTask::sig_answered, this,
            [this, answer = std::move(answer)](const QVariant &reply) {
                end();
                answer(reply);
            });
    m_deadline.start();
    emit busyChanged(true);
    m_task->execute();
    return true;
}

void DiskQuestion::cancel()
{
    if (!m_task)
        return;
    m_task->disconnect(this);
    m_task->cancel();
    end();
}

void DiskQuestion::giveUp()
{
    const std::function<void()> givenUp = std::exchange(m_givenUp, {});
    cancel();
    showErrorToast(tr("The folder does not answer, please try again later."), m_busyWidget);
    if (givenUp)
        givenUp();
    emit unanswered();
}

void DiskQuestion::end()
{
    m_task.clear();
    m_givenUp = {};
    m_deadline.stop();
    emit busyChanged(false);
}
