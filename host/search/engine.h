#pragma once

#include <search/searchengine.h>

#include <QThreadPool>

#include <atomic>

namespace search {

// Searches the profile's roots on a worker; it keeps no index. A new search stops the one before
// it, and both are answered when the new one has its results, so a fetch never gives stale ones.
class Engine final : public VEverythingEngineHelper
{
    Q_OBJECT

public:
    using VEverythingEngineHelper::VEverythingEngineHelper;
    ~Engine() override;

    bool isReady() const override { return m_ready; }
    void search(const QString &text) override;
    int resultCount() const override { return m_results.size(); }
    void fetchResults(int start, int count) override;
    void setCaller(const QString &) override {}
    void initialize(bool cloudServiceEnabled, const QString &clientName) override;

signals:
    void initialized();
    void initializedError(int code);
    void searchFinished();
    void getSearchResultsFinished(int start, int count, const QList<VSearchResultInfo> &results);

private:
    void finishSearch(quint64 serial, const QList<VSearchResultInfo> &results);

    bool m_ready = false;
    int m_unanswered = 0;
    QList<VSearchResultInfo> m_results;
    std::atomic<quint64> m_serial{0}; // of the search that is wanted
    QThreadPool m_pool;
};

} // namespace search
