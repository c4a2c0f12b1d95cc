#include "support/testing.h"

#include <platform/threads.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

struct Standing
{
    int nice = 0;
    int policy = SCHED_OTHER;
};

Standing ownStanding()
{
    const auto thread = pid_t(syscall(SYS_gettid));
    return {getpriority(PRIO_PROCESS, id_t(thread)), sched_getscheduler(thread)};
}

// Runs the work on a thread of its own, so that this one keeps its standing and its cores.
template <typename Work>
void onAThreadOfItsOwn(Work work)
{
    std::thread(work).join();
}

} // namespace

TEST(Threads, BehindTheWindowAreTheCoresLessOne)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all))
            cores.push_back(core);
    }
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}};
    for (const auto &[allowed, expected] : cases) {
        if (allowed > int(cores.size()))
            continue;
        onAThreadOfItsOwn([&, allowed = allowed, expected = expected] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (int i = 0; i < allowed; ++i)
                CPU_SET(cores[size_t(i)], &some);
            ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
            EXPECT_EQ(platform::coresBesideTheWindow(), expected) << allowed << " cores";
        });
    }
}

// The thread that runs below the window stays there, and so do the threads that it starts; a
// thread that runs lower already is not raised.
TEST(Threads, BelowTheWindowIsForTheThreadAndThoseThatItStarts)
{
    const Standing window = ownStanding();
    onAThreadOfItsOwn([&] {
        platform::runBelowTheWindow();
        const Standing below = ownStanding();
        EXPECT_GT(below.nice, window.nice);
        EXPECT_EQ(below.policy, SCHED_BATCH);
        platform::runBelowTheWindow();
        EXPECT_EQ(ownStanding().nice, below.nice);
        onAThreadOfItsOwn([&] {
            EXPECT_EQ(ownStanding().nice, below.nice);
            EXPECT_EQ(ownStanding().policy, SCHED_BATCH);
        });
    });
    // A host that runs niced keeps its workers below its window all the same.
    onAThreadOfItsOwn([] {
        constexpr int NicedHost = 5;
        ASSERT_EQ(setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), NicedHost), 0);
        platform::runBelowTheWindow();
        EXPECT_GT(ownStanding().nice, NicedHost);
    });
    onAThreadOfItsOwn([] {
        constexpr int Lowest = 19;
        ASSERT_EQ(setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), Lowest), 0);
        platform::runBelowTheWindow();
        EXPECT_EQ(ownStanding().nice, Lowest);
    });
    EXPECT_EQ(ownStanding().nice, window.nice);
    EXPECT_EQ(ownStanding().policy, window.policy);
}

// The window's slice is shorter while the guard lives, and as it was afterwards; the threads that
// it starts meanwhile are served alike, but for those that run below the window; a window in
// another policy is left as it is.
TEST(Threads, TheWindowIsServedAtOnceWhileItAsksForIt)
{
    onAThreadOfItsOwn([] {
        const std::uint64_t before = platform::ownSliceNs();
        if (before == 0)
            GTEST_SKIP() << "the system gives no slices of its own";
        const Standing window = ownStanding();
        {
            const platform::ServedAtOnce served;
            const std::uint64_t whileServed = platform::ownSliceNs();
            EXPECT_LT(whileServed, before);
            EXPECT_EQ(ownStanding().nice, window.nice);
            onAThreadOfItsOwn([&] {
                EXPECT_EQ(platform::ownSliceNs(), whileServed);
                EXPECT_EQ(ownStanding().nice, window.nice);
                platform::runBelowTheWindow();
                EXPECT_GT(platform::ownSliceNs(), whileServed);
            });
        }
        EXPECT_EQ(platform::ownSliceNs(), before);
        EXPECT_EQ(ownStanding().policy, window.policy);
    });
    onAThreadOfItsOwn([] {
        const sched_param none{};
        ASSERT_EQ(sched_setscheduler(0, SCHED_BATCH, &none), 0);
        const std::uint64_t batch = platform::ownSliceNs();
        const platform::ServedAtOnce served;
        EXPECT_EQ(platform::ownSliceNs(), batch);
        EXPECT_EQ(ownStanding().policy, SCHED_BATCH);
    });
}
