/*
 * Forwards every recent-files operation to the function of the matching name that the host's
 * library exports. The constructor loads the library, initializes it, connects its events to this
 * object's own signals and arranges its shutdown. After that each method looks its entry point up
 * by name through EXPORT and runs it through call(), so no function pointers are kept. A missing
 * library or a missing entry point ends the same way: nothing runs and the caller gets a default
 * value.
 */
#include "veskrecentfileproxy.h"

#include <brulite/vpluginmanager.h>
#include <platform/libraries.h>
#include <recentfiles/exports.h>

#include <QCoreApplication>
#include <QDir>

// An entry point, with the type that its declaration gives it; null without the library.
#define EXPORT(name) reinterpret_cast<decltype(&(name))>(resolve(#name))

namespace {

// Parameters are deduced from the function and Arguments from what is passed, so the two may
// differ and convert at the call as usual. For a null function the result is Result(): false, an
// empty list or string, and for void simply nothing.
template <typename Result, typename... Parameters, typename... Arguments>
Result call(Result (*function)(Parameters...), const Arguments &...arguments)
{
    return function ? function(arguments...) : Result();
}

} // namespace

VeskRecentFileProxy *VeskRecentFileProxy::instance()
{
    // Built on the first call, so the first caller pays for loading and initializing the library.
    static VeskRecentFileProxy proxy;
    return &proxy;
}

VeskRecentFileProxy::VeskRecentFileProxy()
{
    // Returning here also skips the shutdown connection, as there is nothing to shut down.
    if (!loadLibrary())
        return;
    call(EXPORT(InitRecentFile), WorkMode::Normal);
    call(EXPORT(SetRoamingConflictEnabled), true);
    // Null when the entry point is missing; the operations still work then, only without signals.
    if (const QObject *events = call(EXPORT(RecentFileEventObject)))
        relayEvents(events);
    // A function's static object is destroyed only after main() has returned, too late for a
    // library that may need the application object, so the shutdown hangs on aboutToQuit.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { call(EXPORT(UninitRecentFile)); });
}

