#include "veskeverythingsearchwrapper.h"

#include "common/hostservices.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vlibraries.h>
#include <brulite/vthreadtaskposter.h>
#include <platform/files.h>
#include <platform/libraries.h>

#include <QDateTime>
#include <QLibrary>
#include <QThreadPool>

namespace {

// What the engine found, and what the look on the worker added.
FileInfo rowOf(const VSearchResultInfo &result)
{
    FileInfo row;
    row.kind = LocalFileKind;
    row.fileName = row.displayName = result.name;
    row.path = result.fullPath;
    row.takePathAsFilePath();
    row.size = quint64(result.size);
    row.deriveSizeText();
    row.canRename = row.canDelete = false;
    return row;
}

// On a worker, through the lanes of the paths' mounts: a result on a disk that has stopped
// answering is waited for no longer than any question of the window, and then comes without its
// facts. So no page holds up the later ones, nor a worker the pool's end.
QVector<FoundFileFacts> lookAt(const FileInfoList &rows)
{
    QStringList paths;
    paths.reserve(rows.size());
    for (const FileInfo &row : rows)
        paths.append(row.filePath());
    const QVector<std::optional<platform::PathEnd>> ends =
        platform::pathEndsWithin(paths, DiskQuestion::AnswerDeadline);

    QVector<FoundFileFacts> found;
    found.reserve(rows.size());
    for (int i = 0; i < paths.size(); ++i) {
        const std::optional<platform::PathEnd> &end = ends[i];
        if (!end) {
            found.append(FoundFileFacts());
            continue;
        }
        const qint64 modified = end->facts.lastModified;
        found.append(
            FoundFileFacts{modified > 0 ? QDateTime::fromSecsSinceEpoch(modified) : QDateTime(),
                           end->path == paths[i] ? QString() : end->path});
    }
    return found;
}

} // namespace

VeskEverythingSearchWrapper *VeskEverythingSearchWrapper::instance()
{
    static VeskEverythingSearchWrapper wrapper;
    return &wrapper;
}

void VeskEverythingSearchWrapper::loadEngine()
{
    if (m_engine || !resolveEntryPoints())
        return;
    m_engine = m_createEngine(nullptr);
    if (!m_engine)
        return;

    // The engine's workers end with it. A host that never runs the application's own loop never
    // says that it is about to quit, so the engine ends at the latest as the application does,
    // rather than leave its idle workers to the program's end.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &VeskEverythingSearchWrapper::slot_aboutToQuit, Qt::UniqueConnection);
    qAddPostRoutine([] { instance()->slot_aboutToQuit(); });
    connect(m_engine, SIGNAL(searchFinished()), SLOT(slot_searchFinished()));
    connect(m_engine, SIGNAL(initialized()), SLOT(slot_initedSearch()));
    connect(m_engine, SIGNAL(initializedError(int)), SLOT(slot_initializedError(int)));
    connect(m_engine, SIGNAL(getSearchResultsFinished(int, int, QList<VSearchResultInfo>)),
            SLOT(slot_getSearchResultFinished(int, int, QList<VSearchResultInfo>)));

    m_initializing = true;
    emit sig_localSearchIniting();
    m_engine->setCaller("tev_eskpicker");
    m_engine->initialize(isServiceEnabled("tevcloudsvr"), "Halvoren-CloudSearch");
}

bool VeskEverythingSearchWrapper::resolveEntryPoints()
{
    if (m_createEngine && m_destroyEngine)
        return true;

    const QString name = "addons/everythingsearch/" + platform::libraryFileName("everythingsearch");
    const VCoreApplication *application = VCoreApplication::instance();
    VLibraries *libraries = application ? application->libraries() : nullptr;
    QLibrary *library = libraries && libraries->load(name, {}) ? libraries->item(name) : nullptr;
    if (!library)
        return false;
    m_createEngine = reinterpret_cast<decltype(m_createEngine)>(
        library->resolve("CreateVEverythingEngineHelper"));
    m_destroyEngine = reinterpret_cast<decltype(m_destroyEngine)>(
        library->resolve("DestroyVEverythingEngineHelper"));
    return m_createEngine && m_destroyEngine;
}

void VeskEverythingSearchWrapper::search(const QString &text)
{
    if (isEngineReady()) {
        m_engine->search(text);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit sig_localSearchFinshed(false); }, Qt::QueuedConnection);
}

void VeskEverythingSearchWrapper::requestResults(int start, int count)
{
    if (isEngineReady())
        m_engine->fetchResults(start, count);
}

int VeskEverythingSearchWrapper::resultCount() const
{
    return isEngineReady() ? m_engine->resultCount() : 0;
}

void VeskEverythingSearchWrapper::slot_aboutToQuit()
{
    if (m_engine)
        m_destroyEngine(m_engine);
    m_engine.clear();
    m_initializing = false;
}

void VeskEverythingSearchWrapper::slot_searchFinished()
{
    emit sig_localSearchFinshed(true);
}

void VeskEverythingSearchWrapper::slot_initedSearch()
{
    m_initializing = false;
    emit sig_localSearchInited(true);
}

void VeskEverythingSearchWrapper::slot_initializedError(int)
{
    m_initializing = false;
    emit sig_localSearchInited(false);
}

void VeskEverythingSearchWrapper::slot_getSearchResultFinished(
    int start, int count, const QList<VSearchResultInfo> &results)
{
    FileInfoList items;
    for (const VSearchResultInfo &result : results) {
        if (!result.name.isEmpty() && !result.excluded)
            items.append(rowOf(result));
    }
    const quint64 page = m_pagesAsked++;
    // The wrapper lives as long as the process, so the worker may call it back.
    auto look = [this, page, start, count, items](volatile bool &) {
        QVector<FoundFileFacts> found = lookAt(items);
        QMetaObject::invokeMethod(
            this,
            [=, found = std::move(found)] {
                onPageLookedAt(page, {start, count, items, found});
            },
            Qt::QueuedConnection);
    };
    // With the file system's other tasks, so that a look that hangs holds up none of the pools
    // that order rows.
    if (VThreadTaskPoster *poster = VeskFileListService::instance()->threadTaskPoster())
        poster->postTask(look, {Q_FUNC_INFO, __FILE__, __LINE__});
    else
        QThreadPool::globalInstance()->start([look]() mutable {
            bool cancelled = false;
            look(cancelled);
        });
}

// Pages leave in the order the engine gave them, since a search's end is told by its page.
void VeskEverythingSearchWrapper::onPageLookedAt(quint64 page, LookedAtPage lookedAt)
{
    m_pagesLookedAt.emplace(page, std::move(lookedAt));
    for (auto next = m_pagesLookedAt.begin();
         next != m_pagesLookedAt.end() && next->first == m_pagesShown;
         next = m_pagesLookedAt.erase(next), ++m_pagesShown) {
        LookedAtPage &shown = next->second;
        for (int i = 0; i < shown.items.size(); ++i) {
            FileInfo &row = shown.items[i];
            row.modifyTime = shown.found[i].lastModified;
            row.icon =
                VeskFileListUtil::localFileIconOfTarget(row.filePath(), shown.found[i].linkTarget);
        }
        emit sig_localSearchResult(shown.start, shown.count, shown.items);
    }
}
