/*
 * Checks the background tasks of the file list: listing a folder, deleting to the trash,
 * cancelling and asking the disk a question. A task is handed to a poster, works on another thread
 * and reports through signals that the test waits for. Where the order of two threads matters, a
 * promise holds the worker at a chosen point until the test has done its part, so the outcome does
 * not depend on timing.
 */
#include "support/testing.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilelist/veskfileview/tasks/localquerytask.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocalremoveasynctask.h"

#include <brulite/vthreadtaskposter.h>
#include <platform/blocking.h>

#include <QWidget>

#include <atomic>
#include <cstring>
#include <future>

using testing::ElementsAre;

namespace {

// Asked for by one test only, so that nothing has made the type known before.
struct UnaskedFacts
{
    int number = 0;
};

} // namespace

// Only declares the type. Its run-time entry is made on first use, so a lookup by name finds
// nothing until then.
Q_DECLARE_METATYPE(UnaskedFacts)

TEST(Tasks, ATaskThatCannotBePostedStillReportsAndDeletesItself)
{
    VThreadTaskPoster poster;
    // Two ways to be refused: no poster at all, and a poster with an empty path.
    const std::pair<VThreadTaskPoster *, QString> cases[] = {{nullptr, "/"}, {&poster, ""}};
    for (const auto &[itsPoster, path] : cases) {
        // Becomes null once the task has deleted itself, which is what the wait below looks for.
        const QPointer task = new VeskFileListLocalDirLoadAsyncTask(itsPoster, path, false);
        QStringList events;
        QObject::connect(task, &VeskFileListLocalDirLoadAsyncTask::sigLocalDirLoaded,
                         [&](const QString &listed, const FileInfoList &items) {
                             events.append(listed + QString::number(items.size()));
                         });
        QObject::connect(task, &VeskFileListAsyncTask::sigRunComplete, [&] { events << "end"; });

        // The refusal shows at once in the return value, but the signals come only later, from the
        // event loop. A caller that reacts to both must not expect them inside execute().
        EXPECT_FALSE(task->execute());
        EXPECT_TRUE(events.isEmpty());
        ASSERT_TRUE(test::waitFor([&] { return !task; }));
        // The path with a count of zero, so "/0" for the first case and "0" for the empty path,
        // and the end comes last.
        EXPECT_THAT(events, ElementsAre(path + "0", "end"));
    }
}

// The complete listing then brings the rows that no batch has handed over; a receiver that takes
// no batches gets them all.
TEST(Tasks, ASlowListingHandsOverTheRowsBeforeAnEntryThatDoesNotAnswer)
{
    // The spies store signal arguments as QVariant, which needs both types registered by then.
    qRegisterMetaType<FileInfoList>("FileInfoList");
    qRegisterMetaType<PathLookup>();
    for (const bool takesBatches : {true, false}) {
        SCOPED_TRACE(takesBatches);
        std::promise<void> answer;
        // A shared future, since a lambda kept in a std::function must be copyable and a plain
        // future is not.
        const auto lister = [answered = answer.get_future().share()](
                                const QString &, const platform::ListOptions &,
                                const std::function<void(platform::FolderEntry &&)> &receiver) {
            // Out of order on purpose: the rows must come sorted although the disk gives b.txt
            // first. The third entry blocks until the test sets the promise.
            for (const char *name : {"b.txt", "a.txt", "stuck.txt"}) {
                if (!strcmp(name, "stuck.txt"))
                    answered.wait();
                platform::FolderEntry entry;
                entry.name = name;
                entry.kind = platform::FileKind::Regular;
                receiver(std::move(entry));
            }
            return true;
        };
        VThreadTaskPoster poster;
        auto *task =
            new VeskFileListLocalDirLoadAsyncTask(&poster, test::homePath(), false, false, lister);
        task->setTakesBatches(takesBatches);
        QSignalSpy batches(task, &VeskFileListLocalDirLoadAsyncTask::sigLocalDirPartlyLoaded);
        QSignalSpy listed(task, &VeskFileListLocalDirLoadAsyncTask::sigLocalDirLoaded);
        const auto namesOf = [](const QVariant &rows) {
            QStringList names;
            for (const FileInfo &row : rows.value<FileInfoList>())
                names.append(row.fileName);
            return names;
        };
        ASSERT_TRUE(task->execute());

        // Without batches the wait has to run out, so it is kept to one second; with them it ends
        // at the first batch.
        EXPECT_EQ(batches.wait(takesBatches ? test::DefaultTimeoutMs : 1000), takesBatches);
        if (takesBatches) {
            EXPECT_EQ(batches.value(0).value(0), test::homePath());
            const FileInfoList rows = batches.value(0).value(1).value<FileInfoList>();
            EXPECT_THAT(namesOf(batches.value(0).value(1)), ElementsAre("a.txt", "b.txt"));
            // Made on the worker, so that the list follows a long batch without a pass over it.
            EXPECT_EQ(batches.value(0).value(2), 0);
            const auto paths = batches.value(0).value(3).value<PathLookup>();
            EXPECT_EQ(paths.rowOf(rows, rows.at(1).filePath()), 1);
        }
        // The lister is still held at the third entry, so the listing cannot be complete yet.
        EXPECT_TRUE(listed.isEmpty());

        answer.set_value();
        ASSERT_TRUE(listed.wait(test::DefaultTimeoutMs));
        const QStringList rest = namesOf(listed.value(0).value(1));
        if (takesBatches)
            EXPECT_THAT(rest, ElementsAre("stuck.txt"));
        else
            EXPECT_THAT(rest, ElementsAre("a.txt", "b.txt", "stuck.txt"));
        EXPECT_EQ(listed.value(0).value(2), true);
        // The last row comes with the complete listing and not as another batch.
        EXPECT_EQ(batches.size(), takesBatches ? 1 : 0);
    }
}

