#pragma once

#include "localrowbuilder.h"
#include "veskfilelistasynctask.h"

// Lists a folder, or the shares of "\\server", and makes the finished rows of it, so that the GUI
// thread has only to take the list over.
class VeskFileListLocalDirLoadAsyncTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    VeskFileListLocalDirLoadAsyncTask(VThreadTaskPoster *poster, const QString &path,
                                      bool foldersOnly, bool removable = false);

signals:
    // No rows for a folder that is missing or cannot be read, nor after cancel().
    void sigLocalDirLoaded(const QString &path, const FileInfoList &items, bool complete);

private:
    void doRun(bool) override;
    void emitResult() override;
    bool isRunnable() const override { return !m_path.isEmpty(); }

    LocalEntryInfoList listFolder(const QString &folder);
    LocalEntryInfoList listShares(const QString &server);

    const QString m_path;
    const bool m_foldersOnly;
    LocalRowBuilder m_builder;
    FileInfoList m_items;
    bool m_complete = false; // the folder was read to its end
};
