#pragma once

#include <QElapsedTimer>

// Logs how long its scope took, while the host's performance tool is on (asked once a process).
class PerfProxy final
{
public:
    // The name must outlive the probe.
    explicit PerfProxy(const char *name);
    ~PerfProxy();
    Q_DISABLE_COPY_MOVE(PerfProxy)

private:
    const char *m_name;
    QElapsedTimer m_timer;
};
