#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QImage;
class QPixmap;
class VeskAbstractListContentModel;
class VeskGetThumbnailAsyncTask;

// Gives the local images of one model their thumbnails while an icon mode is shown.
//
// A view asks for ThumbnailRole only for the rows that it paints, and that is taken as the demand:
// the rows painted last are served first. The pictures are held within a budget; those that have
// not been painted for longest are dropped, and made again if they scroll back into view.
class LocalThumbnailLoader final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 BudgetBytes = 64 << 20;
    // Past the budget, the least recently used go until no more than this is left.
    static constexpr qint64 TrimmedBytes = BudgetBytes * 7 / 8;

    // The model must outlive all use of the loader.
    LocalThumbnailLoader(VeskAbstractListContentModel *model, QObject *parent);
    ~LocalThumbnailLoader() override;

    // Makes the thumbnails of the first rows before any view asks for them. A folder of a million
    // files without an image is looked through in steps, between which the event loop runs.
    void prefetch();
    // Cancels what is under way. Rows that still lack their picture may ask again.
    void cancel();

    void slot_getThumbnailFinished(const QString &path, const QImage &image);

private:
    struct Entry
    {
        int row = -1;     // where it was last seen
        int edge = 0;     // of the last attempt, failed or not
        qint64 bytes = 0; // of the picture that the row holds
        quint64 lastUse = 0;
    };

    struct Batch
    {
        QPointer<VeskGetThumbnailAsyncTask> task;
        QStringList paths;
    };

    void prefetchStep();
    // Looks on from m_prefetchRow up to that row.
    void prefetchRows(int end, int edge);
    int wantedEdge() const;
    bool lacksThumbnail(int row, int edge);
    void onRowPainted(int row);
    void startTasks();
    void startTask(const QStringList &paths, int edge);
    void setThumbnail(const QString &path, const QPixmap &thumbnail);
    void keepWithinBudget();
    void forgetRows();

    VeskAbstractListContentModel *const m_model;
    QHash<QString, Entry> m_entries; // by path
    QStringList m_justPainted;
    QStringList m_waiting;
    QHash<const QObject *, Batch> m_running; // by task
    QTimer m_startTimer;
    QTimer m_prefetchTimer; // runs between two steps of the prefetch
    int m_prefetchRow = 0;  // the next to look at
    int m_prefetched = 0;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
};
