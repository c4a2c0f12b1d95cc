#include "support/testing.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocalremoveasynctask.h"

#include <brulite/vthreadtaskposter.h>
#include <platform/blocking.h>

#include <future>

using testing::ElementsAre;

TEST(Tasks, ATaskThatCannotBePostedStillReportsAndDeletesItself)
{
    VThreadTaskPoster poster;
    const std::pair<VThreadTaskPoster *, QString> cases[] = {{nullptr, "/"}, {&poster, ""}};
    for (const auto &[itsPoster, path] : cases) {
        const QPointer task = new VeskFileListLocalDirLoadAsyncTask(itsPoster, path, false);
        QStringList events;
        QObject::connect(task, &VeskFileListLocalDirLoadAsyncTask::sigLocalDirLoaded,
                         [&](const QString &listed, const FileInfoList &items) {
                             events.append(listed + QString::number(items.size()));
                         });
        QObject::connect(task, &VeskFileListAsyncTask::sigRunComplete, [&] { events << "end"; });

        EXPECT_FALSE(task->execute());
        EXPECT_TRUE(events.isEmpty());
        ASSERT_TRUE(test::waitFor([&] { return !task; }));
        EXPECT_THAT(events, ElementsAre(path + "0", "end"));
    }
}

TEST(Tasks, ADeleteGoesToTheTrashAndReportsItsFolder)
{
    VThreadTaskPoster poster;
    const auto remove = [&poster](const QString &path, bool reportFolder) {
        auto *task = new VeskFileListLocalRemoveAsyncTask(&poster, {path}, reportFolder);
        QSignalSpy done(task, &VeskFileListLocalRemoveAsyncTask::actionComplete);
        task->cancel(); // means nothing before execute()
        EXPECT_TRUE(task->execute());
        EXPECT_TRUE(done.wait(test::DefaultTimeoutMs));
        return done.value(0);
    };

    const QString file = test::writeFile("a/doomed.txt");
    EXPECT_EQ(remove(file, true), (QVariantList{true, test::homePath("a")}));
    EXPECT_THAT(test::namesIn(test::homePath(".local/share/Trash/files")),
                ElementsAre("doomed.txt"));
    EXPECT_EQ(remove(file, false), (QVariantList{false, ""}));
}

TEST(Tasks, CancelledWorkIsWaitedForUnlessItIsStuck)
{
    const auto cancelled = [] { return true; };
    const auto heedful = [](const platform::CancelTest &shouldStop) {
        while (!shouldStop())
            std::this_thread::yield();
    };
    EXPECT_TRUE(platform::runUnlessStuck(heedful, cancelled, std::chrono::minutes(1)));

    std::promise<void> release;
    const auto stuck = [released = release.get_future().share()](const platform::CancelTest &) {
        released.wait();
    };
    EXPECT_FALSE(platform::runUnlessStuck(stuck, cancelled));
    release.set_value();
}
