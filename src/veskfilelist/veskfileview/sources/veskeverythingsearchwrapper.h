#pragma once

#include "veskfilelist/fileinfo.h"

#include <search/searchengine.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <map>

// What a look at a found file tells beyond what the engine gives.
struct FoundFileFacts
{
    QDateTime lastModified;
    QString linkTarget; // where a link ends; empty for no link
};

// The process's one way to the host's desktop search add-on. Without the add-on every search
// fails. GUI thread only; each page of results is looked at on a worker before it is handed on.
class VeskEverythingSearchWrapper final : public QObject
{
    Q_OBJECT

public:
    // Never null.
    static VeskEverythingSearchWrapper *instance();

    // Starts the engine, unless it exists.
    void loadEngine();
    bool isInitializing() const { return m_initializing; }

    // Ends in sig_localSearchFinshed(), from the event loop.
    void search(const QString &text);
    // Ends in sig_localSearchResult() if the engine is ready.
    void requestResults(int start, int count);
    int resultCount() const;

signals:
    void sig_localSearchResult(int start, int count, const FileInfoList &items);
    void sig_localSearchFinshed(bool ok);
    void sig_localSearchIniting();
    void sig_localSearchInited(bool ok);

private slots:
    void slot_aboutToQuit();
    void slot_searchFinished();
    void slot_initedSearch();
    void slot_initializedError(int code);
    void slot_getSearchResultFinished(int start, int count,
                                      const QList<VSearchResultInfo> &results);

private:
    struct LookedAtPage
    {
        int start = 0;
        int count = 0;
        FileInfoList items;
        QVector<FoundFileFacts> found; // one for each item
    };

    VeskEverythingSearchWrapper() = default;
    void onPageLookedAt(quint64 page, LookedAtPage lookedAt);

    bool resolveEntryPoints();
    bool isEngineReady() const { return m_engine && m_engine->isReady(); }

    decltype(&CreateVEverythingEngineHelper) m_createEngine = nullptr;
    decltype(&DestroyVEverythingEngineHelper) m_destroyEngine = nullptr;
    QPointer<VEverythingEngineHelper> m_engine;
    bool m_initializing = false;
    quint64 m_pagesAsked = 0;
    quint64 m_pagesShown = 0;
    std::map<quint64, LookedAtPage> m_pagesLookedAt; // looked at, waiting for an earlier page
};
