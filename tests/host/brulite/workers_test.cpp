/*
 * Runs jobs on worker threads and checks when they run, whether they learn of a cancel, and on
 * which thread they finish. Jobs report through atomics and semaphores, because the test reads the
 * results from another thread. These are declared before the poster and so outlive it, as the jobs
 * hold references to them. A gate keeps the workers busy where a job has to be caught while it
 * still waits.
 */
#include "support/testing.h"

#include <brulite/vasynctask.h>
#include <brulite/vcoreapplication.h>
#include <brulite/vthreadtaskposter.h>

#include <QSemaphore>

namespace {

const VThreadTaskLocation Here("test", __FILE__, __LINE__);

// Keeps every worker of a poster busy until it is opened, so that later jobs have to wait.
class Gate
{
public:
    void block(VThreadTaskPoster &poster)
    {
        for (int i = 0; i < Jobs; ++i)
            poster.postTask([this](volatile bool &) { m_passes.acquire(); }, Here);
    }
    // Each blocked job takes one pass, so all of them are let go at once.
    void open() { m_passes.release(Jobs); }

private:
    // Must not be less than a poster's number of workers. With 65 workers, one would stay free and
    // could run the next job before the test has cancelled it.
    static constexpr int Jobs = 64;
    QSemaphore m_passes;
};

enum Outcome { Waiting, Ran, Cancelled };

VThreadTaskPoster::Job recordInto(std::atomic<Outcome> &outcome)
{
    // A cancelled job is still called and learns of it from the flag, so Waiting means that it has
    // not been called yet.
    return [&outcome](volatile bool &cancelled) { outcome = cancelled ? Cancelled : Ran; };
}

class ThreadRecorder final : public brulite::VAsyncTask
{
public:
    QThread *workThread = nullptr;
    QThread *finishThread = nullptr;

private:
    void doTask() override { workThread = QThread::currentThread(); }
    void onTaskFinished() override { finishThread = QThread::currentThread(); }
};

} // namespace

TEST(TaskPoster, AStuckJobHoldsUpNeitherTheCallerNorOtherJobs)
{
    QSemaphore stuck;
    std::atomic<Outcome> other = Waiting;
    VThreadTaskPoster poster;
    poster.postTask([&](volatile bool &) { stuck.acquire(); }, Here);
    poster.postTask(recordInto(other), Here);

    EXPECT_TRUE(test::waitFor([&] { return other == Ran; }));
    // The poster's destructor waits for a running job, so without this the test would not end.
    stuck.release();
}

TEST(TaskPoster, TellsAWaitingJobWhetherItWasCancelled)
{
    Gate gate;
    std::atomic<Outcome> cancelled = Waiting;
    std::atomic<Outcome> abandoned = Waiting;
    std::atomic<Outcome> forgotten = Waiting;
    VThreadTaskPoster poster;
    gate.block(poster);

    poster.postTask(recordInto(cancelled), Here)->cancel();
    // The returned handle dies at the end of this statement, which cancels the job. The next job's
    // handle dies too, but without the setting its job still runs.
    poster.postTask(recordInto(abandoned), Here)->setCancelWhenDestroy();
    poster.postTask(recordInto(forgotten), Here);
    gate.open();

    EXPECT_TRUE(test::waitFor(
        [&] { return cancelled == Cancelled && abandoned == Cancelled && forgotten == Ran; }));
}

TEST(TaskPoster, FinishesARunningJobBeforeItsChildrenDie)
{
    QSemaphore started;
    std::atomic_bool finished = false;
    bool finishedWhenChildDied = false;
    auto poster = std::make_unique<VThreadTaskPoster>();
    // QObject's destructor deletes the children, after the poster's own destructor has run. The
    // wait for running jobs therefore has to happen in the latter.
    QObject::connect(new QObject(poster.get()), &QObject::destroyed,
                     [&] { finishedWhenChildDied = finished; });
    const auto slowJob = [&](volatile bool &) {
        started.release();
        QThread::msleep(50);
        finished = true;
    };
    poster->postTask(slowJob, Here);

    // Makes sure that the job is running and not merely queued when the poster goes.
    started.acquire();
    poster.reset();
    EXPECT_TRUE(finishedWhenChildDied);
}

TEST(AsyncScheduler, WorksOnAWorkerAndFinishesOnTheGuiThread)
{
    brulite::VAsyncScheduler *scheduler = VCoreApplication::instance()->asyncScheduler();
    ThreadRecorder task;
    ASSERT_TRUE(scheduler->addTask(&task));
    // finishThread is set last, so once it is there workThread can be read as well.
    ASSERT_TRUE(test::waitFor([&] { return task.finishThread; }));
    EXPECT_THAT(task.workThread, testing::AllOf(testing::NotNull(), testing::Ne(qApp->thread())));
    EXPECT_EQ(task.finishThread, qApp->thread());

    // Has to be the last step, as the scheduler takes no more tasks afterwards.
    scheduler->shutDown();
    EXPECT_FALSE(scheduler->addTask(&task));
}
