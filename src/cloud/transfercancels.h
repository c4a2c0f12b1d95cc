#pragma once

#include <cloudservice/records.h>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

// The cancels of transfers that have been sent, told as failed only when the transfers were not
// cancelled. One that the service refuses has failed. One that has no answer by its deadline is in
// doubt: the service may have cancelled the transfers all the same, so it fails only should one of
// them then end with its file there. The transfers' ends are followed from the moment the cancel
// is sent, since one may end before the deadline. GUI thread only.
class TransferCancels final
{
public:
    void sent(const QString &requestId, const QStringList &taskIds);
    // Whether the cancel has failed, by its answer or, at its deadline, by what has become of its
    // transfers so far.
    [[nodiscard]] bool answered(const QString &requestId, bool ok, bool atDeadline);
    // Whether a cancel in doubt has failed by these ends of transfers.
    [[nodiscard]] bool transfersChanged(const QVector<tev::lumo::CloudItem> &items);
    void clear() { m_cancels.clear(); }

private:
    struct Cancel
    {
        QSet<QString> running; // by task id
        bool anyDone = false;  // a transfer went on to its end
        bool inDoubt = false;  // past its deadline, without an answer
    };

    static bool hasFailed(const Cancel &cancel) { return cancel.anyDone; }
    static bool isSettled(const Cancel &cancel)
    {
        return cancel.anyDone || cancel.running.isEmpty();
    }

    QHash<QString, Cancel> m_cancels; // by request id
};
