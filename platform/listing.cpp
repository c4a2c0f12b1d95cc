#include <platform/listing.h>

#include "posix.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The status calls are most of a listing's cost, and the system serves several at once. A folder
// of less than one batch, as nearly all are, is read without further threads. In a longer one the
// calling thread goes on reading names while the others ask for the status of those read before,
// a share of names at a time.
constexpr size_t BatchSize = 4096;
constexpr size_t ShareSize = 256;
constexpr size_t MostQueuedShares = 32;
constexpr unsigned FewestStatusThreads = 2;
constexpr unsigned MostStatusThreads = 8;

struct FoundName
{
    QByteArray bytes;
    bool isFolder; // as far as the folder itself tells
};

using Names = std::vector<FoundName>;
using FolderHandle = std::unique_ptr<DIR, int (*)(DIR *)>;
using Receiver = std::function<void(FolderEntry &&)>;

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

void followLink(int folderFd, const char *name, FolderEntry &entry)
{
    struct stat target;
    if (fstatat(folderFd, name, &target, AT_NO_AUTOMOUNT) != 0) {
        entry.kind = kindOfError(errno);
        return;
    }
    entry.kind = kindOfMode(target.st_mode);
    entry.lastRead = target.st_atime;
}

std::optional<FolderEntry> readEntry(int folderFd, const QString &folder, const FoundName &found)
{
    FolderEntry entry;
    entry.name = decodedName(found.bytes.constData());
    if (entry.name.isEmpty())
        return std::nullopt;

    struct stat status;
    if (fstatat(folderFd, found.bytes.constData(), &status, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT)
        != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        entry.kind = found.isFolder ? FileKind::Folder : FileKind::Unknown;
        return entry;
    }

    entry.size = status.st_size;
    entry.lastModified = status.st_mtime;
    entry.lastRead = status.st_atime;
    entry.kind = kindOfMode(status.st_mode);
    if (S_ISLNK(status.st_mode)) {
        entry.linkTarget = linkTarget(folder + '/' + entry.name);
        followLink(folderFd, found.bytes.constData(), entry);
    }
    return entry;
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

// Each entry reaches the receiver as soon as its status has come, so that one whose status call
// hangs holds back no entry that was read before it.
void readEntriesInTurn(int folderFd, const QString &folder, const Names &names,
                       const ListOptions &options, const Receiver &receiver)
{
    for (size_t i = 0; i < names.size() && !isCancelled(options); ++i) {
        std::optional<FolderEntry> entry = readEntry(folderFd, folder, names[i]);
        if (isWanted(entry, options))
            receiver(std::move(*entry));
    }
}

unsigned statusThreadCount()
{
    return std::clamp(std::thread::hardware_concurrency(), FewestStatusThreads, MostStatusThreads);
}

// A long folder: the calling thread reads the names and queues them in shares, which the status
// threads take one by one. The status threads take turns at the receiver and at the cancel test,
// which may read what the receiver writes: each asks that test after each of its entries, in the
// same turn. One that hangs in its status call keeps back only the names of its own share.
class ParallelListing
{
public:
    ParallelListing(DIR *handle, const QString &folder, const ListOptions &options,
                    const Receiver &receiver)
        : m_handle(handle)
        , m_folderFd(dirfd(handle))
        , m_folder(folder)
        , m_options(options)
        , m_receiver(receiver)
    {}

    // True when the folder was read to its end.
    bool run(const Names &first)
    {
        for (size_t share = 0; share < first.size(); share += ShareSize) {
            const auto begin = first.cbegin() + qsizetype(share);
            queue({begin, begin + qsizetype(std::min(ShareSize, first.size() - share))});
        }
        std::vector<std::thread> threads;
        for (unsigned i = statusThreadCount(); i > 0; --i)
            threads.emplace_back([this] { readStatuses(); });

        bool failed = false;
        const auto shouldStop = [this] { return m_stopped.load(); };
        bool atEnd = false;
        while (!atEnd && !shouldStop()) {
            Names names = readNames(m_handle, m_options, ShareSize, failed, shouldStop);
            atEnd = names.size() < ShareSize;
            queue(std::move(names));
        }
        finishQueue();

        for (std::thread &thread : threads)
            thread.join();
        return !failed;
    }

private:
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
            m_shares.push_back(std::move(names));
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
    }

    // Empty once all is read, or the listing has stopped.
    Names nextShare()
    {
        std::unique_lock lock(m_queueMutex);
        m_queueGrew.wait(lock, [this] { return !m_shares.empty() || m_allQueued || m_stopped; });
        if (m_shares.empty() || m_stopped)
            return {};
        Names share = std::move(m_shares.front());
        m_shares.pop_front();
        lock.unlock();
        m_queueShrank.notify_one();
        return share;
    }

    void readStatuses()
    {
        if (!takeTurn(nullptr))
            return;
        for (Names share = nextShare(); !share.empty(); share = nextShare()) {
            for (const FoundName &name : share) {
                std::optional<FolderEntry> entry = readEntry(m_folderFd, m_folder, name);
                if (!takeTurn(isWanted(entry, m_options) ? &*entry : nullptr))
                    return;
            }
        }
    }

    // Hands the entry over and asks whether to go on. False once cancelled.
    bool takeTurn(FolderEntry *entry)
    {
        const std::lock_guard lock(m_turn);
        if (m_stopped)
            return false;
        if (entry)
            m_receiver(std::move(*entry));
        if (isCancelled(m_options))
            stop();
        return !m_stopped;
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

    DIR *const m_handle;
    const int m_folderFd;
    const QString &m_folder;
    const ListOptions &m_options;
    const Receiver &m_receiver;

    std::mutex m_turn;
    std::atomic_bool m_stopped = false;

    std::mutex m_queueMutex;
    std::condition_variable m_queueGrew;
    std::condition_variable m_queueShrank;
    std::deque<Names> m_shares;
    bool m_allQueued = false;
};

} // namespace

bool forEachEntry(const QString &folder, const ListOptions &options,
                  const std::function<void(FolderEntry &&)> &receiver)
{
    const FolderHandle handle(opendir(nativePath(folder).constData()), closedir);
    if (!handle)
        return false;

    bool failed = false;
    Names first =
        readNames(handle.get(), options, BatchSize, failed, [&] { return isCancelled(options); });
    if (first.size() < BatchSize) {
        readEntriesInTurn(dirfd(handle.get()), folder, first, options, receiver);
        return !failed && !isCancelled(options);
    }
    ParallelListing listing(handle.get(), folder, options, receiver);
    return listing.run(first) && !isCancelled(options);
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
