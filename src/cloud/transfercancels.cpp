/*
 * Keeps one entry per cancel from sent() until it is decided. answered() decides by the service's
 * reply, or at the deadline by the transfer ends that transfersChanged() has recorded. A cancel
 * still undecided then stays in doubt for later ends to settle.
 */
#include "transfercancels.h"

using tev::lumo::CloudItem;
using tev::lumo::FileState;

namespace {

enum class TransferEnd { None, Done, Stopped };

TransferEnd endOf(FileState::type state)
{
    switch (state) {
    case FileState::DownloadOK:
    case FileState::UploadOK:
        return TransferEnd::Done;
    case FileState::DownloadFailed:
    case FileState::DownloadCanceled:
    case FileState::UploadFailed:
    case FileState::UploadCanceled:
        return TransferEnd::Stopped;
    default:
        return TransferEnd::None;
    }
}

} // namespace

void TransferCancels::sent(const QString &requestId, const QStringList &taskIds)
{
    if (!requestId.isEmpty())
        m_cancels.insert(requestId, {QSet<QString>(taskIds.begin(), taskIds.end())});
}

bool TransferCancels::answered(const QString &requestId, bool ok, bool atDeadline)
{
    const auto found = m_cancels.find(requestId);
    // A cancel not booked here, such as one with an empty request id, is judged by its answer
    // alone.
    if (found == m_cancels.end())
        return !ok;
    if (!atDeadline || isSettled(found.value())) {
        const bool failed = atDeadline ? hasFailed(found.value()) : !ok;
        m_cancels.erase(found);
        return failed;
    }
    // A late answer can still settle it, through the branch above.
    found->inDoubt = true;
    return false;
}

bool TransferCancels::transfersChanged(const QVector<CloudItem> &items)
{
    bool failed = false;
    for (auto cancel = m_cancels.begin(); cancel != m_cancels.end();) {
        for (const CloudItem &item : items) {
            const TransferEnd end = endOf(item.fileState);
            // remove() is true only for a task still counted as running, so other transfers and
            // repeated ends change nothing.
            if (end != TransferEnd::None
                && cancel->running.remove(QString::fromStdString(item.taskId)))
                cancel->anyDone |= end == TransferEnd::Done;
        }
        if (cancel->inDoubt && isSettled(cancel.value())) {
            // For a cancel of two tasks, one stopped and one done means it failed; both stopped
            // means it worked.
            failed |= hasFailed(cancel.value());
            cancel = m_cancels.erase(cancel);
        } else {
            ++cancel;
        }
    }
    return failed;
}
