#include <platform/files.h>

#include "posix.h"

#include <platform/mounts.h>
#include <platform/threads.h>

#include <QDir>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// As many links as the system follows in one path.
constexpr int MostLinks = 40;

FileFacts factsOf(const struct stat &status)
{
    return {kindOfMode(status.st_mode), qint64(status.st_mtime), qint64(status.st_atime)};
}

FileFacts factsOfError(int error)
{
    return {kindOfError(error), 0, 0};
}

QString joined(const QString &folder, const QString &rest)
{
    if (rest.isEmpty())
        return folder;
    return folder.endsWith('/') ? folder + rest : folder + '/' + rest;
}

QString parentOf(const QString &path)
{
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Where a look within one mount ends: the facts, or the path at which it goes on, elsewhere, and
// the mount there where the table does not know it.
struct Step
{
    std::optional<FileFacts> facts;
    QString goesOnAt;
    QString lane = {};
    QString reached = {}; // the path that the facts are of, with no link in it
};

Step answer(const FileFacts &facts, const QString &reached = {})
{
    return {facts, {}, {}, reached};
}

// The path of the open file, as the system knows it.
QString pathOf(int file)
{
    char text[PATH_MAX];
    const ssize_t length = readlink(
        QByteArray("/proc/self/fd/" + QByteArray::number(file)).constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, int(length))) : QString();
}

// The look in one call, where the path stays within the mount. Nothing, with errno set, else.
std::optional<Step> lookWithin(int root, const QString &relative)
{
    QString reached;
    const std::optional<FileFacts> facts = factsWithinMount(root, relative, &reached);
    return facts ? std::optional(answer(*facts, reached)) : std::nullopt;
}

// Opens the path, relative to the folder, without crossing into another mount on the way.
// A system too old for that call, or a sandbox that forbids it, is answered as the system opens
// any path: the look is then right, but may be held up by a mount that its path passes through.
int openUncrossed(int folder, const QString &relative, quint64 flags)
{
    static std::atomic_bool canStayWithin = true;
    const QByteArray path = nativePath(relative.isEmpty() ? QStringLiteral(".") : relative);
    if (canStayWithin) {
        open_how how = {};
        how.flags = flags | O_PATH | O_CLOEXEC;
        how.resolve = RESOLVE_NO_XDEV;
        const int found = int(syscall(SYS_openat2, folder, path.constData(), &how, sizeof how));
        if (found >= 0 || (errno != ENOSYS && errno != EPERM))
            return found;
        canStayWithin = false;
    }
    return openat(folder, path.constData(), int(flags) | O_PATH | O_CLOEXEC);
}

// Opens the name itself, a link or a mount point included, without leaving the mount.
int openWithin(int root, const QString &relative)
{
    return openUncrossed(root, relative, O_NOFOLLOW);
}

// The text of the link that is open, empty for anything else; nothing where it cannot be read.
std::optional<QString> linkTextOf(int found)
{
    struct stat status;
    if (fstat(found, &status) != 0)
        return std::nullopt;
    if (!S_ISLNK(status.st_mode))
        return QString();
    char text[PATH_MAX];
    const ssize_t length = readlinkat(found, "", text, sizeof text);
    if (length <= 0)
        return std::nullopt;
    return QFile::decodeName(QByteArray(text, int(length)));
}

