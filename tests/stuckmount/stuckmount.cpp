#include "stuckmount.h"

#include "support/testing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QThread>

#include <chrono>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace test {

namespace {

constexpr int MountDeadlineMs = 10'000;
// Well below the time that ctest gives a test.
constexpr std::chrono::seconds Lifetime(30);

// Threads take the mount table of the process at the time they start, so this must come before
// the first of them: while the program's globals are made.
const bool mountsArePrivate = [] {
    return ::unshare(CLONE_NEWNS) == 0
           && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

bool isMountPoint(const QString &path)
{
    QFile table("/proc/self/mountinfo");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray needle = ' ' + QFile::encodeName(path) + ' ';
    return table.readAll().contains(needle);
}

// A look-up that the server answers at once, whatever else hangs.
void command(const QString &root, const char *name)
{
    struct stat status = {};
    ::stat(QFile::encodeName(root + '/' + name).constData(), &status);
}

} // namespace

QString StuckMount::obstacle()
{
    if (QString(STUCKFS_PROGRAM).isEmpty())
        return "libfuse3 was missing when the tests were built";
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return "There is no /dev/fuse";
    if (!mountsArePrivate)
        return "This process may not have a mount table of its own";
    return {};
}

StuckMount::StuckMount(const QString &folder)
    : m_root(makeFolder(folder))
{}

StuckMount::~StuckMount()
{
    {
        const std::lock_guard locker(m_lock);
        m_isEnding = true;
    }
    m_ended.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
    unmount();
}

void StuckMount::watch()
{
    std::unique_lock locker(m_lock);
    if (!m_ended.wait_for(locker, Lifetime, [this] { return m_isEnding; })) {
        ADD_FAILURE() << "The test outlived its stuck mount";
        ::kill(m_server, SIGKILL);
    }
}

bool StuckMount::mount()
{
    const QByteArray root = QFile::encodeName(m_root);
    m_server = ::fork();
    if (m_server == 0) {
        std::vector<const char *> arguments{STUCKFS_PROGRAM, root.constData()};
        if (m_keepsStatuses)
            arguments.push_back("keep-statuses");
        if (m_looksUpOneAtATime)
            arguments.push_back("one-look-up-at-a-time");
        arguments.push_back(nullptr);
        ::execv(STUCKFS_PROGRAM, const_cast<char *const *>(arguments.data()));
        ::_exit(127);
    }
    const QDeadlineTimer deadline(MountDeadlineMs);
    while (!isMountPoint(m_root) && !deadline.hasExpired()) {
        if (::waitpid(m_server, nullptr, WNOHANG) == m_server) {
            m_server = -1;
            return false;
        }
        QThread::msleep(10);
    }
    m_watchdog = std::thread(&StuckMount::watch, this);
    return isMountPoint(m_root);
}

void StuckMount::blockStuckFolder()
{
    command(m_root, ".block-stuck");
}

// The name is looked up first, while it answers, so that the kernel keeps it: its status is then
// asked for alone, and holds up no look-up of another name in its folder.
void StuckMount::holdLongFolderEntry()
{
    command(m_root, "long/held.txt");
    command(m_root, ".hold-entries");
}

void StuckMount::holdEntryLookUps()
{
    command(m_root, ".hold-entries");
}

void StuckMount::holdChanges()
{
    command(m_root, ".hold-changes");
}

// The kernel keeps a status that it was given for the rest of its clock tick, whatever the timeout:
// a look right after the command could still be answered from that, and not hang as it should.
void StuckMount::stopAnswering()
{
    constexpr std::chrono::milliseconds LongestClockTick(10);
    command(m_root, ".stop-answering");
    std::this_thread::sleep_for(LongestClockTick);
}

// A signal, since a look-up that hangs may hold up a command's look-up in the same folder. It has
// been taken once the server no longer has it pending.
void StuckMount::answerAgain()
{
    ::kill(m_server, SIGUSR1);
    const QString status = QString("/proc/%1/status").arg(m_server);
    const quint64 pendingBit = quint64(1) << (SIGUSR1 - 1);
    const bool taken = waitFor([&] {
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return true;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("ShdPnd:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) & pendingBit) == 0;
        }
        return true;
    });
    EXPECT_TRUE(taken) << "the file system did not take the signal to answer again";
}

// Detached first, so that no one new comes in; a call that hangs in it fails once the server has
// gone.
void StuckMount::unmount()
{
    ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
    if (m_server > 0) {
        ::kill(m_server, SIGKILL);
        ::waitpid(m_server, nullptr, 0);
    }
    m_server = -1;
}

namespace {

// The threads that wait in a file system right now; some only for a moment, as for a page of a
// library read from the disk.
QSet<QString> threadsWaitingInAFileSystem()
{
    QSet<QString> waiting;
    const QString tasks = "/proc/self/task/";
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(tasks + task + "/wchan");
        QFile status(tasks + task + "/stat");
        if (!wchan.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray waitsIn = wchan.readAll();
        // "pid (name) state ...", where the name may hold blanks and parentheses.
        const QByteArray line = status.readAll();
        const bool isUninterruptible = line.mid(line.lastIndexOf(')') + 2, 1) == "D";
        if (waitsIn.contains("fuse") || waitsIn.contains("request_wait_answer")
            || isUninterruptible)
            waiting.insert(task);
    }
    return waiting;
}

} // namespace

// Those that still wait a while later.
QSet<QString> stuckThreads()
{
    constexpr std::chrono::milliseconds Later(100);
    QSet<QString> stuck = threadsWaitingInAFileSystem();
    if (stuck.isEmpty())
        return {};
    std::this_thread::sleep_for(Later);
    return stuck.intersect(threadsWaitingInAFileSystem());
}

int threadsStuckInAFileSystem()
{
    return int(stuckThreads().size());
}

} // namespace test
