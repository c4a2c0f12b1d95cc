#include <platform/files.h>

#include <platform/mounts.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Shared with the threads that ask, which keep it for as long as they hang. The facts are no
// QVector, whose copies would share what a late answer writes.
struct Answers
{
    std::mutex lock;
    std::condition_variable done;
    std::vector<std::optional<FileFacts>> facts;
    size_t count = 0; // answered, or given up on

    void give(size_t index, std::optional<FileFacts> found)
    {
        const std::lock_guard locker(lock);
        facts[index] = found;
        ++count;
        done.notify_all();
    }
};

struct Look
{
    QString path;
    std::shared_ptr<Answers> answers;
    size_t index = 0;
};

// The looks at one mount, taken one at a time by a thread of its own, which ends when none is
// left. A look that outlasts whoever asked marks the mount as not answering: until that look comes
// back, every later one is answered at once with nothing, and no further thread waits in the mount.
struct Lane
{
    std::deque<Look> queued;
    std::condition_variable grew;
    bool isServed = false;
    bool isAnswering = true;
};

// How long a lane's thread waits for the next look before it ends. A listing asks for its links one
// after another, and a thread for each would cost more than the looks.
constexpr std::chrono::milliseconds LaneLinger(50);

std::mutex lanesLock;
std::map<QString, Lane> lanes; // by mount point

// Known by the text of the path: a link that leads into another mount is looked at on the lane of
// its own, which that mount then holds up.
QString laneOf(const QString &path)
{
    const std::optional<Mount> mount = mountContaining(path);
    return mount ? mount->path : QStringLiteral("/");
}

void serve(const QString &mount)
{
    for (;;) {
        Look look;
        {
            std::unique_lock locker(lanesLock);
            Lane &lane = lanes[mount];
            lane.isAnswering = true;
            if (!lane.grew.wait_for(locker, LaneLinger, [&] { return !lane.queued.empty(); })) {
                lane.isServed = false;
                return;
            }
            look = std::move(lane.queued.front());
            lane.queued.pop_front();
        }
        look.answers->give(look.index, fileFacts(look.path));
    }
}

// Queues the look, unless its mount is known not to answer. False then.
bool queue(Look look)
{
    const QString mount = laneOf(look.path);
    const std::lock_guard locker(lanesLock);
    Lane &lane = lanes[mount];
    if (!lane.isAnswering)
        return false;
    lane.queued.push_back(std::move(look));
    if (lane.isServed) {
        lane.grew.notify_one();
    } else {
        lane.isServed = true;
        std::thread(serve, mount).detach();
    }
    return true;
}

// The mounts that still hold any of these looks answer no longer; what waits behind them is
// answered with nothing.
void giveUpOn(const QStringList &unanswered)
{
    std::vector<Look> dropped;
    {
        const std::lock_guard locker(lanesLock);
        for (const QString &path : unanswered) {
            Lane &lane = lanes[laneOf(path)];
            if (!lane.isServed)
                continue;
            lane.isAnswering = false;
            std::move(lane.queued.begin(), lane.queued.end(), std::back_inserter(dropped));
            lane.queued.clear();
        }
    }
    for (Look &look : dropped)
        look.answers->give(look.index, std::nullopt);
}

} // namespace

QVector<std::optional<FileFacts>> fileFactsWithin(const QStringList &paths,
                                                  std::chrono::milliseconds patience)
{
    const auto answers = std::make_shared<Answers>();
    answers->facts.resize(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        if (!queue({paths[i], answers, size_t(i)}))
            answers->give(size_t(i), std::nullopt);
    }

    QStringList unanswered;
    {
        std::unique_lock locker(answers->lock);
        answers->done.wait_for(locker, patience,
                               [&] { return answers->count == size_t(paths.size()); });
        for (int i = 0; i < paths.size(); ++i) {
            if (!answers->facts[size_t(i)])
                unanswered.append(paths[i]);
        }
    }
    giveUpOn(unanswered);
    const std::lock_guard locker(answers->lock);
    return QVector<std::optional<FileFacts>>(answers->facts.begin(), answers->facts.end());
}

QVector<std::optional<FileKind>> fileKindsWithin(const QStringList &paths,
                                                 std::chrono::milliseconds patience)
{
    QVector<std::optional<FileKind>> kinds;
    const QVector<std::optional<FileFacts>> found = fileFactsWithin(paths, patience);
    for (const std::optional<FileFacts> &facts : found)
        kinds.append(facts ? std::optional(facts->kind) : std::nullopt);
    return kinds;
}

} // namespace platform
