#include <platform/listing.h>

#include "posix.h"

#include <platform/threads.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The status calls are most of a listing's cost, and the system serves several at once. A folder
// of less than one batch, as nearly all are, is read without further threads. In a longer one the
// status of the names read is asked a share of names at a time, on as many threads as there are
// cores beside the window's, which read the further names between their shares. All of the
// listing's threads run below the window.
constexpr size_t BatchSize = 4096;
constexpr size_t ShareSize = 256;
constexpr size_t MostQueuedShares = 32;
constexpr int MostStatusThreads = 8;

struct FoundName
{
    QByteArray bytes;
    bool isFolder; // as far as the folder itself tells
};

using Names = std::vector<FoundName>;
using FolderHandle = std::unique_ptr<DIR, int (*)(DIR *)>;
using Receiver = std::function<void(FolderEntry &&)>;

// The listing's threads are left behind where the file system hangs, so none is joined.
template <typename Work>
void startBehindTheWindow(Work work)
{
    std::thread([work = std::move(work)]() mutable {
        runBelowTheWindow();
        work();
    }).detach();
}

// Decides on what the folder itself tells, before a status call is spent on the entry.
bool isWorthALook(const dirent &found, const ListOptions &options)
{
    const char *name = found.d_name;
    if (name[0] == '.' && (!options.includeHidden || !strcmp(name, ".") || !strcmp(name, "..")))
        return false;
    return !options.foldersOnly || found.d_type == DT_DIR || found.d_type == DT_LNK
           || found.d_type == DT_UNKNOWN;
}

