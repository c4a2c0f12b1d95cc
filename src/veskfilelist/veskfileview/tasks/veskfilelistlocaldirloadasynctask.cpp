#include "veskfilelistlocaldirloadasynctask.h"

#include "common/log.h"
#include "veskfilelist/util/drives.h"

#include <platform/blocking.h>
#include <platform/listing.h>
#include <platform/memory.h>
#include <platform/network.h>
#include <vyn/product.h>

#include <QDir>

#include <memory>
#include <utility>

namespace {

constexpr size_t LongListSize = 10'000;

LocalEntryInfo entryInfoOf(platform::FolderEntry &&found, bool isNetwork)
{
    LocalEntryInfo entry;
    entry.isFolder = found.isFolder();
    entry.isLink = found.isLink();
    entry.isNetwork = isNetwork;
    entry.name = std::move(found.name);
    entry.linkTarget = std::move(found.linkTarget);
    entry.lastRead = found.lastRead;
    entry.lastModified = found.lastModified;
    entry.size = found.size;
    return entry;
}

} // namespace

VeskFileListLocalDirLoadAsyncTask::VeskFileListLocalDirLoadAsyncTask(VThreadTaskPoster *poster,
                                                                     const QString &path,
                                                                     bool foldersOnly,
                                                                     bool removable)
    : VeskFileListAsyncTask(poster)
    , m_path(path)
    , m_foldersOnly(foldersOnly)
    , m_builder(removable)
{}

void VeskFileListLocalDirLoadAsyncTask::doRun(bool)
{
    QString folder;
    LocalEntryInfoList entries;
    const auto address = platform::parseNetworkAddress(m_path);
    if (address && address->isServer()) {
        folder = address->toString();
        entries = listShares(address->server);
    } else {
        folder = address ? platform::connectedPath(*address) : QDir(m_path).absolutePath();
        entries = listFolder(folder);
    }
    if (isCancelled())
        return;

    if (entries.size() >= LongListSize)
        platform::releaseFreedMemory();
    m_items = m_builder.build(folder, entries);
    writeLogInfo("VeskFileListLocalDirLoadAsyncTask::doRun", __LINE__,
                 QStringLiteral("load finished: %1").arg(folder));
}

// The task lets go of the rows, or the model would have to copy them all to change one.
void VeskFileListLocalDirLoadAsyncTask::emitResult()
{
    emit sigLocalDirLoaded(m_path, std::exchange(m_items, {}), m_complete);
}

// A folder that fails half-way gives the entries read so far.
LocalEntryInfoList VeskFileListLocalDirLoadAsyncTask::listFolder(const QString &folder)
{
    platform::ListOptions options;
    options.includeHidden = vyn::product::isSupported("ShowHiddenFiles");
    options.foldersOnly = m_foldersOnly;
    const bool isNetwork = VeskFileListUtil::isNetworkPath(folder);
    const auto entries = std::make_shared<LocalEntryInfoList>();
    const auto complete = std::make_shared<bool>(false);

    const auto read = [=](const platform::CancelTest &shouldStop) mutable {
        options.isCancelled = shouldStop;
        *complete = platform::forEachEntry(folder, options, [&](platform::FolderEntry &&found) {
            entries->push_back(entryInfoOf(std::move(found), isNetwork));
        });
    };
    if (!platform::runUnlessStuck(read, [this] { return isCancelled(); }))
        return {};
    m_complete = *complete;
    return std::move(*entries);
}

LocalEntryInfoList VeskFileListLocalDirLoadAsyncTask::listShares(const QString &server)
{
    platform::ConnectOptions options;
    options.isCancelled = [this] { return isCancelled(); };

    LocalEntryInfoList entries;
    const std::optional<QStringList> shares = platform::listShares(server, options);
    m_complete = shares.has_value();
    for (const QString &share : shares.value_or(QStringList())) {
        LocalEntryInfo entry;
        entry.name = share;
        entry.isFolder = entry.isNetwork = true;
        entries.push_back(entry);
    }
    return entries;
}
