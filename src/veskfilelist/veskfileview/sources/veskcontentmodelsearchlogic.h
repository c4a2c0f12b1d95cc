#pragma once

#include "veskfilelist/fileinfo.h"

#include <cloudservice/records.h>

#include <QObject>

class LocalThumbnailLoader;
class VeskAbstractListContentModel;

// The data source of the search model, which is its parent. It appends the results of one search,
// of the cloud's documents or of the computer's file names. A new search of either kind disowns
// whatever is outstanding.
class VeskContentModelSearchLogic final : public QObject
{
    Q_OBJECT

public:
    explicit VeskContentModelSearchLogic(VeskAbstractListContentModel *model);

    static bool isCloudSearchAvailable();

    // The cloud may never answer; the caller needs a timeout.
    void startCloudSearch(const QString &keyword);
    void clearCloudSearchRequest() { m_cloudSearchRequest.clear(); }

    // A blank keyword starts nothing.
    void startLocalSearch(const QString &keyword);
    bool hasPendingLocalSearch() const { return m_localSearchWanted && m_pendingLocalSearches > 0; }

    // Reports the end of the search, with no items.
    void finishSearch();
    void requestThumbnails();

signals:
    // Ends a search, also with no items.
    void itemsAdded(const FileInfoList &items);
    // In place of itemsAdded().
    void cloudSearchFailed();
    // Likewise: the host's search add-on could not be loaded or started, so nothing was looked at.
    void localSearchUnavailable();

private slots:
    // The host calls it by name.
    void slot_getCloudFileThumbnail(bool ok, const QString &requestId,
                                    const GetFileThumbnailResult &result);

private:
    void onCloudDocSearchFinished(const QString &requestId, const CloudDocSearchResult &result);
    void slot_notifyCloudFileThumbnail(const NotifyFileThumbnailArg &arg);
    void slot_localSearchInited(bool ok);
    void slot_localSearchFinished(bool ok);
    void slot_localSearchResult(int start, int count, const FileInfoList &items);
    void dropPendingKeyword();
    void endLocalSearchEmpty();
    void endLocalSearchUnavailable();
    void showResults(const FileInfoList &items);

    VeskAbstractListContentModel *const m_model;
    LocalThumbnailLoader *const m_thumbnails;
    QString m_cloudSearchRequest;
    QString m_cloudThumbnailRequest;
    QString m_pendingKeyword; // waits for the engine to start
    // The engine's answers name no request, so they are counted: the last one owed is the newest's.
    int m_pendingLocalSearches = 0;
    int m_localResultOffset = 0;
    bool m_localSearchWanted = false; // no cloud search has been started since
};
