/*
 * Logs how long an object lived. The option is read once per process; while it is off, the timer
 * stays invalid and the destructor silent.
 */
#include <brulite/perfproxy.h>

#include <brulite/vxloggerlite.h>
#include <vyn/profile.h>

PerfProxy::PerfProxy(const char *name)
    : m_name(name)
{
    static const bool enabled = vyn::Profile::instance().option("host/performanceLog").toBool();
    if (enabled)
        m_timer.start();
}

PerfProxy::~PerfProxy()
{
    if (m_timer.isValid()) {
        VxLoggerLite::writeInfo("performance",
                                QString("%1 %2 ns").arg(m_name).arg(m_timer.nsecsElapsed()));
    }
}
