#pragma once

#include "veskfilelistasynctask.h"

#include <platform/blocking.h>

#include <QVariant>

#include <functional>

// Asks a question of the local file system on a worker, and answers on the GUI thread. The
// question runs on a thread of its own, which is left behind when the task is cancelled, since a
// file system that has stopped answering holds up whoever asks.
class LocalQueryTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    using Query = std::function<QVariant()>;
    // One that acts asks the test before each step that changes the disk.
    using CancellableQuery = std::function<QVariant(const platform::CancelTest &isCancelled)>;

    // The query must own all that it reads.
    LocalQueryTask(VThreadTaskPoster *poster, Query query);
    LocalQueryTask(VThreadTaskPoster *poster, CancellableQuery query);

signals:
    // Unless cancelled.
    void sig_answered(const QVariant &answer);

private:
    void doRun(bool) override;
    void emitResult() override;

    CancellableQuery m_query;
    QVariant m_answer;
    bool m_answered = false;
};