bool VeskRecentFileProxy::loadLibrary()
{
    const QString name = QStringLiteral("vrecentfile");
    const QString folder = vpluginconfig::getPluginPath(name, {});
    const QString path = QDir(folder).filePath(platform::libraryFileName(name));
    // An empty folder would make the path relative to the working directory, and a library found
    // there must not be loaded.
    if (folder.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_library.setFileName(path);
    // Set before load(), which is when the hint takes effect. The library then stays mapped for
    // the life of the process, so its event object and its code never vanish under a connection.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    return m_library.load();
}

QFunctionPointer VeskRecentFileProxy::resolve(const char *name)
{
    // QLibrary::resolve() would itself try to load a library that is not loaded; the test spares
    // that attempt on each call after a failed load.
    return m_library.isLoaded() ? m_library.resolve(name) : nullptr;
}

// The event object's class is the library's own, so its signals are known by signature only.
void VeskRecentFileProxy::relayEvents(const QObject *events)
{
    const char *const relayed[] = {
        SIGNAL(sigRecentRecordsAdded(RecordInfoList)),
        SIGNAL(sigRecentFileRecordsAdded(RecordInfoList, QString, bool, bool)),
        SIGNAL(sigRecentFileRecordsProcessed(bool, QString, bool, bool)),
        SIGNAL(sigRecentRecordsRemoved(RecordInfoList)),
        SIGNAL(sigRecentRecordsInfoChanged(RecordInfoList)),
        SIGNAL(sigRoamingMergeRecordsAdded(RecordInfoList)),
        SIGNAL(sigRecentFoldersListChanged()),
        SIGNAL(sigRecentFileListChanged()),
        SIGNAL(sigInitFinished()),
        SIGNAL(sigLocalRecords(QString, RecordInfoList)),
        SIGNAL(sigRecentRecordsRoamingInfoChanged(RecordInfoList)),
        SIGNAL(sigRecentForceSyncFinished(int, int)),
        SIGNAL(sigLoadImmediateFinish(RecordType)),
        SIGNAL(sigFavoriteItemsLimit()),
    };
    // The same signature serves as signal and as target, so each must exist on both sides. A
    // mismatch shows only at run time, as a Qt warning, and leaves the other connections in place.
    for (const char *signal : relayed)
        connect(events, signal, this, signal);
}

// False also without the library; isLibraryLoaded() tells the two cases apart.
bool VeskRecentFileProxy::isRecentFileActive()
{
    return call(EXPORT(IsRecentFileActive));
}

void VeskRecentFileProxy::activateRecentFile()
{
    call(EXPORT(ActivateRecentFile));
}

void VeskRecentFileProxy::loadCloudFavoriteItems()
{
    call(EXPORT(LoadCloudFavoriteItems));
}

void VeskRecentFileProxy::cancelFavoriteItem(const QString &favoriteId, const QString &fileId,
                                             const QString &groupId)
{
    call(EXPORT(CancelFavoriteItem), favoriteId, fileId, groupId);
}

void VeskRecentFileProxy::setFavoriteItem(const QString &fileId, const QString &groupId,
                                          const QString &itemId, const QString &previousId,
                                          const QString &nextId)
{
    call(EXPORT(SetFavoriteItem), fileId, groupId, itemId, previousId, nextId);
}

void VeskRecentFileProxy::loadRecentRecords(RecordType types)
{
    call(EXPORT(LoadRecentRecords), types);
}

void VeskRecentFileProxy::loadRecentRecordsWithArgs(RecordType types, const QVariantMap &arguments)
{
    call(EXPORT(LoadRecentRecordsWithArgs), types, arguments);
}

void VeskRecentFileProxy::updateRecentRoamingFiles(bool first, const QString &source, bool second)
{
    // The library takes the source first: (true, source, false) here becomes (source, true, false)
    // there. The two flags have the same type, so the compiler would not notice them swapped.
    call(EXPORT(UpdateRecentRoamingFiles), source, first, second);
}

void VeskRecentFileProxy::fetchMoreRecentRoamingFiles(const QString &source, int count, bool first)
{
    call(EXPORT(FetchMoreRecentRoamingFiles), source, count, first);
}

RecordInfoList VeskRecentFileProxy::recentRecords(RecordType types, int count, bool merged)
{
    // An empty list means either no records or no library.
    return call(EXPORT(RecentRecords), types, count, merged);
}

RecordInfoList VeskRecentFileProxy::recentRoamingCloudRecords(int count)
{
    return call(EXPORT(RecentRoamingCloudRecords), count);
}

bool VeskRecentFileProxy::isRecordLoaded(RecordType types)
{
    return call(EXPORT(IsRecordLoaded), types);
}

void VeskRecentFileProxy::addRecentRecord(const QVariantMap &parameters)
{
    call(EXPORT(AddRecentRecord), parameters);
}

void VeskRecentFileProxy::removeRecentRecord(const QString &key)
{
    // The last argument is fixed here; callers of the proxy cannot choose it.
    call(EXPORT(RemoveRecentRecord), key, true);
}

void VeskRecentFileProxy::setRecentRecordPos(const QString &key, int position)
{
    call(EXPORT(SetRecentRecordPos), key, position);
}

bool VeskRecentFileProxy::removeFavoriteRecord(const QString &key)
{
    return call(EXPORT(RemoveFavoriteRecord), key);
}

bool VeskRecentFileProxy::updateRecentRecord(const QVariantMap &parameters)
{
    return call(EXPORT(UpdateRecentRecord), parameters);
}

void VeskRecentFileProxy::checkLocalRecordExist(RecordType types)
{
    call(EXPORT(CheckLocalRecordExist), types);
}

void VeskRecentFileProxy::clearInvalidRecords(RecordType types)
{
    call(EXPORT(ClearInvalidRecords), types);
}

void VeskRecentFileProxy::setRecordFixed(const QString &key, bool fixed)
{
    call(EXPORT(SetRecordFixed), key, fixed, true);
}

bool VeskRecentFileProxy::recordFixedStatus(const QString &key)
{
    return call(EXPORT(RecordFixedStatus), key);
}

bool VeskRecentFileProxy::containsRecord(const QString &key)
{
    return call(EXPORT(ContainsRecord), key);
}

QString VeskRecentFileProxy::getRecordParamKey(RecordParamKey parameter)
{
    // Empty without the library, so a caller should not use the result as a key unchecked.
    return call(EXPORT(GetRecordParamKey), parameter);
}

bool VeskRecentFileProxy::isRoamingDocument(const QString &path)
{
    return call(EXPORT(IsRoamingDocument), path);
}