// Empty when the text would not encode to the same bytes again.
QString decodedName(const char *bytes)
{
    const int length = int(strlen(bytes));
    if (std::all_of(bytes, bytes + length, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes, length);

    QString name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes ? name : QString();
}

// An entry as the folder holds it. A link's target is looked at apart, as it may lie in another
// mount: `lookAt` is then the link's path.
struct ReadEntry
{
    std::optional<FolderEntry> entry;
    QString lookAt;
};

ReadEntry readEntry(int folderFd, const QString &folder, const FoundName &found)
{
    FolderEntry entry;
    entry.name = decodedName(found.bytes.constData());
    if (entry.name.isEmpty())
        return {};

    struct stat status;
    if (fstatat(folderFd, found.bytes.constData(), &status, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT)
        != 0) {
        if (errno == ENOENT)
            return {};
        entry.kind = found.isFolder ? FileKind::Folder : FileKind::Unknown;
        return {entry, {}};
    }

    entry.size = status.st_size;
    entry.lastModified = status.st_mtime;
    entry.lastRead = status.st_atime;
    entry.kind = kindOfMode(status.st_mode);
    if (!S_ISLNK(status.st_mode))
        return {entry, {}};
    const QString link = folder + '/' + entry.name;
    entry.linkTarget = linkTarget(link);
    entry.kind = FileKind::Unknown;
    return {entry, link};
}

void take(FolderEntry &entry, const FileFacts &facts)
{
    entry.kind = facts.kind;
    if (entry.kind != FileKind::Missing && entry.kind != FileKind::Unknown)
        entry.lastRead = facts.lastRead;
}

// The folder that a thread's last link led into, opened within the folder's mount: the next link
// into it is looked at there by its name, in one call, unless that name is a link itself.
struct TargetFolder
{
    TargetFolder() = default;
    ~TargetFolder()
    {
        if (fd >= 0)
            close(fd);
    }
    Q_DISABLE_COPY_MOVE(TargetFolder)

    QString path;
    int fd = -1;
    int error = 0; // why it could not be opened
};

// The root of the folder's mount, opened once a link asks for it, on any of the listing's threads:
// a link whose target is named from "/" is followed from there, so that it need not leave the
// mount when it stays within it.
class OwnMount final
{
public:
    OwnMount() = default;
    ~OwnMount()
    {
        if (m_root >= 0)
            close(m_root);
    }
    Q_DISABLE_COPY_MOVE(OwnMount)

    // Nothing, with errno set, where the target cannot be looked at: EXDEV where it is not known
    // to lie within the mount.
    std::optional<FileFacts> factsOf(int folderFd, const QString &target, TargetFolder &last)
    {
        std::call_once(m_opened, [&] { openRoot(folderFd); });
        const int slash = target.lastIndexOf('/');
        const QString parent = slash <= 0 ? QStringLiteral("/") : target.left(slash);
        if (m_root < 0 || !isWithin(target) || !isWithin(parent)) {
            errno = EXDEV;
            return std::nullopt;
        }
        if (last.path != parent)
            openFolder(parent, last);
        if (last.fd < 0) {
            errno = last.error;
            return std::nullopt;
        }
        struct stat status;
        const QByteArray name = nativePath(target.mid(slash + 1));
        if (fstatat(last.fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return FileFacts{kindOfMode(status.st_mode), status.st_mtime, status.st_atime};
        return factsWithinMount(m_root, relative(target));
    }

private:
    void openRoot(int folderFd)
    {
        m_path = mountPointOf(folderFd);
        if (!m_path.isEmpty())
            m_root = open(nativePath(m_path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }

    bool isWithin(const QString &path) const
    {
        return m_path == QLatin1String("/") || path == m_path || path.startsWith(m_path + '/');
    }

    QString relative(const QString &path) const
    {
        return path.mid(m_path.size()).mid(m_path == QLatin1String("/") ? 0 : 1);
    }

    void openFolder(const QString &path, TargetFolder &folder) const
    {
        if (folder.fd >= 0)
            close(folder.fd);
        folder.path = path;
        folder.fd = openFolderWithinMount(m_root, relative(path));
        folder.error = errno;
    }

    std::once_flag m_opened;
    QString m_path;
    int m_root = -1;
};

// Where a link leads, as far as it stays within the folder's mount: followed at once, as its entry
// was read, by a look that leaves the mount untouched. False where it leads out of the mount, by
// its own text or through any link or mount on the way.
bool followHere(int folderFd, ReadEntry &link, OwnMount &ownMount, TargetFolder &last)
{
    std::optional<FileFacts> facts = ownMount.factsOf(folderFd, link.entry->linkTarget, last);
    if (!facts && errno == EXDEV)
        facts = factsWithinMount(folderFd, link.entry->name);
    if (!facts && errno == EXDEV)
        return false;
    take(*link.entry, facts.value_or(FileFacts{kindOfError(errno), 0, 0}));
    return true;
}

// Where links that leave the folder's mount lead, looked at on the lanes of the mounts that they
// lead through (fileFactsWithin): however many links lead into a mount that has stopped answering,
// it holds at most one thread, and once that look has outlasted LookPatience, the links into it are
// handed over at once, of unknown kind.
void followAcross(const std::vector<ReadEntry *> &links)
{
    QStringList paths;
    for (const ReadEntry *link : links)
        paths.append(link->lookAt);
    const QVector<std::optional<FileFacts>> found = fileFactsWithin(paths, LookPatience);
    for (size_t i = 0; i < links.size(); ++i) {
        if (const std::optional<FileFacts> &facts = found[int(i)])
            take(*links[i]->entry, *facts);
    }
}

bool isCancelled(const ListOptions &options)
{
    return options.isCancelled && options.isCancelled();
}

bool isWanted(const std::optional<FolderEntry> &entry, const ListOptions &options)
{
    return entry && (!options.foldersOnly || entry->isFolder());
}

// Reads up to `count` names. Fewer only at the folder's end, or when `failed` is set.
// `shouldStop` is asked before each name.
Names readNames(DIR *handle, const ListOptions &options, size_t count, bool &failed,
                const std::function<bool()> &shouldStop)
{
    Names names;
    names.reserve(count);
    while (names.size() < count && !shouldStop()) {
        errno = 0;
        const dirent *found = readdir(handle);
        if (!found) {
            failed = errno != 0;
            break;
        }
        if (isWorthALook(*found, options))
            names.push_back({found->d_name, found->d_type == DT_DIR});
    }
    return names;
}

// A short folder: its entries are read in turn by one thread at a time, while the calling thread
// watches. When the look at one entry outlasts LookPatience, another thread goes on with those
// after it. The one that hangs keeps only its own entry, which it hands over should it ever answer.
// Only one thread at a time is left behind so: while it hangs, a later look that outlasts the
// patience is waited for, since the kernel may be holding it in a queue behind the first, where a
// thread for each would only join the queue.
// A link within the folder's mount whose target does not answer in time is handed over at once,
// of unknown kind; one that leads out of it is looked at on the lanes (followAcross), which
// answer within LookPatience, so the reader that waits for it comes back on its own.
// The listing ends once every entry is in, or when it is cancelled: from then on nothing reaches
// the receiver, since the threads that are left behind may outlive it. Each thread reads through a
// handle of the folder of its own, which it closes as it ends.
class RelayListing
{
public:
    static bool run(int folderFd, const QString &folder, Names names, const ListOptions &options,
                    const Receiver &receiver)
    {
        if (names.empty())
            return true;
        const auto relay = std::make_shared<RelayListing>(folder, std::move(names), options);
        return relay->watch(relay, folderFd, receiver);
    }

    RelayListing(const QString &folder, Names names, const ListOptions &options)
        : m_folder(folder)
        , m_names(std::move(names))
        , m_options(options)
        , m_stages(m_names.size(), Stage::Waiting)
    {}

private:
    // A link is followed either here, in its folder's mount, or on another mount's lane.
    enum class Stage { Waiting, Looking, FollowingHere, FollowingAcross, Done };
    static constexpr std::chrono::milliseconds PollInterval{10};

    bool watch(const std::shared_ptr<RelayListing> &self, int folderFd, const Receiver &receiver)
    {
        std::unique_lock lock(m_lock);
        m_receiver = &receiver;
        startReader(self, folderFd);
        while (m_doneCount < m_names.size()) {
            m_changed.wait_for(lock, PollInterval);
            if (isCancelled(m_options))
                break;
            if (m_doneCount < m_names.size() && isCurrentLate())
                passOver(self, folderFd);
        }
        // The options and the receiver are the caller's; nothing reaches them from here on.
        m_receiver = nullptr;
        return m_doneCount == m_names.size();
    }

    // Each entry is passed over once at most, and only where there is something to go on with,
    // and no thread passed over before still hangs.
    bool isCurrentLate() const
    {
        const Stage stage = m_stages[m_current];
        const bool mayGoOn =
            stage == Stage::FollowingHere || (stage == Stage::Looking && m_next < m_names.size());
        return mayGoOn && m_current != m_passed && !m_isReaderLeftBehind
               && std::chrono::steady_clock::now() - m_lookStarted > LookPatience;
    }

    // A link that waits for its target is shown without it; any other entry is left to its
    // thread.
    void passOver(const std::shared_ptr<RelayListing> &self, int folderFd)
    {
        m_passed = m_current;
        m_isReaderLeftBehind = true;
        if (m_stages[m_current] == Stage::FollowingHere) {
            m_stages[m_current] = Stage::Done;
            hand(std::move(m_unfollowed));
        }
        startReader(self, folderFd);
    }

    void startReader(const std::shared_ptr<RelayListing> &self, int folderFd)
    {
        const int fd = fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
        const unsigned reader = ++m_reader;
        startBehindTheWindow([self, fd, reader] { self->read(fd, reader); });
    }

    // Reads entries for as long as it is the relay's reader, then the one that it has begun.
    void read(int folderFd, unsigned reader)
    {
        TargetFolder targetFolder;
        for (;;) {
            size_t index = 0;
            {
                const std::lock_guard lock(m_lock);
                if (reader != m_reader || !m_receiver || m_next == m_names.size())
                    break;
                index = m_current = m_next++;
                m_stages[index] = Stage::Looking;
                m_lookStarted = std::chrono::steady_clock::now();
            }
            ReadEntry read = readEntry(folderFd, m_folder, m_names[index]);
            if (!read.lookAt.isEmpty())
                beginFollowing(index, read, folderFd, targetFolder);
            const std::lock_guard lock(m_lock);
            // Only the reader that was passed over has been followed by another.
            if (reader != m_reader)
                m_isReaderLeftBehind = false;
            if (m_stages[index] != Stage::Done) {
                m_stages[index] = Stage::Done;
                hand(std::move(read.entry));
            }
        }
        if (folderFd >= 0)
            close(folderFd);
    }

    void beginFollowing(size_t index, ReadEntry &link, int folderFd, TargetFolder &targetFolder)
    {
        {
            const std::lock_guard lock(m_lock);
            m_stages[index] = Stage::FollowingHere;
            m_unfollowed = *link.entry;
            m_lookStarted = std::chrono::steady_clock::now();
        }
        if (followHere(folderFd, link, m_ownMount, targetFolder))
            return;
        {
            const std::lock_guard lock(m_lock);
            if (m_stages[index] == Stage::Done)
                return;
            m_stages[index] = Stage::FollowingAcross;
        }
        followAcross({&link});
    }

    // Under the lock.
    void hand(std::optional<FolderEntry> entry)
    {
        ++m_doneCount;
        if (m_receiver && isWanted(entry, m_options))
            (*m_receiver)(std::move(*entry));
        m_changed.notify_all();
    }

    const QString m_folder;
    const Names m_names;
    const ListOptions m_options; // a copy, as the threads may outlive the caller's
    OwnMount m_ownMount;

    std::mutex m_lock;
    std::condition_variable m_changed;
    const Receiver *m_receiver = nullptr; // null once the listing has ended
    std::vector<Stage> m_stages;
    size_t m_next = 0;
    size_t m_current = 0; // that the current reader looks at
    size_t m_passed = std::numeric_limits<size_t>::max();
    size_t m_doneCount = 0;
    unsigned m_reader = 0;
    bool m_isReaderLeftBehind = false; // a reader that was passed over is still in its look
    std::chrono::steady_clock::time_point m_lookStarted;
    FolderEntry m_unfollowed; // of the current entry, while its link is followed
};

int statusThreadCount()
{
    return std::min(coresBesideTheWindow(), MostStatusThreads);
}

// A long folder: the names are queued in shares, which the status threads take one by one, while
// the calling thread watches them as the relay does. A status thread that finds no share waiting
// reads the next one itself, one thread at a time, so that the names take no core of their own
// beside the status threads and the window's. Each status
// thread notes when it began the look at its current entry; the watcher looks at those times every
// PollInterval, and where one has outlasted LookPatience, it cuts the rest of that thread's share
// off and starts another thread on it, so that as many threads read as before. The thread that
// hangs keeps only its own entry, which it hands over should it ever answer, and then ends. Only
// one thread at a time is left behind so, as in a short folder: the looks of a folder may queue in
// the kernel behind the one that hangs, and a thread for each would only join the queue, a few
// more at every poll. So the threads of a listing are the status threads and at most one left
// behind, whatever the kernel does with their looks. A link
// within the folder's mount whose target does not answer in time is handed over at once, of
// unknown kind. Those into another mount are followed on their mounts' lanes at the end of a share,
// which answer within LookPatience.
// The status threads take turns at the receiver and at the cancel test, which may read what the
// receiver writes: each hands over what it has gathered in one turn, and asks that test after
// each entry; the watcher asks it too, in its turn, so that a cancel stops the listing while every
// thread waits. What a thread has gathered waits GatheredPatience at most: the watcher hands it
// over for a thread that hangs.
// The listing ends once every entry is in, or when it is cancelled: from then on nothing reaches
// the receiver, since the threads that are left behind may outlive it, and with them the state
// below, which they share.
class ParallelListing
{
    using Clock = std::chrono::steady_clock;
    using Share = std::shared_ptr<const Names>;
    static constexpr std::chrono::milliseconds PollInterval{10};
    // A status thread gathers what it has read and hands it over at once, in one turn, when it has
    // this many, when the first has waited this long, or at the end of its share.
    static constexpr size_t MostGathered = 64;
    static constexpr std::chrono::milliseconds GatheredPatience{20};

    // What a thread has read and not yet handed over: the entries that are wanted, and the number
    // of names that they stand for.
    struct Gathered
    {
        std::vector<FolderEntry> entries;
        size_t names = 0;
    };

    // What the look at one name gave: nothing to count where the entry is counted elsewhere.
    struct Done
    {
        bool counts = false;
        std::optional<FolderEntry> entry;
    };

    // One status thread's part of a share, under its own lock, which only it and the watcher take.
    struct alignas(64) Reader // apart from the others' in the cache
    {
        std::mutex lock;
        Gathered gathered;
        Clock::time_point gatheredSince;
        Share share;
        size_t next = 0;
        size_t end = 0;
        Clock::time_point lookStarted; // of the current entry; unset between shares
        bool isPassedOver = false;
        std::optional<FolderEntry> unfollowed; // the current link, while its target is looked at
        std::vector<ReadEntry> across;         // links into other mounts, followed at the end
        TargetFolder targetFolder;             // its thread's own
    };
    using ReaderPointer = std::shared_ptr<Reader>;

public:
    static bool run(FolderHandle handle, const QString &folder, const Names &first,
                    const ListOptions &options, const Receiver &receiver)
    {
        const auto listing = std::make_shared<ParallelListing>(std::move(handle), folder, options);
        return listing->watch(listing, first, receiver);
    }

    ParallelListing(FolderHandle handle, const QString &folder, const ListOptions &options)
        : m_handle(std::move(handle))
        , m_folderFd(dirfd(m_handle.get()))
        , m_folder(folder)
        , m_options(options)
    {}

private:
    bool watch(const std::shared_ptr<ParallelListing> &self, const Names &first,
               const Receiver &receiver)
    {
        for (size_t share = 0; share < first.size(); share += ShareSize) {
            const auto begin = first.cbegin() + qsizetype(share);
            queue({begin, begin + qsizetype(std::min(ShareSize, first.size() - share))});
        }
        std::unique_lock turn(m_turn);
        m_receiver = &receiver;
        for (int i = statusThreadCount(); i > 0; --i)
            startReader(self, std::make_shared<Reader>());

        while (!isAllIn()) {
            m_allIn.wait_for(turn, PollInterval);
            if (m_isCancelled || isCancelled(m_options))
                break;
            passOverLate(self);
        }
        const bool complete = isAllIn() && !m_failed;
        // The options and the receiver are the caller's; nothing reaches them from here on.
        m_receiver = nullptr;
        turn.unlock();
        stop();
        return complete;
    }

    // Under the turn.
    bool isAllIn() const { return m_handedCount == m_nameCount; }

    void startReader(const std::shared_ptr<ParallelListing> &self, const ReaderPointer &reader)
    {
        m_readers.push_back(reader);
        startBehindTheWindow([self, reader] { self->readStatuses(*reader); });
    }

    // Under the turn. Each thread is passed over once at most, and none while one that was passed
    // over is still in its look.
    void passOverLate(const std::shared_ptr<ParallelListing> &self)
    {
        const Clock::time_point now = Clock::now();
        for (size_t i = 0, count = m_readers.size(); i < count; ++i) {
            const ReaderPointer reader = m_readers[i];
            const std::lock_guard lock(reader->lock);
            // A thread that hangs holds back nothing that it has read before.
            if (reader->gathered.names > 0 && now - reader->gatheredSince >= GatheredPatience)
                handInTurn(std::exchange(reader->gathered, {}));
            const Clock::time_point started = reader->lookStarted;
            if (reader->isPassedOver || started == Clock::time_point()
                || now - started <= LookPatience || m_isReaderLeftBehind)
                continue;
            reader->isPassedOver = true;
            m_isReaderLeftBehind = true;
            const auto rest = std::make_shared<Reader>();
            rest->share = reader->share;
            rest->next = reader->next;
            rest->end = std::exchange(reader->end, reader->next);
            rest->across = std::exchange(reader->across, {});
            if (reader->unfollowed)
                handInTurn(gatheredOf(std::exchange(reader->unfollowed, std::nullopt)));
            startReader(self, rest);
        }
        // Those that have ended hold nothing that the watcher needs.
        m_readers.erase(
            std::remove_if(m_readers.begin(), m_readers.end(),
                           [](const ReaderPointer &reader) { return reader->isPassedOver; }),
            m_readers.end());
    }

    // The next share of the folder's names, read by the status thread that found none waiting.
    void readNextShare()
    {
        bool failed = false;
        Names names = readNames(m_handle.get(), m_options, ShareSize, failed,
                                [this] { return m_stopped.load(); });
        const bool atEnd = names.size() < ShareSize;
        if (failed)
            m_failed = true;
        queue(std::move(names));
        if (atEnd)
            finishQueue();
    }

    // Waits while the status threads are well behind, so that the names of a long folder need
    // not all be held at once.
    void queue(Names names)
    {
        if (names.empty())
            return;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueShrank.wait(lock,
                               [this] { return m_shares.size() < MostQueuedShares || m_stopped; });
            m_queuedCount += names.size();
            m_shares.push_back(std::make_shared<const Names>(std::move(names)));
        }
        m_queueGrew.notify_one();
    }

    void finishQueue()
    {
        {
            const std::lock_guard lock(m_queueMutex);
            m_allQueued = true;
        }
        m_queueGrew.notify_all();
        const std::lock_guard turn(m_turn);
        m_nameCount = m_queuedCount;
        m_allIn.notify_all();
    }

    // Null once all is read, or the listing has stopped. A thread that finds no share waiting
    // and no other thread reading names reads the next share itself, so that the listing has no
    // thread of its own for the names: its threads are as many as the cores beside the window.
    Share nextShare()
    {
        std::unique_lock lock(m_queueMutex);
        for (;;) {
            m_queueGrew.wait(lock, [this] {
                return !m_shares.empty() || m_allQueued || m_stopped || !m_isReadingNames;
            });
            if (m_stopped)
                return {};
            if (!m_shares.empty()) {
                Share share = std::move(m_shares.front());
                m_shares.pop_front();
                lock.unlock();
                m_queueShrank.notify_one();
                return share;
            }
            if (m_allQueued)
                return {};
            m_isReadingNames = true;
            lock.unlock();
            readNextShare();
            lock.lock();
            m_isReadingNames = false;
            m_queueGrew.notify_all();
        }
    }

    // Reads its part of a share, then further shares, until it is passed over or all is read.
    void readStatuses(Reader &reader)
    {
        Done done;
        for (;;) {
            Gathered due;
            const std::optional<size_t> index = nextIndex(reader, std::exchange(done, {}), due);
            if (due.names > 0 && !hand(std::move(due)))
                return;
            if (index) {
                done = readStatus(reader, *index);
                continue;
            }
            if (!handFollowed(reader) || isPassedOver(reader))
                return;
            Share share = nextShare();
            if (!share)
                return;
            const std::lock_guard lock(reader.lock);
            reader.next = 0;
            reader.end = share->size();
            reader.share = std::move(share);
        }
    }

    static bool isPassedOver(Reader &reader)
    {
        const std::lock_guard lock(reader.lock);
        return reader.isPassedOver;
    }

    // Gathers what the last look gave, and gives what is due to be handed over. Nothing at the
    // end of the reader's part; else the look at the entry begins, and counts as going on until
    // the next. One lock an entry, which only the watcher shares.
    std::optional<size_t> nextIndex(Reader &reader, Done done, Gathered &due)
    {
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(reader.lock);
        // The look that it was passed over in has come back: no thread is left behind any more.
        if (reader.isPassedOver && reader.lookStarted != Clock::time_point())
            m_isReaderLeftBehind = false;
        Gathered &gathered = reader.gathered;
        if (done.counts) {
            if (gathered.names++ == 0)
                reader.gatheredSince = now;
            if (isWanted(done.entry, m_options))
                gathered.entries.push_back(std::move(*done.entry));
        }
        const bool atEnd = reader.next == reader.end;
        if (gathered.names > 0
            && (atEnd || gathered.names >= MostGathered
                || now - reader.gatheredSince >= GatheredPatience))
            due = std::exchange(gathered, {});
        if (atEnd) {
            reader.lookStarted = {};
            return std::nullopt;
        }
        reader.lookStarted = now;
        return reader.next++;
    }

    Done readStatus(Reader &reader, size_t index)
    {
        ReadEntry read = readEntry(m_folderFd, m_folder, (*reader.share)[index]);
        if (read.lookAt.isEmpty())
            return {true, std::move(read.entry)};
        {
            const std::lock_guard lock(reader.lock);
            reader.unfollowed = *read.entry;
            reader.lookStarted = Clock::now();
        }
        const bool isHere = followHere(m_folderFd, read, m_ownMount, reader.targetFolder);
        const std::lock_guard lock(reader.lock);
        // The watcher has handed the link over without its target meanwhile.
        if (!std::exchange(reader.unfollowed, std::nullopt))
            return {};
        if (isHere)
            return {true, std::move(read.entry)};
        reader.across.push_back(std::move(read));
        return {};
    }

    // The links into other mounts of a share are followed together, so that their mounts' lanes
    // are asked once.
    bool handFollowed(Reader &reader)
    {
        std::vector<ReadEntry> links;
        {
            const std::lock_guard lock(reader.lock);
            links = std::exchange(reader.across, {});
        }
        if (links.empty())
            return true;
        std::vector<ReadEntry *> pointers;
        for (ReadEntry &link : links)
            pointers.push_back(&link);
        followAcross(pointers);
        Gathered followed;
        for (ReadEntry &link : links) {
            ++followed.names;
            if (isWanted(link.entry, m_options))
                followed.entries.push_back(std::move(*link.entry));
        }
        return hand(std::move(followed));
    }

    Gathered gatheredOf(std::optional<FolderEntry> entry) const
    {
        Gathered gathered{{}, 1};
        if (isWanted(entry, m_options))
            gathered.entries.push_back(std::move(*entry));
        return gathered;
    }

    // Counts the names as in, with the entries that they gave. False once the listing has ended.
    bool hand(Gathered gathered)
    {
        const std::lock_guard turn(m_turn);
        if (!m_receiver || m_isCancelled)
            return false;
        handInTurn(std::move(gathered));
        return !m_isCancelled;
    }

    // Under the turn. The cancel test is asked after each entry; none goes after a cancel.
    void handInTurn(Gathered gathered)
    {
        m_handedCount += gathered.names;
        for (FolderEntry &entry : gathered.entries) {
            (*m_receiver)(std::move(entry));
            m_isCancelled = isCancelled(m_options);
            if (m_isCancelled)
                break;
        }
        if (m_isCancelled || isAllIn())
            m_allIn.notify_all();
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_queueMutex);
            m_stopped = true;
        }
        m_queueGrew.notify_all();
        m_queueShrank.notify_all();
    }

    const FolderHandle m_handle; // its names read by one status thread at a time
    const int m_folderFd;
    const QString m_folder;
    const ListOptions m_options; // a copy, as the threads may outlive the caller's
    OwnMount m_ownMount;

    std::mutex m_turn;
    std::condition_variable m_allIn;
    const Receiver *m_receiver = nullptr; // null once the listing has ended
    size_t m_handedCount = 0;
    bool m_isCancelled = false;
    size_t m_nameCount = std::numeric_limits<size_t>::max(); // known once all is queued
    std::vector<ReaderPointer> m_readers;                    // the watcher's own
    std::atomic_bool m_isReaderLeftBehind = false; // in the look that it was passed over in

    std::atomic_bool m_stopped = false;
    std::atomic_bool m_failed = false;
    std::mutex m_queueMutex;
    std::condition_variable m_queueGrew;
    std::condition_variable m_queueShrank;
    std::deque<Share> m_shares;
    size_t m_queuedCount = 0;
    bool m_allQueued = false;
    bool m_isReadingNames = false; // by one of the status threads
};

} // namespace

bool forEachEntry(const QString &folder, const ListOptions &options,
                  const std::function<void(FolderEntry &&)> &receiver)
{
    FolderHandle handle(opendir(nativePath(folder).constData()), closedir);
    if (!handle)
        return false;

    bool failed = false;
    Names first =
        readNames(handle.get(), options, BatchSize, failed, [&] { return isCancelled(options); });
    if (first.size() < BatchSize) {
        const bool complete =
            RelayListing::run(dirfd(handle.get()), folder, std::move(first), options, receiver);
        return complete && !failed && !isCancelled(options);
    }
    return ParallelListing::run(std::move(handle), folder, first, options, receiver)
           && !isCancelled(options);
}

std::optional<QVector<FolderEntry>> listFolder(const QString &folder, const ListOptions &options)
{
    QVector<FolderEntry> entries;
    const auto collect = [&entries](FolderEntry &&entry) { entries.append(std::move(entry)); };
    if (!forEachEntry(folder, options, collect))
        return std::nullopt;
    return entries;
}

} // namespace platform
