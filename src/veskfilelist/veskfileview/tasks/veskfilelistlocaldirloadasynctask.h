#pragma once

#include "localrowbuilder.h"
#include "veskfilelistasynctask.h"

#include <platform/listing.h>

#include <chrono>

// Lists a folder, or the shares of "\\server", and makes the finished rows of it, so that the GUI
// thread has only to take the list over.
//
// A listing that takes longer than a view waits before it shows that it is loading hands over its
// first rows, and one that stops hands over all that it has read, so that a folder with an entry
// that does not answer still shows the others. Only the complete list is ranked and sorted as one.
class VeskFileListLocalDirLoadAsyncTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    // How a folder is read: platform::forEachEntry(), unless a file system is played.
    using Lister = std::function<bool(const QString &, const platform::ListOptions &,
                                      const std::function<void(platform::FolderEntry &&)> &)>;

    static constexpr std::chrono::milliseconds FirstBatchDelay{500};
    // How long no entry comes before the listing counts as stopped.
    static constexpr std::chrono::milliseconds StallDelay{250};

    VeskFileListLocalDirLoadAsyncTask(VThreadTaskPoster *poster, const QString &path,
                                      bool foldersOnly, bool removable = false,
                                      Lister lister = platform::forEachEntry);

signals:
    // While the listing runs: the rows of the entries read since the last batch.
    void sigLocalDirPartlyLoaded(const QString &path, const FileInfoList &items);
    // All the rows, in place of any batch. None for a folder that is missing or cannot be read,
    // nor after cancel().
    void sigLocalDirLoaded(const QString &path, const FileInfoList &items, bool complete);

private:
    void doRun(bool) override;
    void emitResult() override;
    bool isRunnable() const override { return !m_path.isEmpty(); }

    struct Progress;

    LocalEntryInfoList listFolder(const QString &folder);
    LocalEntryInfoList listShares(const QString &server);
    void handOverBatch(const QString &folder, Progress &progress);

    const QString m_path;
    const bool m_foldersOnly;
    const Lister m_lister;
    LocalRowBuilder m_builder;
    FileInfoList m_items;
    bool m_complete = false; // the folder was read to its end
};
