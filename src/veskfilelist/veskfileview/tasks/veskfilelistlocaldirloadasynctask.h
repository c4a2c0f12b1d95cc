#pragma once

#include "localrowbuilder.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/pathlookup.h"
#include "veskfilelistasynctask.h"

#include <platform/listing.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>

// Lists a folder, or the shares of "\\server", and makes the finished rows of it, so that the GUI
// thread has only to take the list over.
//
// A listing that takes longer than a view waits before it shows that it is loading hands over its
// first rows, and one that stops hands over all that it has read, so that a folder with an entry
// that does not answer still shows the others. What is read after the last batch comes as one list,
// ranked and sorted as one.
//
// A window's first folder takes longer to list than the window to be made, so its listing may
// start early, before anyone receives it: the task then keeps what it would signal until it is
// taken over. It makes no rows until then either, since the icons that they need would hold up the
// window. One early listing is kept at a time, on the GUI thread.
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

    // In place of any earlier one.
    static void startEarly(VThreadTaskPoster *poster, const QString &path, bool foldersOnly);
    // The early listing when it is of this folder, read in this way; the caller connects to it and
    // then calls release(). Any other is dropped: null.
    static VeskFileListLocalDirLoadAsyncTask *takeEarly(const QString &path, bool foldersOnly,
                                                        bool removable);
    static void dropEarly();

    // Signals, from the next turn of the event loop, what was kept for the receiver, and from then
    // on as a task that was executed.
    void release();
    // Whether the receiver shows batches; called before execute(). A listing whose rows replace
    // those shown hands over none.
    void setTakesBatches(bool takes) { m_takesBatches = takes; }
    // The ranks by name, in the series of the rows that came last, of the rows that the batches
    // handed over; for the receiver of sigLocalDirLoaded().
    const BatchRanks &batchRanks() const { return m_batchRanks; }
    // How many of the rows of sigLocalDirLoaded() are not plain, counted on the worker.
    int otherRows() const { return m_otherRows; }
    // Where each path is among the rows of sigLocalDirLoaded(), made on the worker when they come
    // after batches: the receiver adds them to rows that the user may be changing.
    const PathLookup &paths() const { return m_paths; }

signals:
    // While the listing runs: the rows of the entries read since the last batch, how many of them
    // are not plain and where each path is among them, both made on the worker.
    void sigLocalDirPartlyLoaded(const QString &path, const FileInfoList &items, int otherRows,
                                 const PathLookup &paths);
    // The rows that no batch has handed over: all of them, when there was none. None for a folder
    // that is missing or cannot be read, nor after cancel().
    void sigLocalDirLoaded(const QString &path, const FileInfoList &items, bool complete);

private:
    void doRun(bool) override;
    void emitResult() override;
    void onRunComplete() override;
    bool isRunnable() const override { return !m_path.isEmpty(); }

    struct Progress;
    struct Early
    {
    };

    VeskFileListLocalDirLoadAsyncTask(Early, VThreadTaskPoster *poster, const QString &path,
                                      bool foldersOnly, bool removable, Lister lister);
    void makeBuilder();
    bool awaitBuilder() const;
    bool hasBuilder() const;

    LocalEntryInfoList listFolder(const QString &folder);
    LocalEntryInfoList listShares(const QString &server);
    void handOverBatch(const QString &folder, Progress &progress);
    struct Batch
    {
        FileInfoList rows;
        int otherRows;
        PathLookup paths;
    };
    void signalBatch(const Batch &batch);
    bool isListingOf(const QString &path, bool foldersOnly, bool removable) const;

    const QString m_path;
    const bool m_foldersOnly;
    const bool m_removable;
    const Lister m_lister;
    std::optional<LocalRowBuilder> m_builder; // made on the GUI thread, then used on the worker
    std::promise<void> m_builderMade;
    const std::shared_future<void> m_builderReady = m_builderMade.get_future().share();
    FileInfoList m_items;
    bool m_complete = false; // the folder was read to its end
    std::atomic_bool m_takesBatches = true;
    size_t m_handedOver = 0; // entries, by batches; on the worker
    BatchRanks m_batchRanks;
    int m_otherRows = -1;
    PathLookup m_paths;

    // Of an early listing, on the GUI thread.
    bool m_keeping = false; // what it signals until release()
    QList<Batch> m_keptBatches;
    bool m_ended = false; // and kept its end
};
