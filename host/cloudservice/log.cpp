#include "log.h"

#include <brulite/vxloggerlite.h>
#include <cloudservice/standin.h>

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace cloudservice {
namespace {

// Far longer than a line takes on a disk that answers, and short enough not to be felt.
constexpr int LineWaitMs = 20;
// How long the end of the process waits for the lines that are still to be written.
constexpr int ExitWaitMs = 500;

// Set by the caller that gave up waiting, cleared by each line written. Outlives the writer, whose
// thread may still come back to it at the end.
std::atomic<bool> isBehind{false};
// The lines handed to the writer and not yet written.
std::atomic<int> unwrittenLines{0};

class LogWriter final
{
public:
    LogWriter()
    {
        m_pool->setMaxThreadCount(1);
        m_pool->setExpiryTimeout(-1);
    }

    // The pool is left behind should a line still hang.
    ~LogWriter() { end(); }

    void end()
    {
        m_isEnded = true;
        m_pool->waitForDone(ExitWaitMs);
    }

    void write(bool isWarning, const QString &text)
    {
        const auto written = std::make_shared<QSemaphore>();
        ++unwrittenLines;
        const auto writeLine = [isWarning, text, written] {
            if (isWarning)
                VxLoggerLite::writeWarning(QStringLiteral("cloud"), text);
            else
                VxLoggerLite::writeInfo(QStringLiteral("cloud"), text);
            isBehind = false;
            --unwrittenLines;
            written->release();
        };
        if (m_isEnded) {
            writeLine();
            return;
        }
        m_pool->start(writeLine);
        if (!isBehind && !written->tryAcquire(1, LineWaitMs))
            isBehind = true;
    }

private:
    QThreadPool *const m_pool = new QThreadPool;
    std::atomic<bool> m_isEnded{false};
};

LogWriter &writer()
{
    static LogWriter instance;
    return instance;
}

} // namespace

void logInfo(const QString &text)
{
    writer().write(false, text);
}

void logWarning(const QString &text)
{
    writer().write(true, text);
}

void endLogging()
{
    writer().end();
}

bool isLogWritten()
{
    return unwrittenLines == 0;
}

} // namespace cloudservice
