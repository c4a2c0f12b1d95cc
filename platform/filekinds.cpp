#include <platform/files.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Shared with the threads that ask, which keep it for as long as they hang. The kinds are no
// QVector, whose copies would share what a late answer writes.
struct Answers
{
    std::mutex lock;
    std::condition_variable done;
    std::vector<std::optional<FileKind>> kinds;
    int count = 0;
};

} // namespace

QVector<std::optional<FileKind>> fileKindsWithin(const QStringList &paths,
                                                 std::chrono::milliseconds patience)
{
    const auto answers = std::make_shared<Answers>();
    answers->kinds.resize(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        std::thread([answers, i, path = paths[i]] {
            const FileKind kind = fileKind(path);
            const std::lock_guard locker(answers->lock);
            answers->kinds[size_t(i)] = kind;
            ++answers->count;
            answers->done.notify_all();
        }).detach();
    }

    std::unique_lock locker(answers->lock);
    answers->done.wait_for(locker, patience, [&] { return answers->count == paths.size(); });
    return QVector<std::optional<FileKind>>(answers->kinds.begin(), answers->kinds.end());
}

} // namespace platform
