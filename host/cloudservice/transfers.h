#pragma once

#include <cloudservice/records.h>

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class VLumoEventObject;

namespace cloudservice {

class Store;

// The downloads into the cache. Each file is one task, which is announced as downloading and then
// ends exactly once: done, failed or cancelled. Lives on the GUI thread.
class Transfers final : public QObject
{
public:
    Transfers(Store &store, VLumoEventObject &events);
    ~Transfers() override;

    // Of each file only `groupId` and `fileId` count.
    void download(const std::vector<tev::lumo::CloudItem> &files);

    // False when no such task is running.
    bool cancel(const QString &taskId);
    void cancelAll();

    bool isIdle() const { return m_cancelFlags.isEmpty() && m_unsent.isEmpty(); }

private:
    void report(const tev::lumo::CloudItem &state);

    Store &m_store;
    VLumoEventObject &m_events;
    QHash<QString, std::shared_ptr<std::atomic_bool>> m_cancelFlags; // by task id
    quint64 m_lastTask = 0;
    QVector<tev::lumo::CloudItem> m_unsent;
    QTimer m_pushTimer;
    QThreadPool m_pool;
};

} // namespace cloudservice
