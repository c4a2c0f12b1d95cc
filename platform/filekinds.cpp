#include <platform/files.h>

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <memory>
#include <thread>

namespace platform {

namespace {

// Shared with the threads that ask, which keep it for as long as they hang.
struct Answers
{
    QMutex lock;
    QWaitCondition done;
    QVector<std::optional<FileKind>> kinds;
    int count = 0;
};

} // namespace

QVector<std::optional<FileKind>> fileKindsWithin(const QStringList &paths,
                                                 std::chrono::milliseconds patience)
{
    const auto answers = std::make_shared<Answers>();
    answers->kinds.resize(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        std::thread([answers, i, path = paths[i]] {
            const FileKind kind = fileKind(path);
            const QMutexLocker locker(&answers->lock);
            answers->kinds[i] = kind;
            ++answers->count;
            answers->done.wakeAll();
        }).detach();
    }

    const QDeadlineTimer deadline(patience.count());
    QMutexLocker locker(&answers->lock);
    while (answers->count < paths.size() && answers->done.wait(&answers->lock, deadline)) {
    }
    return answers->kinds;
}

} // namespace platform
