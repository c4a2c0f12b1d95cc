/*
 * Searches file names on a pool thread and brings the results back through queued calls to the
 * engine. Each search takes a new serial, which tells earlier ones to stop and has their results
 * dropped. The latest results are kept, to be fetched in pages.
 */
#include "engine.h"

#include "filenamesearch.h"

#include <vyn/profile.h>

#include <QDir>

#include <memory>
#include <utility>

namespace search {

namespace {

QStringList configuredRoots()
{
    const vyn::Profile &profile = vyn::Profile::instance();
    QStringList roots;
    const QStringList configured = profile.option("search/roots").toStringList();
    for (const QString &root : configured) {
        if (!root.isEmpty())
            roots.append(profile.path(root));
    }
    return roots.isEmpty() ? QStringList{QDir::homePath()} : roots;
}

} // namespace

Engine::~Engine()
{
    // Makes the cancel test of walks still running true; otherwise the wait would last until they
    // had run their course.
    ++m_serial;
    m_pool.waitForDone();
}

void Engine::initialize(bool, const QString &)
{
    const auto becomeReady = [this] {
        m_ready = true;
        emit initialized();
    };
    QMetaObject::invokeMethod(this, becomeReady, Qt::QueuedConnection);
}

void Engine::search(const QString &text)
{
    ++m_unanswered;
    m_pool.start([this, text, roots = configuredRoots(), serial = ++m_serial] {
        const auto results = std::make_shared<QList<VSearchResultInfo>>();
        const auto walk = [=](const platform::CancelTest &shouldStop) {
            *results = findNames(roots, text, shouldStop);
        };
        if (platform::runUnlessStuck(walk, [&] { return m_serial != serial; })) {
            QMetaObject::invokeMethod(
                this, [this, serial, results] { finishSearch(serial, *results); },
                Qt::QueuedConnection);
        }
    });
}

void Engine::finishSearch(quint64 serial, const QList<VSearchResultInfo> &results)
{
    if (serial != m_serial)
        return;
    m_results = results;
    // Answers the superseded searches too: of three quick calls, the first two are dropped and the
    // third emits three times. The count is cleared first, so a search started from a slot counts
    // afresh.
    for (int owed = std::exchange(m_unanswered, 0); owed > 0; --owed)
        emit searchFinished();
}

void Engine::fetchResults(int start, int count)
{
    // The page is copied now, so a later search cannot change it; near the end it holds fewer than
    // count.
    const auto deliver = [this, start, page = m_results.mid(start, count)] {
        emit getSearchResultsFinished(start, page.size(), page);
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

} // namespace search

VEverythingEngineHelper *CreateVEverythingEngineHelper(QObject *parent)
{
    return new search::Engine(parent);
}

void DestroyVEverythingEngineHelper(VEverythingEngineHelper *engine)
{
    delete engine;
}
