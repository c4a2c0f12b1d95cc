#pragma once

#include "files.h"

#include <QVector>

#include <chrono>

#include <functional>
#include <optional>

namespace platform {

// One name in a folder. Size and modification time are the entry's own, also for a link; the kind
// and the access time are those of a link's target.
struct FolderEntry
{
    QString name;
    QString linkTarget; // as linkTarget() gives it; empty for no link
    qint64 size = 0;
    qint64 lastModified = 0; // seconds since the epoch
    qint64 lastRead = 0;
    FileKind kind = FileKind::Unknown; // Missing or Unknown for a link that leads nowhere

    bool isLink() const { return !linkTarget.isEmpty(); }
    bool isFolder() const { return kind == FileKind::Folder; }
};

struct ListOptions
{
    bool includeHidden = false;
    bool foldersOnly = false;
    std::function<bool()> isCancelled; // asked before each entry
};

// Hands each entry to the receiver as soon as its status has come, without "." and "..". A name
// that is not valid text is left out, since its path would lead to another file or to none.
// Returns false when the folder could not be read to its end or the listing was cancelled. May
// block for as long as the file system does: call it on a worker.
//
// A short folder comes in the file system's order, but for an entry whose look outlasts
// LookPatience: the entries after it come meanwhile, and it comes when it answers. A long one is
// read by several threads at once, which take turns at the receiver and the cancel test: the
// entries then come in no particular order, and one whose look outlasts LookPatience holds back no
// other either. Either way the listing returns once every entry is in, or at once when it is
// cancelled; the receiver is called on any of the listing's threads, one call at a time, and never
// once the listing has returned.
//
// A link is followed as its entry is read, as far as it stays within the folder's own mount, by a
// look that refuses to leave it. One that leads out of it, by its text or through a link or a mount
// on the way, is looked at through fileFactsWithin, with the same patience: one that leads into a
// mount that does not answer in time, or is known not to answer, comes of unknown kind, and however
// many links lead into that mount, no further thread waits in it.
// How long the look at one entry may take before the listing goes on without it.
constexpr std::chrono::milliseconds LookPatience(300);

bool forEachEntry(const QString &folder, const ListOptions &options,
                  const std::function<void(FolderEntry &&)> &receiver);

// The same, collected. Nothing when the listing is incomplete.
std::optional<QVector<FolderEntry>> listFolder(const QString &folder,
                                               const ListOptions &options = {});

} // namespace platform

Q_DECLARE_TYPEINFO(platform::FolderEntry, Q_MOVABLE_TYPE);
