#pragma once

#include <platform/blocking.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

class LocalQueryTask;
class QWidget;

// The window's one way to ask the local file system anything: what a path is, whether a name is
// taken, or to rename, trash or make a folder. Any such call can hang for as long as a disk or a
// server does not answer, so the question runs on a worker and its answer comes back on the GUI
// thread; meanwhile the window stays fluid and shows that it waits: on busyChanged() the pane
// makes its pointer busy, and the buttons that would start a second action are disabled.
//
// One question at a time: while one is out, ask() refuses the next, so that no save, rename,
// delete or new folder is started twice. cancel() (Escape, Cancel, the window closing) drops the
// answer at once. An answer that has not come by AnswerDeadline is given up on:
//
// - A question that only looks, or a change that has not begun (its look has not answered), is
//   dropped: nothing has been done, nor will be, and the user is told that the folder does not
//   answer and may try again later.
// - A change that has begun is in doubt: the server may still make it. The user is told so once,
//   in words that do not invite a second try, the window stops waiting, and the answer is still
//   awaited. Whenever it comes it goes to the change's late answer, which looks at the folder
//   again, and only then may the next change begin: one pressed meanwhile waits for it
//   (deferWhileInDoubt()), shown as a wait, rather than fail on what the first has done.
//
// A change's query calls begin() on its cancel right before its first step that changes the disk,
// and passes the cancel to the calls that can stop midway; both Escape and the deadline cancel it.
//
// Owned by the content pane. GUI thread only; the query runs on a thread of its own, owns all that
// it reads, and is left behind should it hang.
class DiskQuestion final : public QObject
{
    Q_OBJECT

public:
    using Query = std::function<QVariant(const platform::CancelTest &isCancelled)>;
    using ChangeQuery = std::function<QVariant(platform::Cancellation &cancel)>;
    using Answer = std::function<void(const QVariant &answer)>;

    // A few seconds: a disk answers in far less, and a user waits no longer for a box to come.
    static constexpr std::chrono::milliseconds AnswerDeadline{3000};

    // busyWidget is the parent, and where the message shows.
    explicit DiskQuestion(QWidget *busyWidget);
    ~DiskQuestion() override;

    // False, asking nothing, while another question is out. givenUp follows the message, where
    // the asker must put right what it has shown before the answer.
    bool ask(Query query, Answer answer, std::function<void()> givenUp = {});
    // Also false while a change is in doubt. givenUp is for a change given up on before it began.
    bool askChange(ChangeQuery query, Answer answer, Answer lateAnswer,
                   std::function<void()> givenUp = {});

    // The same with the answer's own type, which must be a declared meta-type.
    template <typename Facts>
    bool ask(std::function<Facts(const platform::CancelTest &)> query,
             std::function<void(const Facts &)> answer, std::function<void()> givenUp = {});
    template <typename Facts>
    bool askChange(std::function<Facts(platform::Cancellation &)> query,
                   std::function<void(const Facts &)> answer,
                   std::function<void(const Facts &)> lateAnswer,
                   std::function<void()> givenUp = {});

    // The query of a typed answer as one of a QVariant. Qt makes a type known on its first use,
    // and two threads that first use it at once make its conversions known twice; so the type is
    // made known here, on the asking thread, before any worker may use it.
    template <typename Facts, typename TypedQuery>
    static auto answeringInVariant(TypedQuery query);

    // While a change is in doubt, keeps the action to be run once its answer has come, in place
    // of one kept earlier, shows the wait and returns true.
    bool deferWhileInDoubt(std::function<void()> action);

    // A question is out, or an action waits for a change in doubt.
    bool isBusy() const { return !m_task.isNull() || static_cast<bool>(m_deferred); }
    bool isInDoubt() const { return !m_inDoubt.isNull(); }
    // The answer of the question that is out, if any, is dropped, and so are a change in doubt
    // and the action that waits for it.
    void cancel();

signals:
    void busyChanged(bool busy);

private:
    bool start(LocalQueryTask *task, Answer answer, std::function<void()> givenUp);
    void onAnswered(LocalQueryTask *task, const QVariant &reply);
    void giveUp();
    void leaveInDoubt();
    void settleDoubt(const QVariant &reply);
    void end();
    void showBusy();
    void drop(QPointer<LocalQueryTask> &task, std::shared_ptr<platform::Cancellation> &change);

    QWidget *const m_busyWidget;
    QPointer<LocalQueryTask> m_task;
    std::shared_ptr<platform::Cancellation> m_change; // of m_task, when it changes the disk
    Answer m_answer;
    Answer m_lateAnswer;
    std::function<void()> m_givenUp;
    QTimer m_deadline;

    // The change in doubt.
    QPointer<LocalQueryTask> m_inDoubt;
    std::shared_ptr<platform::Cancellation> m_inDoubtChange;
    Answer m_inDoubtAnswer;
    std::function<void()> m_deferred;
    bool m_busyShown = false;
};

template <typename Facts, typename TypedQuery>
auto DiskQuestion::answeringInVariant(TypedQuery query)
{
    qRegisterMetaType<Facts>();
    return [query = std::move(query)](auto &cancel) { return QVariant::fromValue(query(cancel)); };
}

template <typename Facts>
bool DiskQuestion::ask(std::function<Facts(const platform::CancelTest &)> query,
                       std::function<void(const Facts &)> answer, std::function<void()> givenUp)
{
    return ask(
        answeringInVariant<Facts>(std::move(query)),
        [answer = std::move(answer)](const QVariant &reply) { answer(reply.value<Facts>()); },
        std::move(givenUp));
}

template <typename Facts>
bool DiskQuestion::askChange(std::function<Facts(platform::Cancellation &)> query,
                             std::function<void(const Facts &)> answer,
                             std::function<void(const Facts &)> lateAnswer,
                             std::function<void()> givenUp)
{
    return askChange(
        answeringInVariant<Facts>(std::move(query)),
        [answer = std::move(answer)](const QVariant &reply) { answer(reply.value<Facts>()); },
        [lateAnswer = std::move(lateAnswer)](const QVariant &reply) {
            lateAnswer(reply.value<Facts>());
        },
        std::move(givenUp));
}