// Walks the path from the mount's root one name at a time, up to where it leaves the mount: a link,
// a ".." above the root, or a mount below, be it one that the mount table does not know yet.
// Nothing outside the mount is touched.
Step walkWithin(int root, const QString &mount, const QStringList &names)
{
    QStringList done;
    for (int i = 0; i < names.size(); ++i) {
        const QString rest = names.mid(i + 1).join('/');
        if (names[i] == QLatin1String("..")) {
            if (!done.isEmpty())
                done.removeLast();
            else if (mount != QLatin1String("/"))
                return {{}, joined(parentOf(mount), rest), {}};
            continue;
        }
        const QString at = QStringList(done + QStringList(names[i])).join('/');
        const int found = openWithin(root, at);
        if (found < 0 && errno == EXDEV) {
            const QString mountPoint = joined(mount, at);
            return {{}, joined(mountPoint, rest), mountPoint};
        }
        if (found < 0)
            return answer(factsOfError(errno));
        const std::optional<QString> target = linkTextOf(found);
        const int error = errno;
        close(found);
        if (!target)
            return answer(factsOfError(error));
        if (target->isEmpty()) {
            done.append(names[i]);
            continue;
        }
        const QString base =
            target->startsWith('/') ? *target : joined(joined(mount, done.join('/')), *target);
        return {{}, joined(base, rest), {}};
    }
    struct stat status;
    const QByteArray at = nativePath(done.isEmpty() ? QStringLiteral(".") : done.join('/'));
    if (fstatat(root, at.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return answer(factsOfError(errno));
    return answer(factsOf(status), joined(mount, done.join('/')));
}

// The look at a path on its mount's lane. Most paths lie within the mount, links and all, and are
// looked at in one call that refuses to leave it; the others are walked to where they leave.
Step stepWithin(const QString &mount, const QString &path)
{
    const int root = open(nativePath(mount).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return {factsOfError(errno), {}};
    const QString relative = path.mid(mount.size());
    const QStringList names = relative.split('/', Qt::SkipEmptyParts);
    Step step;
    if (const std::optional<Step> within = lookWithin(root, names.join('/')))
        step = *within;
    else if (errno == EXDEV)
        step = walkWithin(root, mount, names);
    else
        step = answer(factsOfError(errno));
    close(root);
    return step;
}

// Shared with the threads that ask, which keep it for as long as they hang. The facts are no
// QVector, whose copies would share what a late answer writes.
struct Answers
{
    std::mutex lock;
    std::condition_variable done;
    std::vector<std::optional<FileFacts>> facts;
    std::vector<QString> reached;
    std::vector<QString> lanes; // where each look is now, under the lanes' lock
    size_t count = 0;           // answered, or given up on

    void give(size_t index, std::optional<FileFacts> found, const QString &path = {})
    {
        const std::lock_guard locker(lock);
        facts[index] = found;
        reached[index] = path;
        ++count;
        done.notify_all();
    }
};

struct Look
{
    QString path;
    std::shared_ptr<Answers> answers;
    size_t index = 0;
    int links = 0;     // followed on the way, in other mounts
    QString lane = {}; // where the mount table does not tell it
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

// Never destroyed: a lane's thread may still wait for its next look, or for a mount that hangs,
// while the program ends.
struct Lanes
{
    std::mutex lock;
    std::map<QString, Lane> byMount;
};

Lanes &lanes()
{
    static auto *const all = new Lanes;
    return *all;
}

// Known by the text of the path. Where the path goes on in another mount, by a link or a "..", the
// look goes on on that mount's lane, which alone it then holds up.
QString laneOf(const QString &path)
{
    const std::optional<Mount> mount = mountContaining(path);
    return mount ? mount->path : QStringLiteral("/");
}

bool queue(Look look);

// Answers the look, or hands it on to the lane of the mount where its path goes on.
void goOn(Look look, const Step &step)
{
    const std::shared_ptr<Answers> answers = look.answers;
    const size_t index = look.index;
    if (step.facts) {
        answers->give(index, step.facts, step.reached);
    } else if (++look.links > MostLinks) {
        answers->give(index, factsOfError(ELOOP));
    } else {
        look.path = step.goesOnAt;
        look.lane = step.lane;
        if (!queue(std::move(look)))
            answers->give(index, std::nullopt);
    }
}

void serve(const QString &mount)
{
    // A thread takes the name of the one that started it, often a pool's worker; a lane is none.
    pthread_setname_np(pthread_self(), "mount lane");
    runBelowTheWindow();
    for (;;) {
        Look look;
        {
            std::unique_lock locker(lanes().lock);
            Lane &lane = lanes().byMount[mount];
            lane.isAnswering = true;
            if (!lane.grew.wait_for(locker, LaneLinger, [&] { return !lane.queued.empty(); })) {
                lane.isServed = false;
                return;
            }
            look = std::move(lane.queued.front());
            lane.queued.pop_front();
        }
        const Step step = stepWithin(mount, look.path);
        goOn(std::move(look), step);
    }
}

// Queues the look, unless its mount is known not to answer. False then.
bool queue(Look look)
{
    const QString mount = look.lane.isEmpty() ? laneOf(look.path) : look.lane;
    const std::lock_guard locker(lanes().lock);
    Lane &lane = lanes().byMount[mount];
    look.answers->lanes[look.index] = mount;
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
void giveUpOn(Answers &answers, const std::vector<size_t> &unanswered)
{
    std::vector<Look> dropped;
    {
        const std::lock_guard locker(lanes().lock);
        for (const size_t index : unanswered) {
            if (answers.lanes[index].isEmpty())
                continue;
            Lane &lane = lanes().byMount[answers.lanes[index]];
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

int openWithinMount(int folder, const QString &relative)
{
    return openUncrossed(folder, relative, 0);
}

int openFolderWithinMount(int folder, const QString &relative)
{
    return openUncrossed(folder, relative, O_DIRECTORY);
}

std::optional<FileFacts> factsWithinMount(int folder, const QString &relative, QString *reached)
{
    const int found = openWithinMount(folder, relative);
    if (found < 0)
        return std::nullopt;
    struct stat status;
    const bool isRead = fstat(found, &status) == 0;
    const int error = errno;
    if (reached && isRead)
        *reached = pathOf(found);
    close(found);
    errno = error;
    return isRead ? std::optional(factsOf(status)) : std::nullopt;
}

namespace {

// The looks at the paths, once all have answered or the patience has run out.
std::shared_ptr<Answers> lookAt(const QStringList &paths, std::chrono::milliseconds patience)
{
    const auto answers = std::make_shared<Answers>();
    answers->facts.resize(size_t(paths.size()));
    answers->reached.resize(size_t(paths.size()));
    answers->lanes.resize(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        // The empty path names nothing; a relative one is taken from the working folder.
        const QString &path = paths[i];
        if (path.isEmpty())
            answers->give(size_t(i), factsOfError(ENOENT));
        else if (!queue({path.startsWith('/') ? path : QDir::current().absoluteFilePath(path),
                         answers, size_t(i)}))
            answers->give(size_t(i), std::nullopt);
    }

    std::vector<size_t> unanswered;
    {
        std::unique_lock locker(answers->lock);
        answers->done.wait_for(locker, patience,
                               [&] { return answers->count == size_t(paths.size()); });
        for (size_t i = 0; i < size_t(paths.size()); ++i) {
            if (!answers->facts[i])
                unanswered.push_back(i);
        }
    }
    giveUpOn(*answers, unanswered);
    return answers;
}

} // namespace

QVector<std::optional<FileFacts>> fileFactsWithin(const QStringList &paths,
                                                  std::chrono::milliseconds patience)
{
    const std::shared_ptr<Answers> answers = lookAt(paths, patience);
    const std::lock_guard locker(answers->lock);
    return QVector<std::optional<FileFacts>>(answers->facts.begin(), answers->facts.end());
}

std::optional<QString> resolvedPathWithin(const QString &path, std::chrono::milliseconds patience)
{
    const std::shared_ptr<Answers> answers = lookAt({path}, patience);
    const std::lock_guard locker(answers->lock);
    const std::optional<FileFacts> &facts = answers->facts[0];
    if (!facts || facts->kind == FileKind::Missing || answers->reached[0].isEmpty())
        return std::nullopt;
    return answers->reached[0];
}

QVector<std::optional<PathEnd>> pathEndsWithin(const QStringList &paths,
                                               std::chrono::milliseconds patience)
{
    const std::shared_ptr<Answers> answers = lookAt(paths, patience);
    const std::lock_guard locker(answers->lock);
    QVector<std::optional<PathEnd>> ends;
    ends.reserve(paths.size());
    for (size_t i = 0; i < answers->facts.size(); ++i) {
        const std::optional<FileFacts> &facts = answers->facts[i];
        if (!facts)
            ends.append(std::nullopt);
        else
            ends.append(PathEnd{*facts, facts->kind == FileKind::Missing ? QString()
                                                                         : answers->reached[i]});
    }
    return ends;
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
