#pragma once

#include "veskfilelistasynctask.h"

#include <QStringList>

// Moves files and folders to the trash. Once started, it runs to its end.
class VeskFileListLocalRemoveAsyncTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    VeskFileListLocalRemoveAsyncTask(VThreadTaskPoster *poster, const QStringList &paths,
                                     bool reportFolder);

signals:
    // `folder` held the first path; it is empty unless it was asked for.
    void actionComplete(bool ok, const QString &folder);

private:
    void doRun(bool) override;
    void emitResult() override;
    bool isRunnable() const override { return !m_paths.isEmpty(); }

    const QStringList m_paths;
    const bool m_reportFolder;
    QString m_folder;
    bool m_ok = false;
};
