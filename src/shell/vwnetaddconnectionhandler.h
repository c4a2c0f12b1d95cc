#pragma once

#include <brulite/vasynctask.h>

#include <atomic>

// Connects the share of a network path on a worker, where the user may be asked for credentials.
// Once started it owns itself: it may outlive whoever started it, and goes after its signal.
class vWNetAddConnectionHandler final : public brulite::VAsyncTask
{
    Q_OBJECT

public:
    enum Result : quint32 {
        Connected = 0,
        BadNetworkPath = 53,
        InvalidParameter = 87,
        Cancelled = 1223,
    };

    explicit vWNetAddConnectionHandler(const QString &networkPath);

    // False when the host takes no tasks; the handler then goes without a signal.
    bool start();
    void cancel() { m_cancelled = true; }

    // Once connected: the path below the mounted share, or "\\server" for a server.
    QString connectedPath() const { return m_connectedPath; }

signals:
    void sig_netAddConnectionFinished(quint32 result);

protected:
    void doTask() override;
    void onTaskFinished() override;

private:
    const QString m_networkPath;
    std::atomic_bool m_cancelled = false;

    // The worker's, until the task has finished.
    QString m_connectedPath;
    Result m_resultCode = Connected;
};
