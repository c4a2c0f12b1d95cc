#pragma once

#include <platform/blocking.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <functional>

class LocalQueryTask;
class QWidget;

// The window's one way to ask the local file system anything: what a path is, whether a name is
// taken, or to rename, trash or make a folder. Any such call can hang for as long as a disk or a
// server does not answer, so the question runs on a worker and its answer comes back on the GUI
// thread; meanwhile the window stays fluid and shows that it waits: on busyChanged() the pane
// makes its pointer busy, and the buttons that would start a second action are disabled.
//
// One question at a time: while one is out, ask() refuses the next, so that no save, rename,
// delete or new folder is started twice. An answer that has not come by AnswerDeadline is given
// up on: the user is told that the folder does not answer, and the answer is dropped whenever it
// comes. cancel() (Escape, Cancel, the window closing) drops it at once. A question that acts
// asks isCancelled() before each step that changes the disk, so an action given up on while it
// waited does not go on afterwards.
//
// Owned by the content pane. GUI thread only; the query runs on a thread of its own, owns all that
// it reads, and is left behind should it hang.
class DiskQuestion final : public QObject
{
    Q_OBJECT

public:
    using Query = std::function<QVariant(const platform::CancelTest &isCancelled)>;
    using Answer = std::function<void(const QVariant &answer)>;

    // A few seconds: a disk answers in far less, and a user waits no longer for a box to come.
    static constexpr std::chrono::milliseconds AnswerDeadline{3000};

    // busyWidget is the parent, and where the message shows.
    explicit DiskQuestion(QWidget *busyWidget);
    ~DiskQuestion() override;

    // False, asking nothing, while another question is out. givenUp follows the message, where
    // the asker must put right what it has shown before the answer.
    bool ask(Query query, Answer answer, std::function<void()> givenUp = {});
    bool isBusy() const { return !m_task.isNull(); }
    // The answer of the question that is out, if any, is dropped.
    void cancel();

signals:
    void busyChanged(bool busy);
    // The deadline passed without an answer, and the user has been told.
    void unanswered();

private:
    void giveUp();
    void end();

    QWidget *const m_busyWidget;
    QPointer<LocalQueryTask> m_task;
    std::function<void()> m_givenUp;
    QTimer m_deadline;
};
