#include "veskeverythingsearchwrapper.h"

#include "common/hostservices.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/itemtexts.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vlibraries.h>
#include <platform/libraries.h>

#include <QDateTime>
#include <QLibrary>

namespace {

FileInfo rowOf(const VSearchResultInfo &result)
{
    FileInfo row;
    row.kind = LocalFileKind;
    row.fileName = row.displayName = result.name;
    row.path = result.fullPath;
    row.takePathAsFilePath();
    // What the search found of the file, in its worker: here a file system might not answer.
    row.icon = VeskFileListUtil::localFileIconOfTarget(result.fullPath, result.linkTarget);
    row.modifyTime = QDateTime::fromSecsSinceEpoch(result.lastModified, Qt::UTC);
    row.size = quint64(result.size);
    row.deriveSizeText();
    row.canRename = row.canDelete = false;
    return row;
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

    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &VeskEverythingSearchWrapper::slot_aboutToQuit, Qt::UniqueConnection);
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
    emit sig_localSearchResult(start, count, items);
}