TEST(Tasks, ADeleteGoesToTheTrashAndReportsItsFolder)
{
    VThreadTaskPoster poster;
    const auto remove = [&poster](const QString &path, bool reportFolder) {
        auto *task = new VeskFileListLocalRemoveAsyncTask(&poster, {path}, reportFolder);
        // Made before execute(), so the report cannot be missed.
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
    // The file is in the trash by now, so the second delete fails and names no folder.
    EXPECT_EQ(remove(file, false), (QVariantList{false, ""}));
}

TEST(Tasks, CancelledWorkIsWaitedForUnlessItIsStuck)
{
    const auto cancelled = [] { return true; };
    // Work that watches the cancel test returns soon, and the call then reports true even though
    // it was cancelled.
    const auto heedful = [](const platform::CancelTest &shouldStop) {
        while (!shouldStop())
            std::this_thread::yield();
    };
    EXPECT_TRUE(platform::runUnlessStuck(heedful, cancelled, std::chrono::minutes(1)));

    std::promise<void> release;
    // Never looks at the cancel test. The call gives up on it and returns false while the work is
    // still blocked; it holds its own share of the future and can end once the promise is set.
    const auto stuck = [released = release.get_future().share()](const platform::CancelTest &) {
        released.wait();
    };
    EXPECT_FALSE(platform::runUnlessStuck(stuck, cancelled));
    release.set_value();
}

// The user leaves just before the disk answers the look that a change waits for: the change must
// see the cancel at once, and not a turn later.
TEST(Tasks, AQuestionCancelledJustBeforeItsLookAnswersChangesNothing)
{
    VThreadTaskPoster poster;
    // Shared with the worker's closure, so the promises still exist there if the test returns
    // early.
    const auto inLook = std::make_shared<std::promise<void>>();
    const auto answer = std::make_shared<std::promise<void>>();
    const auto ended = std::make_shared<std::promise<bool>>();
    auto *task = new LocalQueryTask(&poster, [inLook, answered = answer->get_future().share(),
                                              ended](const platform::CancelTest &isCancelled) {
        inLook->set_value();
        answered.wait();
        // Asks right after the look has its answer, at the point where a change would begin.
        ended->set_value(!isCancelled());
        return QVariant();
    });
    std::future<bool> changes = ended->get_future();
    task->execute();
    // The order is the point: the worker is inside its look, then the cancel comes, and only then
    // the answer. Cancelling earlier might keep the look from starting at all.
    inLook->get_future().wait();
    task->cancel();
    answer->set_value();
    // A bounded wait, so a worker that never gets here fails the test instead of hanging it.
    ASSERT_EQ(changes.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(changes.get()) << "the change went on after the cancel";
}

// Qt makes a type known on its first use, and two workers that first use it at once make its
// conversions known twice. The asking thread makes it known before any worker can use it.
TEST(Tasks, TheTypeOfAnAnswerIsKnownBeforeTheQuestionGoesToAWorker)
{
    QWidget window;
    DiskQuestion question(&window);
    // Written on the worker and read by the test, hence atomic.
    std::atomic_bool wasKnown{false};
    QVector<UnaskedFacts> answer;
    ASSERT_TRUE(question.ask<QVector<UnaskedFacts>>(
        [&wasKnown](const platform::CancelTest &) {
            // Looks the type up by name, which does not register it, so the check cannot bring
            // about what it is testing.
            wasKnown = QMetaType::type("QVector<UnaskedFacts>") != QMetaType::UnknownType;
            return QVector<UnaskedFacts>{{1}};
        },
        [&answer](const QVector<UnaskedFacts> &facts) { answer = facts; }));
    ASSERT_TRUE(test::waitFor([&] { return !answer.isEmpty(); }));
    EXPECT_EQ(answer.first().number, 1);
    EXPECT_TRUE(wasKnown);
}
