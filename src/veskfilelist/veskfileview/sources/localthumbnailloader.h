#pragma once

#include "veskfilelist/namecolumn.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class AnswerBox;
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

    // Makes the thumbnails of the first rows before any view asks for them. The images among them
    // are found by their names on a worker, so that a folder of a million files without an image
    // is looked through away from the window; a link to an image that has a name of another kind
    // is found among the rows that a screen shows at first, and elsewhere once painted.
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

    static QVector<int> imageRowsOf(const NameColumn &names);
    void takePrefetched(quint64 pass, QVector<int> rows, QStringList names);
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
    std::shared_ptr<AnswerBox> m_answers; // of the prefetch's workers
    quint64 m_prefetchPass = 0;           // the one awaited
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
};
