#include <brulite/vxloggerlite.h>

#include <brulite/hostlog.h>
#include <platform/files.h>
#include <vyn/profile.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr qint64 MaxLogBytes = 8 * 1024 * 1024;
// What waits while a write hangs, as in a profile whose file system has stopped answering: beyond
// this a line is dropped.
constexpr qsizetype MostUnwrittenBytes = 1024 * 1024;
// How long the end of the process waits for the lines that are still to be written.
constexpr std::chrono::milliseconds ExitWait(500);

// A full log becomes the one older log that is kept.
void rotate(const QString &path)
{
    const QString older = path + ".1";
    QFile::remove(older);
    QFile::rename(path, older);
}

// On the writer's thread. Lines that cannot be written are lost, as a log's are.
void append(const QByteArray &lines)
{
    const QFileInfo info(vyn::Profile::instance().path(QStringLiteral("host.log")));
    if (info.exists() && !info.isFile())
        return;
    if (info.size() > MaxLogBytes)
        rotate(info.filePath());

    platform::appendToFile(info.filePath(), lines);
}

// Writes the lines behind their callers, in their order, on a thread of its own, which ends when
// nothing is left and holds nothing meanwhile. All that came while a write was under way goes in
// the next one. Made once a process and never destroyed, since a thread left behind in a write that
// hangs may come back to it while the program ends.
class LogWriter final
{
public:
    void post(QByteArray line)
    {
        const std::lock_guard locker(m_lock);
        ++m_posted;
        if (m_unwritten.size() + line.size() > MostUnwrittenBytes)
            return;
        m_unwritten += line;
        if (!m_isServing) {
            m_isServing = true;
            std::thread(&LogWriter::serve, this).detach();
        }
    }

    bool isWritten()
    {
        const std::lock_guard locker(m_lock);
        return m_written == m_posted;
    }

    bool waitUntilWritten(std::chrono::milliseconds limit)
    {
        std::unique_lock locker(m_lock);
        const std::uint64_t wanted = m_posted;
        return m_changed.wait_for(locker, limit, [&] { return m_written >= wanted; });
    }

private:
    void serve()
    {
        std::unique_lock locker(m_lock);
        while (!m_unwritten.isEmpty()) {
            const QByteArray lines = std::exchange(m_unwritten, {});
            const std::uint64_t last = m_posted;
            locker.unlock();
            append(lines);
            locker.lock();
            // The lines dropped meanwhile come after those written, and before any still queued.
            m_written = m_unwritten.isEmpty() ? m_posted : last;
            m_changed.notify_all();
        }
        m_isServing = false;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    QByteArray m_unwritten;
    std::uint64_t m_posted = 0;
    std::uint64_t m_written = 0; // the last line up to which all are written, or dropped
    bool m_isServing = false;
};

LogWriter &writer()
{
    static auto *const instance = new LogWriter;
    return *instance;
}

// What is left when the process ends is written then, for a while.
struct Ending
{
    ~Ending() { writer().waitUntilWritten(ExitWait); }
} ending;

void write(const char *level, const QString &tag, QString text)
{
    // A file name may hold a line break, which must not start an entry of its own.
    text.replace('\n', QLatin1String("\\n")).replace('\r', QLatin1String("\\r"));
    const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    writer().post(
        QStringLiteral("%1 %2 [%3] %4\n").arg(time, QLatin1String(level), tag, text).toUtf8());
}

} // namespace

void VxLoggerLite::writeInfo(const QString &tag, const QString &text)
{
    write("info", tag, text);
}

void VxLoggerLite::writeWarning(const QString &tag, const QString &text)
{
    write("warning", tag, text);
}

void VxLoggerLite::writeError(const QString &tag, const QString &text)
{
    write("error", tag, text);
}

namespace brulite {

bool isLogWritten()
{
    return writer().isWritten();
}

bool waitUntilLogWritten(std::chrono::milliseconds limit)
{
    return writer().waitUntilWritten(limit);
}

} // namespace brulite
